// The human chromosome set, out of which one copy of chromosome 11 is lifted and enlarged.
#pragma once

#include "content/Content.h"

namespace corvalis {

class ChromosomeSet : public Content {
public:
  explicit ChromosomeSet(const Context& given) : Content(given) {}

  /// One copy of chromosome 11 shows over its own place in the set and is lifted straight up out of its
  /// pair, which keeps the other; then it grows to full size at `enlarged`. It takes 2000 ms from `delay`,
  /// and the cue is its arrival. The owner fades the set, `lifted` by then, with its labels.
  Cue liftChromosome11(int delay, Point enlarged);

  /// The left-hand copy of pair 11, at the set's scale, which is the one lifted.
  const Change inTheSet{.at = fromCenter(151.5, -72), .scale = 0.22, .alpha = 0};

  Image& whole = picture("img/chromosomes.png", {413, 192}, fromCenter(0, -15));
  Image& lifted = picture("img/chromosomesLifted.png", {413, 192}, fromCenter(0, -15));
  Image& chromosome11 = picture("img/chromosome11.png", {38, 199}, {}, inTheSet);
};

}  // namespace corvalis
