/*
 * Opens a helix into two flat strands by replacing the functions that give its twist, groove,
 * radius and bend with ones that blend from flat to closed around the neck. The bared bases are
 * placed on that same course, and the backbones are drawn last, over them and the paired part. The
 * new functions refer to the `Fork`, so the helix from `courseOf` must not outlive it.
 */
#include "motifs/Fork.h"

#include <algorithm>

namespace corvalis::art {
namespace {

/// How far to either side of the neck the twist is picked up.
constexpr double windUp = 20;

double opennessAt(const Fork& fork, double x) {
  return 1 - ease(x, fork.shoulder, fork.neck + windUp);
}

/// The closed helix, untwisted and pulled apart left of the neck.
Helix courseOf(const Fork& fork) {
  const auto woundAt = [&fork](double x) {
    return std::clamp((x - fork.neck + windUp) / (2 * windUp), 0.0, 1.0);
  };
  Helix course = fork.closed;
  course.twist = [=, &fork](double x) {
    // Holds the twist at its value at the neck while the strands are flat, then lets it catch up
    // without a jump. With the neck at 100, x = 80 reads the twist at 100, x = 100 at 105 and x =
    // 120 at 120, where the rate matches the closed helix too.
    return fork.closed.twist(std::max(x, fork.neck + windUp * woundAt(x) * woundAt(x)));
  };
  course.groove = [=, &fork](double x) {
    return std::lerp(180.0, fork.closed.groove(x), ease(woundAt(x), 0, 1));
  };
  // Half the gap between the backbones; `bend` moves the axis midway. With `upperY` -30 and
  // `lowerY` 40, a radius of 35 about 5 meets both.
  course.radius = [&fork](double x) {
    return std::lerp(fork.closed.radius(x), (fork.lowerY - fork.upperY) / 2, opennessAt(fork, x));
  };
  course.bend = [&fork](Point point) {
    return point + Point{0, (fork.lowerY + fork.upperY) / 2 * opennessAt(fork, point.x)};
  };
  return course;
}

void baredBases(Svg& svg, const Fork& fork, const Helix& course) {
  for (auto place = static_cast<int>((course.from - fork.lastBase) / fork.pitch);; ++place) {
    const double x = fork.lastBase + place * fork.pitch;
    // The loop's only way out. Bared bases stop within a quarter pitch past the neck, as the
    // paired helix takes over at three quarters.
    if (x > fork.neck + fork.pitch / 4) return;
    const auto [top, bottom] = std::minmax({course.strandAt(0, x).y, course.strandAt(1, x).y});
    const BaseShape shape = openingBase(fork, opennessAt(fork, x));
    base(svg, fork.upperBase(place), {x, top}, pointingDown, shape);
    base(svg, partnerOf(fork.upperBase(place)), {x, bottom}, pointingUp, shape);
  }
}

}  // namespace

Base Fork::upperBase(int places) const {
  // `%` keeps the sign of a negative operand, hence the second wrap: of 4 letters, place 0 gives
  // -1, then 3, the last. `sequence` must not be empty.
  const int count = static_cast<int>(sequence.size());
  return baseOf(sequence[((places - 1) % count + count) % count]);
}

void fork(Svg& svg, const Fork& fork) {
  Helix backbones = courseOf(fork);
  Helix paired = backbones;
  paired.from = fork.neck + fork.pitch * 0.75;
  backbones.rise = 0;
  baredBases(svg, fork, backbones);
  helix(svg, paired);
  helix(svg, backbones);
}

BaseShape openingBase(const Fork& fork, double openness) {
  // A letter size of 0 until the base is nearly open, so that letters appear only on bases close
  // to full shape.
  return {.width = std::lerp(fork.closed.pairWidth, fork.shape.width, openness),
          .length = fork.shape.length * std::lerp(0.85, 1.0, openness),
          .letterSize = openness > 0.85 ? fork.shape.letterSize : 0};
}

}  // namespace corvalis::art
