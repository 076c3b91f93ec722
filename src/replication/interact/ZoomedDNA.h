// The close-up in which the learner breaks hydrogen bonds.
#pragma once

#include "replication/ZoomedPairs.h"

namespace corvalis {

class ZoomedDNA : public ZoomedPairs {
public:
  explicit ZoomedDNA(const Context& given) : ZoomedPairs(given, offset) {
    for (Group* pair : pairs) with(pair->add<Circle>(20, Point{}, amber), {.alpha = unseen});
  }

  /// Any touch breaks the rightmost pair that is still whole. After the last one comes ZOOMEDDNAFINISH.
  void awaitTouches() { awaitTouch(pairs.size() - 1); }

  /// How the panel stands when it lies on the six pairs of the closed helix at the origin, each of its pairs
  /// on one of the helix's rungs: it grows out of them.
  [[nodiscard]] Change onTheHelix() const {
    return lyingOn(closeUp::helixRise, {screen.centerX + closeUp::originHelixX, screen.centerY - 10});
  }

  /// How it stands when it lies on the same six pairs once helicase has parted them, each of its pairs on one
  /// of theirs and as far apart: it shrinks back into them.
  [[nodiscard]] Change onItsPairs() const {
    return lyingOn(closeUp::pitch, {screen.centerX + closeUp::originPairsX, ForkPlaces(screen).origin.y});
  }

private:
  /// From the centre of the screen to the point from which the pairs are measured.
  static constexpr Point offset{5, -23};

  [[nodiscard]] Change lyingOn(double pitch, Point place) const {
    const auto& across = closeUp::zoomedPairs;
    const double scale = pitch * (closeUp::pairCount - 1) / (across.back() - across.front());
    const Point middle = screen.center() + offset + Point{(across.front() + across.back()) / 2, 0};
    return {.at = place - middle * scale, .scale = scale};
  }

  void awaitTouch(std::size_t pair) {
    onTouch(*pairs[pair], [this, pair](const Touch&) {
      hide(*pairs[pair]);
      pair > 0 ? awaitTouch(pair - 1) : dispatch(PanelEvent::ZOOMEDDNAFINISH);
      return true;
    });
  }
};

}  // namespace corvalis
