/*
 * Turns shapes into marks for the canvas, in each shape's own units, with the placement passed
 * along. An image becomes one cropped picture, a rectangle a fill and up to four strips of stroke,
 * a circle one ellipse. A mask narrows an image's bounds, and with them both what is painted and
 * what takes touches.
 */
#include "engine/Shapes.h"

#include <cmath>

namespace corvalis {

Box Image::bounds() const {
  const Box whole = Shape::bounds();
  // At width 100 the whole runs from -50 to 50. With maskX 20 and maskWidth 40 the window runs
  // from 0 to 40, and that part is left.
  return std::isinf(maskWidth) ? whole
                               : whole.intersection(Box::around({maskX, 0}, {maskWidth, size.height}));
}

void Image::paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const {
  const Box shown = bounds();
  if (shown.isEmpty()) return;
  const Box part = source();
  // Turns an offset from the centre into a share of the file. At width 100, with the whole file as
  // source, offset 0 gives 0.5 and 40 gives 0.9.
  const auto across = [&](double offset) { return part.left + part.width() * (offset / size.width + 0.5); };
  marks.push_back({.kind = Mark::Kind::Picture,
                   .transform = placement,
                   .box = shown,
                   .color = tint.faded(opacity),
                   .content = path,
                   .crop = {across(shown.left), part.top, across(shown.right), part.bottom}});
}

void Rectangle::paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const {
  const auto cover = [&](const Box& box, Color color) {
    if (color.alpha == 0 || box.isEmpty()) return;
    marks.push_back(
        {.kind = Mark::Kind::Rectangle, .transform = placement, .box = box, .color = color.faded(opacity)});
  };
  const Box outer = Box::around({}, {size.width + strokeWidth, size.height + strokeWidth});
  const Box inner = Box::around({}, {size.width - strokeWidth, size.height - strokeWidth});
  // No room is left for the fill: a size of 10 by 4 with a stroke of 6 makes inner 4 by -2, so the
  // stroke covers all 16 by 10.
  if (inner.isEmpty()) return cover(outer, stroke);
  cover(inner, fill);
  // The top and bottom strips take the corners and the side strips fit between them, so a
  // translucent stroke is not painted twice anywhere.
  cover({outer.left, outer.top, outer.right, inner.top}, stroke);
  cover({outer.left, inner.bottom, outer.right, outer.bottom}, stroke);
  cover({outer.left, inner.top, inner.left, inner.bottom}, stroke);
  cover({inner.right, inner.top, outer.right, inner.bottom}, stroke);
}

void Circle::paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const {
  marks.push_back(
      {.kind = Mark::Kind::Ellipse, .transform = placement, .box = bounds(), .color = fill.faded(opacity)});
}

}  // namespace corvalis
