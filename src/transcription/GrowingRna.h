// The RNA that the polymerase builds: a row of nucleotides that fly in one by one, from right to left, pair
// with the template inside the polymerase and leave from its back once it has moved on.
#pragma once

#include <limits>

#include "content/Content.h"

namespace corvalis {

class GrowingRna : public Content {
public:
  /// The row has `length` nucleotides and its 5' end at `first`.
  GrowingRna(const Context& given, int length, Point first);

  /// Brings in the nucleotides from index `first` up to, but without, `end`. The first sets out after
  /// `delay`, and the others follow `interval` apart; each lands where the polymerase leaves it. The cue is
  /// the last one's landing.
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

private:
  [[nodiscard]] double rowX(int index) const;
  /// Where the nucleotide at `index` lies while the RNA leaves the polymerase at `back`.
  [[nodiscard]] Change placeOf(int index) const;

  Point first_;
  double back_ = std::numeric_limits<double>::infinity();  ///< Where the RNA leaves the template.
  double slide_ = 0;  ///< How far the whole RNA has moved out along its way, once it is let go.
};

}  // namespace corvalis
