// The close-up in which the lesson shows hydrogen bonds breaking.
#pragma once

#include "replication/ZoomedPairs.h"

namespace corvalis {

class DNAZoomed : public ZoomedPairs {
public:
  explicit DNAZoomed(const Context& given) : ZoomedPairs(given, {-16, -23}) {}

  /// The bonds fade pair by pair from the right, and helicase, which stands beside the first, passes over
  /// each as its bonds go, on to the next. Their name points at the left-hand pair, the last to part: it says
  /// that they are broken only once that pair's bonds are more than half gone. Then DNAZOOMEDFINISH.
  void startAnimate() {
    set(helicase, {.at = besidePair(lastPair)});
    for (int pair = lastPair; pair >= 0; --pair) {
      const Timing breaking{fadeAt(pair), fadeTime};
      fadeOut(*pairs.at(static_cast<std::size_t>(pair)), breaking);
      if (pair > 0) moveTo(helicase, besidePair(pair - 1), breaking);
    }
    crossFade(bondsName, brokenBondsName, {fadeAt(0) + fadeTime / 2, fadeTime / 2});
    after(fadeAt(0) + fadeTime).then([this] { dispatch(PanelEvent::DNAZOOMEDFINISH); });
  }

private:
  static constexpr int lastPair = closeUp::pairCount - 1;
  static constexpr int fadeTime = 1000;
  /// The right-hand pair's bonds go first, a second after the call; each pair's a second after those of the
  /// pair on its right.
  [[nodiscard]] static int fadeAt(int pair) { return fadeTime * (1 + lastPair - pair); }
  /// Between a pair and the next on its right, or as far right of the last, clear of the bases of both.
  [[nodiscard]] Point besidePair(int pair) const {
    const auto at = static_cast<std::size_t>(pair);
    const double toNext = pair < lastPair ? closeUp::zoomedPairs.at(at + 1) - closeUp::zoomedPairs.at(at)
                                          : closeUp::zoomedPairs.at(at) - closeUp::zoomedPairs.at(at - 1);
    return pairs.at(at)->position() + Point{toNext / 2, 0};
  }

  Image& bondsName = picture("img/labelHydrogen.png", {48, 124}, fromCenter(-151, -15), shown);
  Image& brokenBondsName = picture("img/labelHydrogenBroken.png", {48, 124}, fromCenter(-151, -15));
  /// Small enough to stand between two pairs; at the origin, where the overview's helicase stands, at first.
  Image& helicase = picture("img/helicase.png", {31, 40}, besidePair(lastPair), shown);
};

}  // namespace corvalis
