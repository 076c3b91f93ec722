// The folded A chain with the circles on which the learner makes its three disulfide bridges.
#pragma once

#include <array>

#include "content/InsulinAChainLayout.h"

namespace corvalis {

class FoldedChain : public InsulinAChainLayout {
public:
  explicit FoldedChain(const Context& given) : InsulinAChainLayout(given) {
    // The side chains lie furthest back, each under its cysteine's ball.
    bringToFront({sideChainA6, sideChainA11, hydrogenOfA6, hydrogenOfA11, sideChainA7, sideChainA20,
                  hydrogenOfA7, hydrogenOfA20});
    bringToFront({sulphur, insulinProtein, *bridgeJoined[0], *bridgeJoined[1], insulinRGroups, circleRDown1,
                  circleRDown2, *bridgeHydrogens[0], *bridgeHydrogens[1], *bridgeHydrogens[2],
                  *bridgeHydrogens[3], balls, links});
  }

  /// The side chains of the other two cysteines, A7 and A20, with the hydrogens of their SH, until the
  /// bridges to the B chain form, each H on the side of its S away from the chain's balls. A7's S and H stand
  /// where those of its open bridge will; A20's lean away from the chain's end, clear of the caption below.
  Image& sideChainA7 = picture("img/sideChainA7.png", {22, 30}, {142, 170});
  Image& sideChainA20 = picture("img/sideChainA20.png", {28, 18}, {417, 236});
  Image& hydrogenOfA7 = picture("img/thiolHydrogen.png", {12, 12}, {133.46, 165.21});
  Image& hydrogenOfA20 = picture("img/thiolHydrogen.png", {12, 12}, {435, 236});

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
