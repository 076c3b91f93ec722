// The lagging strand's Okazaki fragments, and the three polymerases that build them side by side.
#pragma once

#include <algorithm>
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

/// A polymerase that has built its fragment rises this far as it lets go of the DNA.
inline constexpr double liftOnLettingGo = 30;

/// Right of the origin lie the other fork's new strands. The polymerase on the right primer builds on past
/// the origin, as that fork's leading strand, and goes on off the screen at the right; on the upper template
/// another, the other fork's, builds that fork's first Okazaki fragment from the right edge to the origin,
/// where it meets the leading strand's primer. Polymerase I later grows it on over the primer's place.
struct OtherFork {
  explicit OtherFork(const Screen& screen)
      : places(screen),
        leadingAt(screen.fromCenter(227, 7)),
        fragmentAt(screen.fromCenter(213.5, -48)),
        polymeraseStart{screen.right + 22, places.leadingPrimer.y - 12},
        rightPolymeraseEndX(screen.right + 22) {}

  ForkPlaces places;
  Point leadingAt;             ///< The centre of the picture of its leading strand, 153 wide,
  Point fragmentAt;            ///< and of its fragment, 180 wide.
  Point polymeraseStart;       ///< Of the polymerase that builds the fragment, just off the right edge.
  double rightPolymeraseEndX;  ///< Of the one on the right primer, when it has gone off the screen.

  /// The fragment's polymerase stops where the leading strand's primer ends.
  [[nodiscard]] double fragmentEndX() const { return places.leadingPrimer.x + (primerWidth / 2); }

  /// The mask offsets that put the growing end of the leading strand, and of the fragment, at `x`: the right
  /// edge of the one's window, which grows to the right, and the left edge of the other's.
  [[nodiscard]] double leadingMaskAt(double x) const { return x - leadingAt.x - (masks::mask / 2); }
  [[nodiscard]] double fragmentMaskAt(double x) const { return x - fragmentAt.x + (masks::mask / 2); }

  /// How far the polymerase on the right primer has gone when the others have gone `run`: it keeps pace.
  [[nodiscard]] double rightPolymeraseXAfter(double run) const {
    return std::min(places.primers[0].x + onPrimer.x + run, rightPolymeraseEndX);
  }

  /// How far the fragment's polymerase has come from the right edge when the others have gone `run`.
  [[nodiscard]] double fragmentPolymeraseXAfter(double run) const {
    return std::max(polymeraseStart.x - run, fragmentEndX());
  }

  static constexpr double primerWidth = 30;
};

/// The pictures of the other fork's two new strands, unseen and not yet grown: its leading strand, then its
/// fragment.
inline Nodes addOtherForkStrands(Group& owner, const Screen& screen) {
  const OtherFork other(screen);
  auto& leading = owner.add<Image>("img/otherForkLeading.png", Size{153, 30}, other.leadingAt);
  leading.maskWidth = masks::mask;
  auto& fragment = owner.add<Image>("img/otherForkFragment.png", Size{180, 31}, other.fragmentAt);
  fragment.maskWidth = masks::mask;
  return Nodes{with(leading, {.alpha = 0, .maskX = other.leadingMaskAt(other.places.primers[0].x + 15)}),
               with(fragment, {.alpha = 0, .maskX = other.fragmentMaskAt(screen.right + 30)})};
}

/// Where the leading strand's primer meets the other fork's fragment: the primer's 5' end and the fragment's
/// 3' end, on their backbone, both unseen. Once polymerase I has replaced the primer, the fragment runs on to
/// where the primer began, this far to the left, and the two ends meet there.
///
/// The marks are drawn nearly as large as the lagging strand's, on the backbone just below its middle and
/// clear of the site of the lagging primer below: the 5' mark hugs the joint, so that the primer's colour
/// shows along both of its nucleotides, and the 3' mark stands a little apart from it, beyond the joint. Once
/// the primer is gone, they stand evenly either side of the new joint.
inline constexpr double leadingJointMarksScale = 0.9;
inline constexpr std::array<double, 2> leadingJointMarksBesidePrimer{-2.45, 7.5};
inline constexpr std::array<double, 2> leadingJointMarksOnceReplaced{-5.5, 5.5};
inline Nodes addLeadingJointEnds(Group& owner, const Screen& screen) {
  const ForkPlaces places(screen);
  const Point joint{places.leadingPrimer.x + (OtherFork::primerWidth / 2), places.leadingStart.y + 22.5};
  Nodes ends;
  for (int end = 0; end < 2; ++end) {
    const auto* picture = end == 0 ? "img/prime5.png" : "img/prime3.png";
    const auto dx = leadingJointMarksBesidePrimer.at(static_cast<std::size_t>(end));
    ends.add(with(owner.add<Image>(picture, Size{11, 12}, joint + Point{dx, 0}),
                  {.scale = leadingJointMarksScale, .alpha = 0}));
  }
  return ends;
}

/// Where the 5' mark and then the 3' mark of the leading strand's joint stand once polymerase I has replaced
/// the primer, and the joint lies where the primer began.
[[nodiscard]] inline std::array<double, 2> leadingJointMarksXOnceReplaced(const Screen& screen) {
  const double joint = ForkPlaces(screen).leadingPrimer.x - (OtherFork::primerWidth / 2);
  return {joint + leadingJointMarksOnceReplaced[0], joint + leadingJointMarksOnceReplaced[1]};
}

/// How far the polymerases have gone when the first of them reaches the binding protein at `proteinX`, if one
/// does within their run. The one on the left primer stands at `leftPolymeraseX` when they set off.
[[nodiscard]] inline std::optional<double> runReaching(double proteinX, double leftPolymeraseX) {
  for (const double offset : laggingPolymeraseOffsets) {
    const double ahead = proteinX - reachesProtein - (leftPolymeraseX + offset);
    if (ahead >= 0) return ahead <= fragmentRun ? std::optional{ahead} : std::nullopt;
  }
  return std::nullopt;
}

/// The ends of the fragments, where each runs up to the primer of the next: 3' on the left of each primer, 5'
/// on the right, where the next fragment begins. They stand on top of their backbone, which shows whole below
/// them in the colours of the fragment and the primer. Two for each primer, in the order of
/// `ForkPlaces::primers`, all unseen.
inline constexpr double fragmentEndsAbove = 10;
inline Nodes addFragmentEnds(Group& owner, const Screen& screen) {
  const ForkPlaces places(screen);
  Nodes ends;
  for (const Point& primer : places.primers) {
    const Point joint{primer.x - 15, places.nick.y + 0.5 - fragmentEndsAbove};
    for (const auto& [picture, side] : {std::pair{"img/prime3.png", -1}, {"img/prime5.png", 1}})
      ends.add(with(owner.add<Image>(picture, Size{11, 12}, joint + Point{side * 5.5, 0}), {.alpha = 0}));
  }
  return ends;
}

/// The 3' and the 5' end that meet at the primer. Once polymerase I has replaced it, the fragment before runs
/// on to where the primer ended, this far to the right, and meets the next there.
[[nodiscard]] inline Nodes endsAtPrimer(const Nodes& ends, int primer) {
  return Nodes{ends[2 * primer], ends[(2 * primer) + 1]};
}
inline constexpr double primerLength = 30;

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
