// Where the parts of a replication bubble lie along one of its arms, from its fork in towards its origin.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Geometry.h"

namespace corvalis::art {

/// Near its forks a bubble's side lies flat: the parent strand outside, its new partner inside, paired
/// `pairing` apart. Lengths are in the parent helix's radius; distances are from the fork, along the parent
/// strand.
struct ForkArm {
  static constexpr double helicase = 20.0 / 27;    ///< Half of helicase's width, about the fork.
  static constexpr double polymerase = 14.0 / 27;  ///< Half of a polymerase's width, about its 3' end.
  static constexpr double pairing = 1.3;           ///< From the parent strand to its new partner.
  static constexpr double nick = 0.25;             ///< The gap between one piece of new strand and the next.

  double length;  ///< From the fork to the origin, or to the middle of bubbles that have merged.
  bool sealed;    ///< Whether the new strands made from the origin have been joined there.

  /// The leading strand's 3' end, where its polymerase works right behind helicase, clear of it where the arm
  /// turns away from the fork.
  [[nodiscard]] static constexpr double leadingEnd() { return helicase + polymerase + 0.4; }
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

/// How long an arm is along its parent strand, from the fork to the middle of the bubble, for one that spans
/// `xLength` along the axis with a side of `height` at most, all in radii. It leaves the fork square to the
/// axis and turns on a quarter circle, as high as the side or, in a bubble too short for that, as the arm is
/// long, so that it meets the other half of the side level; from there it runs straight.
[[nodiscard]] inline double armAlong(double xLength, double height) {
  return xLength <= height ? std::numbers::pi / 2 * xLength
                           : xLength - height + std::numbers::pi / 2 * height;
}

/// The point `across` in from the parent strand `depth` along it from its fork, for an arm `armLength` long
/// along its parent with a side of `height` at most: as x along the axis from the fork and y away from the
/// axis, in radii. The new strand keeps its distance square to the parent, so that every rung between them
/// lies square to both and a piece's end is square with its parent.
[[nodiscard]] inline Point armPoint(double depth, double across, double armLength, double height) {
  const double radius = std::min(height, 2 * armLength / std::numbers::pi);
  const double turn = std::numbers::pi / 2 * radius;
  if (depth >= turn) return {radius + depth - turn, radius - across};
  const double angle = depth / radius;
  return {radius * (1 - std::cos(angle)) + across * std::cos(angle),
          radius * std::sin(angle) - across * std::sin(angle)};
}

}  // namespace corvalis::art
