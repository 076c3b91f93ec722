// The folded A chain with the circles on which the learner makes its three disulfide bridges.
#pragma once

#include <array>

#include "content/InsulinAChainLayout.h"

namespace corvalis {

class FoldedChain : public InsulinAChainLayout {
public:
  explicit FoldedChain(const Context& given) : InsulinAChainLayout(given) {
    bringToFront({sideChainA6, sideChainA11, hydrogenOfA6, hydrogenOfA11, sulphur, insulinProtein,
                  *bridgeJoined[0], *bridgeJoined[1], insulinRGroups, circleRDown1, circleRDown2,
                  *bridgeHydrogens[0], *bridgeHydrogens[1], *bridgeHydrogens[2], *bridgeHydrogens[3], balls,
                  links});
  }

  /// Under the two side chains of the bridge within the A chain.
  Circle& circleRUp2 = circle(30, fromCenter(-87, -60), amber);
  Circle& circleRUp1 = circle(30, fromCenter(-12, -60), amber);

  /// Each covers the finished protein with one of the two bridges to the B chain joined, the other open.
  std::array<Image*, 2> bridgeJoined{&picture("img/RyJoined1.png", {430, 297}, {260, 185}),
                                     &picture("img/RyJoined2.png", {430, 297}, {260, 185})};
  /// Covers it with both bridges to the B chain open.
  Image& insulinRGroups = picture("img/Ry.png", {430, 297}, {260, 185});
  /// The hydrogens on the sulfur atoms of the open bridges, A7 and B7 first, then A20 and B19, each on the
  /// side of its atom away from the other, beside the atom rather than over its S, clear of the beads about
  /// it, and drawn large enough to be read when the protein is drawn back. Those of the first bridge stand on
  /// its line, at either end of its ring.
  std::array<Image*, 4> bridgeHydrogens{&picture("img/bridgeHydrogen.png", {20, 20}, {128.52, 160.27}),
                                        &picture("img/bridgeHydrogen.png", {20, 20}, {177.35, 209.17}),
                                        &picture("img/bridgeHydrogen.png", {20, 20}, {423.6, 254.4}),
                                        &picture("img/bridgeHydrogen.png", {20, 20}, {363.26, 278.74})};
  /// Where each of them goes as it leaves.
  static constexpr std::array<Point, 4> hydrogenLeaving{{{-8, -8}, {8, 8}, {10, 0}, {-10, 0}}};
  /// Rings round the two sulfur atoms of each bridge, since a filled circle on top of that picture would veil
  /// its letters.
  Image& circleRDown1 = picture("img/bridgeRing1.png", {60, 60}, fromCenter(-89, 25));
  Image& circleRDown2 = picture("img/bridgeRing2.png", {60, 60}, fromCenter(153, 110));
};

}  // namespace corvalis
