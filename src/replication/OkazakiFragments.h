// The lagging strand's Okazaki fragments, and the three polymerases that build them side by side.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "content/Content.h"
#include "content/Screen.h"
#include "engine/Nodes.h"
#include "engine/Shapes.h"
#include "replication/ForkPlaces.h"

namespace corvalis {

/// Okazaki fragments grow 5' to 3', which on the lower template is to the right, away from the fork: each
/// from the primer that begins it to the next primer on its right. Their polymerases work this far apart,
inline constexpr double fragmentSpacing = 265;
/// and their pictures lie this far apart, the length over which the template's sequence repeats,
inline constexpr double fragmentLength = 264;
/// and each travels this far, until it meets the next primer.
inline constexpr double fragmentRun = 250;

/// The mask offsets of an Okazaki fragment before it has grown, and when it has reached the next primer and
/// runs on under it, to be joined to the next fragment there.
inline constexpr double fragmentUnmade = -428;
inline constexpr double fragmentMade = -148;

/// Where the three polymerases start, from the rightmost, by how far each is from the one on the left primer:
/// the one on the right primer, the one on the left, and one on a primer nearer the fork, out of sight.
inline constexpr std::array<double, 3> laggingPolymeraseOffsets{fragmentSpacing, 0, -fragmentSpacing};

/// The mask offset that puts the growing end of each fragment under its polymerase, when the polymerases have
/// gone this far along (0 to `fragmentRun`).
[[nodiscard]] constexpr double fragmentMaskAfter(double run) {
  return run < fragmentRun ? fragmentUnmade + run : fragmentMade;
}

/// The polymerase on the right primer has only this far to go to the origin, where the strands close; it
/// stops there, and lets go of the DNA while the others go this much further.
inline constexpr double rightPolymeraseRun = 22;
inline constexpr double lettingGoRun = 60;

/// How far the polymerase on the right primer has gone when the others have gone `run`,
[[nodiscard]] constexpr double rightPolymeraseRunAfter(double run) {
  return run < rightPolymeraseRun ? run : rightPolymeraseRun;
}

/// and how much of it shows, as it lifts off the DNA.
[[nodiscard]] constexpr double rightPolymeraseAlphaAfter(double run) {
  const double lettingGo = (run - rightPolymeraseRun) / lettingGoRun;
  return lettingGo <= 0 ? 1 : lettingGo >= 1 ? 0 : 1 - lettingGo;
}

/// It rises this far as it lets go.
inline constexpr double liftOnLettingGo = 30;

/// How far the polymerases have gone when the first of them reaches the binding protein at `proteinX`, if one
/// does within their run. The one on the left primer stands at `leftPolymeraseX` when they set off.
[[nodiscard]] inline std::optional<double> runReaching(double proteinX, double leftPolymeraseX) {
  for (const double offset : laggingPolymeraseOffsets) {
    const double ahead = proteinX - reachesProtein - (leftPolymeraseX + offset);
    if (ahead >= 0) return ahead <= fragmentRun ? std::optional{ahead} : std::nullopt;
  }
  return std::nullopt;
}

/// The ends of the fragments, on their backbone where each runs up to the primer of the next: 3' on the left
/// of each primer, 5' on the right, where the next fragment begins. Two for each primer, in the order of
/// `ForkPlaces::primers`, all unseen.
inline Nodes addFragmentEnds(Group& owner, const Screen& screen) {
  const ForkPlaces places(screen);
  Nodes ends;
  for (const Point& primer : places.primers) {
    const Point joint{primer.x - 15, places.nick.y + 0.5};
    for (const auto& [picture, side] : {std::pair{"img/prime3.png", -1}, {"img/prime5.png", 1}})
      ends.add(with(owner.add<Image>(picture, Size{11, 12}, joint + Point{side * 5.5, 0}), {.alpha = 0}));
  }
  return ends;
}

/// The 3' and the 5' end that meet at the primer. Once polymerase I has replaced it, the fragment before runs
/// on to where the primer ended, this far to the right, and meets the next there; beyond the right primer,
/// though, no fragment is drawn.
[[nodiscard]] inline Nodes endsAtPrimer(const Nodes& ends, int primer) {
  return Nodes{ends[2 * primer], ends[(2 * primer) + 1]};
}
inline constexpr double primerLength = 30;
[[nodiscard]] inline bool isFragmentDrawnPast(int primer) {
  return primer != 0;
}

/// The right fragment, which ends at the right primer, and the left, which ends at the left primer; both
/// unseen and not yet grown.
inline Nodes addOkazakiFragments(Group& owner, const Screen& screen) {
  return Nodes::of(2, [&](int which) -> Node& {
    auto& fragment = owner.add<Image>("img/okazakiFragment.png", Size{280, 30},
                                      screen.fromCenter(14 - fragmentLength * which, 7));
    fragment.maskWidth = masks::mask;
    return with(fragment, {.alpha = 0, .maskX = fragmentUnmade});
  });
}

}  // namespace corvalis
