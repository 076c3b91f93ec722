// The grounds of the home screen and the menus. Only their middle 480 by 320 shows on every display.
#include "platform/Viewport.h"
#include "shell/Night.h"
#include "shell/Shell.h"

namespace corvalis::art::shell {
namespace {

void motes(Svg& svg) {
  for (int i = 0; i < 70; ++i) {
    const Point at{(scatter(i, 1) - 0.5) * backdropSize.width, (scatter(i, 2) - 0.5) * backdropSize.height};
    const double nearness = std::pow(scatter(i, 3), 3);
    svg.fill(Path::circle(at, 0.6 + 8 * nearness),
             (i % 2 == 0 ? aqua : azure).faded(0.05 + 0.3 * std::pow(1 - nearness, 8)));
  }
}

void distantHelix(Svg& svg, const Transform& place, double opacity) {
  svg.faded(opacity,
            [&] { svg.blurred(1.3, [&] { svg.placed(place, [&] { helix(svg, brightHelix(400)); }); }); });
}

/// It sweeps down from the top and dissolves before it reaches the switches.
void greatHelix(Svg& svg) {
  Helix great = brightHelix(150);
  great.twist = turnEvery(126, 12);
  great.bend = [](Point p) { return Point{p.x, p.y * (1 - p.x / 900) - p.x * p.x / 1100}; };
  svg.masked(svg.linear({0, 62}, {0, 114}, {{0, white}, {1, white.faded(0)}}), [&] {
    svg.placed(Transform::placing({-156, -32}, 101, 1.55, 1.55), [&] { helix(svg, great); });
  });
}

void home(Svg& svg) {
  night(svg, Path::rectangle(svg.bounds()));
  glow(svg, {-150, -40}, 190, azure.faded(0.38));
  glow(svg, {190, 190}, 190, teal.faded(0.4));
  distantHelix(svg, Transform::placing({130, 140}, -14, 0.7, 0.7), 0.17);
  distantHelix(svg, Transform::placing({-262, 0}, 82, 0.5, 0.5), 0.17);
  motes(svg);
  greatHelix(svg);
  svg.text({96, -122}, "Corvalis", {.size = 44, .color = white});
  svg.text({96, -89}, "How cells copy and use their genes",
           {.size = 12.5, .color = moonlight, .weight = Weight::Regular});
}

/// A light page for dark text, between a dark band for the title and another for the buttons.
void page(Svg& svg) {
  const Box sheet{svg.bounds().left, -112, svg.bounds().right, 105};
  night(svg, Path::rectangle(svg.bounds()));
  glow(svg, {200, 190}, 190, teal.faded(0.35));
  svg.masked(svg.linear({135, 0}, {260, 0}, {{0, white.faded(0)}, {1, white}}), [&] {
    svg.faded(0.4, [&] { svg.placed({200, -132}, 0.42, [&] { helix(svg, brightHelix(220)); }); });
  });
  svg.fill(Path::rectangle(sheet),
           svg.linear({-120, sheet.top}, {200, sheet.bottom}, {{0, white}, {1, Color::hex(0xE0EEF7)}}));
  svg.clipped(Path::rectangle(sheet), [&] {
    svg.faded(0.07, [&] {
      svg.placed(Transform::placing({212, -10}, 68, 1.4, 1.4), [&] { helix(svg, brightHelix(130)); });
    });
  });
  const Paint trim = svg.linear({sheet.left, 0}, {sheet.right, 0}, {{0, aqua}, {1, azure}});
  for (const double y : {sheet.top, sheet.bottom}) svg.line({sheet.left, y}, {sheet.right, y}, trim, 1.6);
}

void captionBar(Svg& svg) {
  Box bar = svg.bounds();
  bar.bottom += 12;  // Only the upper corners are round.
  svg.fill(Path::rectangle(bar, 12), deep.faded(0.88));
}

}  // namespace

void addBackdrops(Album& album) {
  album.add("background", backdropSize, home);
  album.add("menuScreen", backdropSize, page);
  album.add("downBar", {380, 74}, captionBar);
}

}  // namespace corvalis::art::shell
