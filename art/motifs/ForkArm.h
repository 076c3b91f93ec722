// Where the parts of a replication bubble lie along one of its arms, from its fork in towards its origin.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Geometry.h"

namespace corvalis::art {

/// Near its forks a bubble's side lies flat: the parent strand outside, its new partner inside, paired
/// `pairing` apart. Lengths are in the parent helix's radius; distances are from the fork.
struct ForkArm {
  static constexpr double helicase = 20.0 / 27;    ///< Half of helicase's width, about the fork.
  static constexpr double polymerase = 14.0 / 27;  ///< Half of a polymerase's width, about its 3' end.
  static constexpr double pairing = 1.3;           ///< From the parent strand to its new partner.
  static constexpr double nick = 0.25;             ///< The gap between one piece of new strand and the next.

  double length;  ///< From the fork to the origin, or to the middle of bubbles that have merged.
  bool sealed;    ///< Whether the new strands made from the origin have been joined there.

  /// The leading strand's 3' end, where its polymerase works right behind helicase.
  [[nodiscard]] static constexpr double leadingEnd() { return helicase + polymerase + 0.1; }
  [[nodiscard]] constexpr bool hasLeadingPolymerase() const {
    return leadingEnd() + polymerase + nick <= origin();
  }

  /// Where the newest Okazaki fragment begins, its 5' end: the lagging template lies bare from the fork to
  /// here, for no more than a fragment's length. A short arm shares what it has between the two.
  [[nodiscard]] constexpr double laggingFrom() const {
    return helicase + std::min(1.0, (origin() - helicase) / 2);
  }
  /// The newest fragment's 3' end, where the lagging strand's polymerase works, short of the piece before it.
  [[nodiscard]] constexpr double laggingWork() const { return laggingFrom() + 0.6 + polymerase; }
  /// The 5' end of the piece made before the newest fragment.
  [[nodiscard]] constexpr double previousFrom() const { return laggingWork() + polymerase + nick; }
  /// An arm too short to hold the lagging polymerase clear of the origin draws its one fragment without it.
  [[nodiscard]] constexpr bool hasLaggingPolymerase() const { return previousFrom() + 0.3 <= origin(); }

  /// Where the new strand made from the origin ends, by a nick, before bubbles have merged.
  [[nodiscard]] constexpr double origin() const { return sealed ? length : length - nick / 2; }

  /// How far in the arm lies flat, with all its parts and a stretch beyond them.
  [[nodiscard]] static constexpr double leadingFlat() { return leadingEnd() + polymerase + 1; }
  [[nodiscard]] constexpr double laggingFlat() const {
    return (hasLaggingPolymerase() ? previousFrom() : laggingFrom()) + 1;
  }
};

/// How far the parent strand of an arm lies from the helix's axis, `depth` in from its fork, for a side of
/// `height` at most, all in radii, with its slope. It leaves the fork steeply and turns over tightly, under
/// helicase and the leading strand's polymerase, so that the new strand clears the axis right behind them,
/// and from there bends on a wide arc, so that the new strand can follow it a rung's length inside and stay
/// paired along its whole length. A short bubble is flatter.
struct Opening {
  double y;
  double slope;
};
[[nodiscard]] inline Opening armOpening(double depth, double armLength, double height) {
  constexpr double knee = 1.05;  // Where the tight turn gives way to the arc.
  constexpr double arc = 3.5;
  const double flank = std::min(3.0, armLength);
  const double top = height * std::sqrt(flank / 3.0);
  if (depth >= flank) return {top, 0};
  const auto onArc = [&](double at) {
    const double short_ = flank - at;
    const double rise = std::sqrt(arc * arc - short_ * short_);
    return Opening{top - arc + rise, short_ / rise};
  };
  if (depth >= knee) return onArc(depth);
  // A parabola from the fork that meets the arc at the knee, at its height and slope.
  const Opening meet = onArc(knee);
  const double bend = (meet.slope * knee - meet.y) / (knee * knee);
  const double back = knee - depth;
  return {meet.y - meet.slope * back + bend * back * back, meet.slope - 2 * bend * back};
}

/// The point `across` in from the parent strand at `depth` along the axis from its fork: as x along the axis
/// from the fork and y away from the axis, in radii. The new strand keeps its distance square to the parent,
/// so that every rung between them lies square to both and a piece's end is square with its parent.
[[nodiscard]] inline Point armPoint(double depth, double across, double armLength, double height) {
  const Opening opening = armOpening(depth, armLength, height);
  const double length = std::hypot(1.0, opening.slope);
  return {depth + across * opening.slope / length, opening.y - across / length};
}

}  // namespace corvalis::art
