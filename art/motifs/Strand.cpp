/*
 * Draws bases whose ends interlock, and the straight backbone that bears them. Each base is
 * outlined along the x axis and then turned into place, while its letter is set outside that turn
 * and so stays upright. A strand lays its backbone last, over the roots of its bases. The break
 * marks cover what lies beneath, so they come after the backbone.
 */
#include "motifs/Strand.h"

#include <algorithm>

#include "motifs/Body.h"

namespace corvalis::art {
namespace {

double jointDepth(const BaseShape& shape) {
  return std::min({shape.width * 0.4, shape.length * 0.35, shape.deepestJoint});
}

/// The outline of a base that grows from the origin to the right.
Path outlineOf(Base which, const BaseShape& shape) {
  const double half = shape.width / 2;
  // Half the depth falls on either side of `length`: at depth 4.6 and length 22, a purine's tip
  // lies at 24.3 and its partner's notch at 19.7, together two lengths.
  const double reach = (isPurine(which) ? 1 : -1) * jointDepth(shape) / 2;
  const double shoulder = shape.length - reach;
  Path path;
  path.moveTo({0, -half}).lineTo({shoulder, -half});
  if (which == Base::G || which == Base::C) {
    // A cubic goes three quarters of the way to its control points, so 8/3 brings its middle to
    // `length + reach`, level with a pointed tip.
    const double bulge = shoulder + reach * 8 / 3;
    path.cubicTo({bulge, -half * 0.8}, {bulge, half * 0.8}, {shoulder, half});
  } else {
    path.lineTo({shape.length + reach, 0}).lineTo({shoulder, half});
  }
  return path.lineTo({0, half}).close();
}

}  // namespace

void base(Svg& svg, Base which, Point root, double pointing, const BaseShape& shape) {
  svg.noteBase(letterOf(which), root, root + polar(shape.length, pointing), shape.width);
  const Color color = colorOf(which);
  // In the base's own turned frame, so the sign flips to keep the light on the left for both up
  // and down.
  const Point towardsLight = polar(shape.width / 2, std::sin(radians(pointing)) > 0 ? 90 : -90);
  svg.placed(Transform::placing(root, pointing), [&] {
    const Paint sheen =
        svg.linear(towardsLight, towardsLight * -1, {{0, lighter(color, 0.28)}, {0.55, color}});
    svg.draw(outlineOf(which, shape),
             {.fill = sheen, .stroke = outlineOf(color), .width = std::min(0.9, shape.width / 16)});
  });
  if (shape.letterSize == 0) return;
  const double along = shape.length * 0.54 - (isPurine(which) ? 0 : jointDepth(shape) * 0.12);
  svg.text(root + polar(along, pointing), std::string(1, letterOf(which)), {.size = shape.letterSize});
}

void bases(Svg& svg, const Strand& strand) {
  Point root = strand.first;
  for (const char letter : strand.sequence) {
    if (letter != ' ') base(svg, baseOf(letter), root, strand.pointing, strand.shape);
    // A blank moves on too, which makes its gap.
    root.x += strand.pitch;
  }
}

void strand(Svg& svg, const Strand& strand) {
  bases(svg, strand);
  const double span = strand.pitch * static_cast<double>(strand.sequence.size() - 1);
  tube(svg,
       Path::polyline(
           {strand.first - Point{strand.overhang, 0}, strand.first + Point{span + strand.overhang, 0}}),
       strand.color, strand.thickness);
}

void breakStrokes(Svg& svg, Point middle, double size) {
  for (const double aside : {-2.2, 2.2}) {
    const Point stroke = middle + Point{aside * size, 0};
    const Point down{-2.4 * size, 6 * size};
    // The wider white line leaves a rim of 1.1 on each side of the navy at size 1.
    svg.line(stroke + down, stroke - down, white, 3.4 * size);
    svg.line(stroke + down, stroke - down, navy, 1.2 * size);
  }
}

void restLeftOut(Svg& svg, Point middle, Color color, double thickness) {
  // Overlaps the backbone by 0.8 at each edge, so that no sliver of it remains.
  svg.fill(Path::rectangle(Box::around(middle, {12, thickness + 1.6}), 1), white);
  for (const double aside : {-4.0, 0.0, 4.0}) svg.fill(Path::circle(middle + Point{aside, 0}, 1.5), color);
}

}  // namespace corvalis::art
