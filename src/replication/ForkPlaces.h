// The places around the replication fork that the lesson and the exercise share.
#pragma once

#include <algorithm>
#include <array>

#include "biology/CloseUp.h"
#include "content/Screen.h"

namespace corvalis {

/// The ring of helicase lies this far left of the centre of the fork's picture, and as far right of the other
/// fork's.
inline constexpr double ringOffset = 30;

/// How far each fork's helicase has gone from the origin when the first pairs are parted: so far that the
/// last bases drawn with each fork meet, and the strands between them show whole.
inline constexpr double forkParting = closeUp::forksFromOrigin + ringOffset;

struct ForkPlaces {
  explicit ForkPlaces(const Screen& screen)
      : supply{screen.right - 45, screen.top + 51},
        polymeraseHome{screen.right - 25, screen.top + 51},
        helicaseHome(screen.fromCenter(-195, -75)),
        origin(screen.fromCenter(closeUp::originX, -11)),
        leadingStart(screen.fromCenter(155, -60)),
        leadingPrimer(screen.fromCenter(138.5, -48)),
        primers{screen.fromCenter(139, 8), screen.fromCenter(-126, 8)},
        nick(screen.fromCenter(-111, -5)),
        forkStartX(origin.x - forkParting + ringOffset),
        forkName{screen.left + 34, screen.centerY - 20},
        otherForkName{screen.right - 38, screen.centerY - 20},
        originMark(screen.fromCenter(152.4, -13)),
        offTheDna{screen.centerX + 6, screen.centerY - 124},
        leadingPauseX(screen.centerX + 12),
        leadingEndX(screen.left - 44) {}

  Point supply;  ///< Where enzymes and pieces come in.
  Point polymeraseHome;
  Point helicaseHome;
  Point origin;
  Point leadingStart;            ///< On the upper template, where the leading strand begins.
  Point leadingPrimer;           ///< From which it begins.
  std::array<Point, 2> primers;  ///< Of the lagging strand, at which the right and the left fragments end.
  Point nick;  ///< In the backbone, where the left fragment meets the right once the primer between is DNA.
  /// Of the fork that we follow, once helicase has parted the first pairs at the origin. The other fork
  /// always stands as far right of the origin.
  double forkStartX;
  Point forkName;       ///< At the left edge, beyond which the fork has gone,
  Point otherForkName;  ///< at the right edge, beyond which the other fork has gone,
  Point originMark;     ///< and across the strands between them, where both set off.
  Point offTheDna;      ///< Above the upper strand, between the primers, clear of the names.
  /// Of polymerase III once it has made the six nucleotides of the close-up, at their 3' end: its right edge
  /// stands beside the last of them.
  double leadingPauseX;
  double leadingEndX;  ///< Of polymerase III when it has left the screen.
};

/// Where a primase waits below a primer at `primerY` on the lagging template, before it comes up to it: as
/// low as lets it show whole above the caption's bar, which is this tall.
inline constexpr double captionBarHeight = 74;
inline constexpr double primaseHalfHeight = 51.5;
[[nodiscard]] inline double primaseBelow(const Screen& screen, double primerY) {
  return std::min(primerY + 60, screen.bottom - captionBarHeight - primaseHalfHeight - 2);
}

/// A polymerase III, moving along a template, reaches a binding protein when it comes this close.
inline constexpr double reachesProtein = 43;

/// The DNA that takes the place of the leading strand's primer grows leftwards from the 3' end of a fragment
/// beyond the origin, made for the other fork; polymerase I comes to the primer from there.
inline constexpr Point fromBeyondTheOrigin{40, 0};

/// The gap in the backbone at the nick.
inline constexpr Size nickGap{2.5, 9};

/// Polymerase III sits this far from the primer that it extends.
inline constexpr Point onPrimer{0, 15};

/// The mask offset that puts the growing end of the leading strand under a polymerase at `x`.
[[nodiscard]] constexpr double leadingMaskAt(double x) {
  return x + 696;
}

}  // namespace corvalis
