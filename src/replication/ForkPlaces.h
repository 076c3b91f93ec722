// The places around the replication fork that the lesson and the exercise share.
#pragma once

#include <array>

#include "content/Screen.h"

namespace corvalis {

struct ForkPlaces {
  explicit ForkPlaces(const Screen& screen)
      : supply{screen.right - 45, screen.top + 51},
        polymeraseHome{screen.right - 25, screen.top + 51},
        helicaseHome(screen.fromCenter(-195, -75)),
        origin(screen.fromCenter(155, -11)),
        leadingStart(screen.fromCenter(155, -60)),
        leadingPrimer(screen.fromCenter(138.5, -48)),
        primers{screen.fromCenter(139, 8), screen.fromCenter(-126, 8)},
        leadingPauseX(screen.centerX + 89),
        leadingEndX(screen.left - 44) {}

  Point supply;  ///< Where enzymes and pieces come in.
  Point polymeraseHome;
  Point helicaseHome;
  Point origin;
  Point leadingStart;            ///< On the upper template, where the leading strand begins.
  Point leadingPrimer;           ///< From which it begins.
  std::array<Point, 2> primers;  ///< Of the lagging strand, at which the right and the left fragments end.
  double leadingPauseX;          ///< Of polymerase III after its first few nucleotides,
  double leadingEndX;            ///< and when it has left the screen.
};

/// A polymerase III, moving along a template, reaches a binding protein when it comes this close.
inline constexpr double reachesProtein = 43;

/// Polymerase III sits this far from the primer that it extends.
inline constexpr Point onPrimer{0, 15};

/// The mask offset that puts the growing end of the leading strand under a polymerase at `x`.
[[nodiscard]] constexpr double leadingMaskAt(double x) {
  return x + 696;
}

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

/// The mask offset that puts the growing end of each fragment under its polymerase, when the polymerases have
/// gone this far along (0 to `fragmentRun`).
[[nodiscard]] constexpr double fragmentMaskAfter(double run) {
  return run < fragmentRun ? fragmentUnmade + run : fragmentMade;
}

}  // namespace corvalis
