// The stopwatch that times a break. The app writes its green digits on the display.
#include "motifs/Body.h"
#include "shell/Night.h"
#include "shell/Shell.h"

namespace corvalis::art::shell {
namespace {

constexpr Point dialCenter{2, 20};
constexpr Color steel = Color::hex(0xB4C4DC);

/// A knob on top of the case.
void knob(Svg& svg, double halfWidth, double top) {
  // The stem runs down to -50, inside the case of radius 56, which is drawn later and covers its
  // foot.
  body(svg, Path::rectangle({-halfWidth / 2, top + 4, halfWidth / 2, -50}), steel);
  body(svg, Path::rectangle({-halfWidth, top, halfWidth, top + 9}, 2.5), teal);
  // Ribs stand 3 apart and clear of both ends: a half width of 10.5 gives six, from -7.5 to 7.5,
  // and 7.5 gives four.
  for (double x = 3 - halfWidth; x < halfWidth - 2; x += 3)
    svg.line({x, top + 2}, {x, top + 7}, white.faded(0.35), 0.7);
}

/// A resting nerve cell: dendrites, body, sheathed axon and terminals.
void neuron(Svg& svg) {
  constexpr Color cell = Color::hex(0xB48BE0);
  svg.stroke(
      Path("M-12 0H15M15 0 20-4M15 0 21 0M15 0 19 4M-12 0-18-5-22-4M-18-5-18-8M-12 0-19 3-23 2M-19 3-20 6"
           "M-12 0-10-7-7-9M-10-7-12-10M-12 0-10 6-7 7"),
      outlineOf(cell), 1);
  body(svg, Path("M-5 0Q-10 1-10.5 5-13 2-17.5 2.5-14.5-1-16.5-4-13-3-10.5-6-10-1-5 0Z"), cell, 0.6);
  svg.fill(Path::circle({-12, -0.5}, 1.5), navy);
  // Segments 5.2 wide stand 6 apart, so the axon shows in gaps of 0.8.
  for (const double x : {-1.0, 5.0, 11.0})
    body(svg, Path::rectangle(Box::around({x, 0}, {5.2, 3.6}), 1.8), aqua, 0.5);
}

void dial(Svg& svg) {
  svg.draw(Path::circle({}, 48),
           {.fill = svg.radial({3, 4}, 52, {{0.8, white}, {1, steel}}), .stroke = outlineOf(teal)});
  for (int second = 0; second < 60; ++second) {
    // Every fifth mark is longer and darker: 60 marks at 6 degrees each, 12 of them major.
    const bool isMajor = second % 5 == 0;
    svg.line(polar(isMajor ? 41 : 43, second * 6), polar(45.5, second * 6), isMajor ? navy : haze,
             isMajor ? 1.4 : 0.7);
  }
  svg.placed({1, -25}, 1, [&] { neuron(svg); });
  svg.draw(Path::rectangle(Box::around({}, {72, 29}), 6),
           {.fill = darker(deep, 0.4), .stroke = haze, .width = 1.2});
  svg.text({0, 25}, "min : sec", {.size = 9, .color = navy});
}

void stopwatch(Svg& svg) {
  // From here on the origin is the dial's centre, which lets the side knobs lean by turning about
  // it.
  svg.placed(dialCenter, 1, [&] {
    tube(svg, Path::circle({0, -78}, 14), steel, 4.5);
    knob(svg, 10.5, -73);
    for (const double lean : {-42, 42})
      svg.placed(Transform::placing({}, lean), [&] { knob(svg, 7.5, -68); });
    // The case covers the feet of the knobs, and the dial then covers all but its outer 8 units,
    // so this order must stay.
    body(svg, Path::circle({}, 56), teal, 1.1);
    svg.stroke(Path::polyline(sample(195, 255, 20, [](double angle) { return polar(52, angle); })),
               white.faded(0.5), 2);
    dial(svg);
  });
}

}  // namespace

void addStopwatch(Album& album) {
  album.add("timerBlank", {120, 160}, stopwatch);
}

}  // namespace corvalis::art::shell
