/*
 * Draws captions, pointers and controls straight into an `Svg`, with no state kept between calls.
 * The label given a centre measures its words and hands a box to the other label. Both strand-end
 * pointers are built on `arrow` and laid about the point 0, 0, so the caller has to place them.
 */
#include "motifs/Label.h"

namespace corvalis::art {
namespace {

// Leaves room for a rim, which straddles its path: a card's path is 1 in and its stroke 1.1 wide,
// so the ink stops 0.45 inside the box.
Box inset(const Box& box, double by) {
  return {box.left + by, box.top + by, box.right - by, box.bottom - by};
}

}  // namespace

void wayToEnd(Svg& svg, std::string_view end, double outward) {
  svg.text({-outward * 8, 0}, end, {.size = 10.5, .halo = white});
  arrow(svg, {{-outward * 1.5, 0.6}, {outward * 15, 0.6}}, ink, 1.5);
}

void towardEnd(Svg& svg, std::string_view end, double outward) {
  arrow(svg, {{-outward * 10, 0.6}, {outward * 5.5, 0.6}}, ink, 1.2);
  svg.text({outward * 12, 0}, end, {.size = 10.5, .halo = white});
}

void label(Svg& svg, const Box& box, std::string_view words, double size) {
  svg.draw(Path::rectangle(inset(box, 0.6), size), {.fill = mist, .stroke = haze, .width = 0.8});
  svg.text(box.center(), words, {.size = size, .color = navy});
}

void label(Svg& svg, Point center, std::string_view words, double size) {
  label(svg, Box::around(center, {widthOf(words, {.size = size}) + size * 1.5, size * 1.8}), words, size);
}

void leader(Svg& svg, Point from, Point to) {
  svg.line(from, to, navy, 0.9);
  svg.draw(Path::circle(to, 1.8), {.fill = navy, .stroke = white, .width = 0.6});
}

void bracket(Svg& svg, Point from, Point to, double depth) {
  const Point end = polar(depth, bearing(from, to) + 90);
  svg.stroke(Path::polyline({from + end, from, to, to + end}), navy, 1.1);
}

void arrow(Svg& svg, const Points& course, Color color, double width) {
  const double headLength = 3 + 2.2 * width;
  const Point tip = course.back();
  // Cut back below to end inside the head, not poke out at the tip: at width 2 the head reaches
  // back about 7.5 and the shaft stops about 6.3 short. Two points stay, however short the course.
  Points shaft = spacedAlong(course, 0.5);
  while (shaft.size() > 2 && distance(shaft.back(), tip) < headLength * 0.85) shaft.pop_back();
  // Measured to the trimmed shaft's end, so that the head lines up with a curved shaft.
  const double back = bearing(tip, shaft.back());
  svg.stroke(Path::polyline(shaft), color, width);
  svg.fill(Path::roundedPolygon(
               {tip, tip + polar(headLength * 1.15, back - 28), tip + polar(headLength * 1.15, back + 28)},
               width / 2),
           color);
}

void card(Svg& svg, const Box& box, Color color) {
  svg.draw(Path::rectangle(inset(box, 1), 12), {.fill = color, .stroke = haze, .width = 1.1});
}

void button(Svg& svg, const Box& box, Look look, double cornerRadius, Color color) {
  const Color face = look == Look::Pressed ? darker(color, 0.35) : color;
  svg.fill(Path::rectangle(inset(box, 0.5), cornerRadius),
           svg.linear({0, box.top}, {0, box.bottom}, {{0, lighter(face, 0.05)}, {1, darker(face, 0.14)}}));
}

}  // namespace corvalis::art
