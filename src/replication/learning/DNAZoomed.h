// The close-up in which the lesson shows hydrogen bonds breaking.
#pragma once

#include "replication/ZoomedPairs.h"

namespace corvalis {

class DNAZoomed : public ZoomedPairs {
public:
  explicit DNAZoomed(const Context& given) : ZoomedPairs(given, {-16, -23}) {}

  /// The bonds fade pair by pair from the right, and helicase, which stands beside the first, passes over
  /// each as its bonds go, on to the next. Past the left-hand pair it goes on along the DNA beyond the
  /// close-up, fading as it passes under their name. The name points at that pair, the last to part: it says
  /// that they are broken only once that pair's bonds are more than half gone. Then DNAZOOMEDFINISH.
  /// Helicase shows in the close-up, in the place of the overview's, which has gone by then.
  void bringInHelicase(Timing timing) { fadeIn(helicase, timing); }

  void startAnimate() {
    set(helicase, {.at = besidePair(lastPair), .alpha = 1});
    for (int pair = lastPair; pair >= 0; --pair) {
      const Timing breaking{fadeAt(pair), fadeTime};
      fadeOut(*pairs.at(static_cast<std::size_t>(pair)), breaking);
      moveTo(helicase, besidePair(pair - 1), breaking);
    }
    fadeOut(helicase, {fadeAt(0) + (fadeTime / 2), fadeTime / 2});
    crossFade(bondsName, brokenBondsName, {fadeAt(0) + fadeTime / 2, fadeTime / 2});
    after(fadeAt(0) + fadeTime).then([this] { dispatch(PanelEvent::DNAZOOMEDFINISH); });
  }

private:
  static constexpr int lastPair = closeUp::pairCount - 1;
  static constexpr int fadeTime = 1000;
  /// The right-hand pair's bonds go first, a second after the call; each pair's a second after those of the
  /// pair on its right.
  [[nodiscard]] static int fadeAt(int pair) { return fadeTime * (1 + lastPair - pair); }
  /// Between a pair and the next on its right, or as far right of the last, clear of the bases of both; -1
  /// is as far left of the first.
  [[nodiscard]] Point besidePair(int pair) const {
    if (pair < 0) return besidePair(0) - Point{closeUp::zoomedPairs.at(1) - closeUp::zoomedPairs.at(0), 0};
    const auto at = static_cast<std::size_t>(pair);
    const double toNext = pair < lastPair ? closeUp::zoomedPairs.at(at + 1) - closeUp::zoomedPairs.at(at)
                                          : closeUp::zoomedPairs.at(at) - closeUp::zoomedPairs.at(at - 1);
    return pairs.at(at)->position() + Point{toNext / 2, 0};
  }

  /// Twice as wide as a base, yet narrow enough to stand between two pairs clear of their letters; at the
  /// origin, where the overview's helicase stands, at first. Under the bonds' name, which it passes as it
  /// leaves.
  Image& helicase = picture("img/helicase.png", {40, 52}, besidePair(lastPair));
  Image& bondsName = picture("img/labelHydrogen.png", {48, 124}, fromCenter(-151, -15), shown);
  Image& brokenBondsName = picture("img/labelHydrogenBroken.png", {48, 124}, fromCenter(-151, -15));
};

}  // namespace corvalis
