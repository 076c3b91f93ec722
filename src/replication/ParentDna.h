// The parent helix and the helicase that opens it, in drawing order. All wait unseen.
#pragma once

#include <array>

#include "content/Content.h"
#include "replication/ForkPlaces.h"

namespace corvalis {

class ParentDna : public Content {
public:
  explicit ParentDna(const Context& given) : Content(given) {
    for (const auto& [node, change] : openedTo(places.forkStartX)) set(node, change);
  }

  /// A picture of the opening DNA and where it stands.
  struct Placing {
    Node& node;
    Change change;
  };

  /// How the opening stands when the fork that we follow is at `forkX`: the other fork moves off as far the
  /// other way, and the DNA lies open between the two.
  [[nodiscard]] std::array<Placing, 5> openedTo(double forkX) const {
    const double otherForkX = 2 * places.origin.x - forkX;
    // Each mask's window starts under its fork's picture, just past the ring.
    const double openedFrom = forkX + forkEdge;
    const double closedFrom = otherForkX - forkEdge;
    return {{{fork, {.x = forkX}},
             {opened, {.maskX = openedFrom - screen.centerX + masks::mask2b / 2}},
             {otherFork, {.x = otherForkX}},
             {closedCover, {.x = closedFrom + coverWidth / 2}},
             {closedHelix, {.maskX = closedFrom - screen.centerX + masks::mask2b / 2}}}};
  }

private:
  static constexpr double forkEdge = 52;
  static constexpr double coverWidth = 640;
  const ForkPlaces places{screen};

public:
  Circle& origin = circle(40, places.origin, amber);
  Image& helix = picture("img/DNA.png", {570, 65}, fromCenter(0, -10));
  Image& helicase = picture("img/helicase.png", {69, 90}, places.helicaseHome, {.scale = 0.75});
  /// The two single strands, which hide the helix as far as their mask uncovers them.
  Image& opened = maskedPicture("img/untangledDNA.png", {570, 177}, fromCenter(0, -10), masks::mask2b, {});
  /// Beyond the other fork, the helix is still closed.
  Rectangle& closedCover = rectangle({coverWidth, 178}, fromCenter(0, -10), white);
  Image& closedHelix = maskedPicture("img/DNA.png", {570, 65}, fromCenter(0, -10), masks::mask2b, {});
  /// Helicase at work, at the fork that we follow and at the other. Each hides the edge of a mask.
  Image& otherFork = picture("img/helicaseDNAOther.png", {116, 178}, fromCenter(0, -10));
  Image& fork = picture("img/helicaseDNA.png", {116, 178}, fromCenter(0, -10));
};

}  // namespace corvalis
