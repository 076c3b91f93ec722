/*
 * Supplies the night ground, lights and bright helix that several pictures share, with the
 * ground's gradient spread over the whole picture's bounds even where only a smaller area is
 * filled.
 */
#include "shell/Night.h"

namespace corvalis::art::shell {

void night(Svg& svg, const Path& area) {
  const Box all = svg.bounds();
  svg.fill(area, svg.linear({all.left, all.top}, {all.right, all.bottom},
                            {{0, Color::hex(0x1E3F76)}, {0.6, deep}, {1, Color::hex(0x0C172C)}}));
}

void glow(Svg& svg, Point center, double radius, Color color) {
  svg.fill(Path::circle(center, radius),
           svg.radial(center, radius, {{0, color}, {0.5, color.faded(0.4)}, {1, color.faded(0)}}));
}

Helix brightHelix(double reach) {
  return {.from = -reach, .to = reach, .first = aqua, .second = azure, .pairWidth = 6.5};
}

}  // namespace corvalis::art::shell
