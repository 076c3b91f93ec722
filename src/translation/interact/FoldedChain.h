// The folded A chain with the circles on which the learner makes its three disulfide bridges.
#pragma once

#include "content/InsulinAChainLayout.h"

namespace corvalis {

class FoldedChain : public InsulinAChainLayout {
public:
  explicit FoldedChain(const Context& given) : InsulinAChainLayout(given) {
    bringToFront({Rs, sulphur, insulinProtein, insulinRGroups, circleRDown1, circleRDown2, balls});
  }

  /// Under the two side chains of the bridge within the A chain.
  Circle& circleRUp2 = circle(30, fromCenter(-87, -60), amber);
  Circle& circleRUp1 = circle(30, fromCenter(-12, -60), amber);

  /// Covers the two bridges to the B chain with their side chains, still apart.
  Image& insulinRGroups = picture("img/Ry.png", {430, 297}, {260, 185});
  /// Rings round the two SH groups of each bridge, since a filled circle on top of that picture would veil
  /// its letters.
  Image& circleRDown1 = picture("img/bridgeRing1.png", {60, 60}, fromCenter(-89, 25));
  Image& circleRDown2 = picture("img/bridgeRing2.png", {60, 60}, fromCenter(153, 110));
};

}  // namespace corvalis
