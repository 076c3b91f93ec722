/*
 * Makes flat paths look solid by layering darker and lighter shapes over a base colour. `bead`
 * builds on `body`, while `protein` lays down its own fill, clips its surface details to the shape
 * and strokes the outline last, so that they cannot cover it. `tube` needs only three strokes
 * along one course.
 */
#include "motifs/Body.h"

#include <algorithm>

namespace corvalis::art {
namespace {

Box boundsOf(const Points& points) {
  // Grown from the first point and not from the origin, which may lie outside the outline;
  // `points` must not be empty.
  Box box = Box::around(points.front(), {});
  for (const Point& p : points) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
  }
  return box;
}

/// Low mounds, as folded domains make them.
void mounds(Svg& svg, const Box& box, Color color) {
  // Follows the box's area, so that large and small proteins of like proportions get about as many
  // mounds: a 36 by 36 box gives 10, hence 6 rows of 5.
  const double spacing = std::sqrt(box.width() * box.height()) / 3.6;
  int index = 0;
  for (int row = 0; row * spacing * 0.85 < box.height() + spacing; ++row) {
    for (int column = 0; column * spacing < box.width() + spacing; ++column, ++index) {
      const Point at{box.left + spacing * (column + (row % 2) * 0.5 + scatter(index, 1) * 0.5 - 0.25),
                     box.top + spacing * (row * 0.85 + scatter(index, 2) * 0.4 - 0.2)};
      const double radius = spacing * (0.55 + 0.25 * scatter(index, 3));
      const Point shade = at + Point{0.2, 0.26} * radius;
      const Point light = at - Point{0.2, 0.26} * radius;
      const Color dark = darker(color, 0.5);
      svg.fill(Path::circle(shade, radius),
               svg.radial(shade, radius, {{0.3, dark.faded(0.11)}, {1, dark.faded(0)}}));
      svg.fill(Path::circle(light, radius),
               svg.radial(light, radius * 0.8, {{0, white.faded(0.26)}, {1, white.faded(0)}}));
    }
  }
}

}  // namespace

void body(Svg& svg, const Path& outline, Color color, double outlineWidth) {
  svg.draw(outline, {.fill = svg.lit(color), .stroke = outlineOf(color), .width = outlineWidth});
}

void bead(Svg& svg, Point center, double radius, Color color) {
  body(svg, Path::circle(center, radius), color, std::min(0.9, radius / 7));
  svg.fill(Path::ellipse(center - Point{0.38, 0.56} * radius, radius * 0.27, radius * 0.15, -32),
           white.faded(0.55));
}

void protein(Svg& svg, const Points& outline, Color color) {
  const Path shape = Path::blob(outline);
  const Box box = boundsOf(outline);
  const double size = std::min(box.width(), box.height());
  svg.fill(shape, svg.lit(color));
  svg.clipped(shape, [&] {
    mounds(svg, box, color);
    // Shifted up and left by about half the stroke's width, so that the clip cuts it away at the
    // upper left and leaves a shaded rim at the lower right.
    svg.placed(Point{-0.02, -0.03} * size, 1,
               [&] { svg.stroke(shape, darker(color, 0.5).faded(0.13), size * 0.07); });
    const Point glint = box.center() - Point{box.width() * 0.17, box.height() * 0.25};
    svg.fill(Path::ellipse(glint, size * 0.11, size * 0.055, -38), white.faded(0.42));
  });
  svg.stroke(shape, outlineOf(color), 1);
}

void tube(Svg& svg, const Path& course, Color color, double thickness) {
  // What shows of the outline on each side of the narrower colour stroke: 0.7 for a thickness of
  // 10, 0.4 for one of 2.8.
  const double rim = std::min(0.7, thickness / 7);
  svg.stroke(course, outlineOf(color), thickness);
  svg.stroke(course, color, thickness - 2 * rim);
  svg.placed({0, -thickness * 0.15}, 1, [&] { svg.stroke(course, lighter(color, 0.38), thickness * 0.22); });
}

}  // namespace corvalis::art
