// The RNA that the polymerase builds: a row of nucleotides that fly in one by one, from right to left.
#pragma once

#include "content/Content.h"

namespace corvalis {

class GrowingRna : public Content {
public:
  /// The row has `length` nucleotides and its 5' end at `first`.
  GrowingRna(const Context& given, int length, Point first);

  /// Brings in the nucleotides from index `first` up to, but without, `end`. The first sets out after
  /// `delay`, and the others follow `interval` apart. The cue is the last one's landing.
  Cue grow(int first, int end, int delay, int interval = 500);

  /// Bends the 5' end: one nucleotide for each of `slopes`, in degrees downhill, from the straight part on.
  void bend(std::initializer_list<double> slopes, Timing timing);

  /// From the 5' end.
  Nodes sticks;

private:
  Point first_;
};

}  // namespace corvalis
