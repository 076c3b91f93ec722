// The RNA that the polymerase builds: a row of nucleotides that come up one by one, from right to left,
// between the open strands inside the polymerase, pair with the template there, and leave from its back once
// it has moved on. Its 5' end may get its cap as soon as it has come out of the enzyme.
#pragma once

#include <limits>
#include <span>
#include <utility>

#include "biology/ModelGene.h"
#include "content/Content.h"

namespace corvalis {

/// How the RNA leaves the polymerase: along `course`, from where it lets go of the template, `leavesAt` from
/// the polymerase's place; `clearAt` down that way, it is out of the enzyme.
struct RnaExit {
  std::span<const Point> course = modelGene::exitCourse;
  double leavesAt = modelGene::openTo;
  double clearAt = 40;
};

class GrowingRna : public Content {
public:
  /// The row has `length` nucleotides and its 5' end at `first`. With `isCapped`, that end shows its cap once
  /// it is clear of the polymerase.
  GrowingRna(const Context& given, int length, Point first, bool isCapped = false, RnaExit exit = {});

  /// Shows the nucleotides that lie past where the RNA leaves the template still paired in the row, as a
  /// close-up of the bubble drew them, and takes them off the template along the way out in `timing`.
  Cue peelOff(Timing timing);

  /// Brings in the nucleotides from index `first` up to, but without, `end`. The first lands a second after
  /// `delay`, and the others follow `interval` apart; each rises for its last half second, or for the
  /// interval if that is shorter, and lands where the polymerase leaves it. The cue is the last one's
  /// landing.
  Cue grow(int first, int end, int delay, int interval = 500);

  /// The polymerase goes to `polymeraseX`, in the row's units: the nucleotides behind its window leave it
  /// along the way out, and the others stay paired in the row.
  Cue follow(double polymeraseX, Timing timing);
  /// The same, at once, as the learner drags the polymerase. The nucleotides that it reads on its way join.
  void keepUpWith(double polymeraseX);
  /// The whole RNA leaves the polymerase that stands at `polymeraseX`.
  Cue leave(double polymeraseX, Timing timing);
  /// Lies straight in its row again, the polymerase gone, `drop` below where it paired.
  Cue straighten(double drop, Timing timing);

  /// From the 5' end.
  Nodes sticks;
  /// The cap on the 5' end, named 5' beside it, or nothing.
  Nodes cap;
  /// That name, which turns with the cap, or none.
  Node* capName = nullptr;
  /// The name of the 3' end, beside the last nucleotide of the row, for the RNA once it lies straight; or
  /// nothing, without a cap.
  Nodes threePrimeEnd;

private:
  /// The sticks and the cap go to their places for where the RNA leaves the polymerase now, from where it
  /// left at `fromBack` with the whole RNA `fromSlide` along its way. A stick that pairs in the row before
  /// and after stays where it is, even while it flies in.
  Cue moveOn(double fromBack, double fromSlide, Timing timing);
  [[nodiscard]] double rowX(int index) const;
  /// How far the nucleotide at `index` is down the way out: 0 or less while it pairs. The cap's index is -1.
  [[nodiscard]] double alongOf(int index) const;
  /// Where the nucleotide at `index` lies while the RNA leaves the polymerase at `back`.
  [[nodiscard]] Change placeOf(int index) const;

  /// The point `along` units down the way out, and the way's heading there in degrees.
  [[nodiscard]] std::pair<Point, double> alongExit(double along) const;

  Point first_;
  RnaExit exit_;
  double back_ = std::numeric_limits<double>::infinity();  ///< Where the RNA leaves the template.
  double slide_ = 0;  ///< How far the whole RNA has moved out along its way, once it is let go.
};

}  // namespace corvalis
