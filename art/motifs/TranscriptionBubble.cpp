#include "motifs/TranscriptionBubble.h"

#include <algorithm>

#include "motifs/Enzyme.h"
#include "motifs/Fork.h"

namespace corvalis::art::bubble {
namespace {

/// Where the strands pass from the polymerase's picture to that of the open DNA.
constexpr double handover = exitX - pitch / 2;

/// The bases of both strands at `x`. They pair where the strands are close enough.
void facingBases(Svg& svg, const Helix& strands, double x, Base first, BaseShape shape) {
  const Point a = strands.strandAt(0, x);
  const Point b = strands.strandAt(1, x);
  if (distance(a, b) < strands.thickness * 1.3) return;
  shape.length = std::min(shape.length, distance(a, b) / 2);
  // Cut off along the backbones, so that no corner sticks out where they slope.
  const double left = x - shape.width * 0.6;
  const double right = x + shape.width * 0.6;
  Points inside = sample(left, right, 5, [&](double along) { return strands.strandAt(0, along); });
  for (const Point& point : sample(right, left, 5, [&](double along) { return strands.strandAt(1, along); }))
    inside.push_back(point);
  svg.clipped(Path::polygon(inside), [&] {
    base(svg, first, a, bearing(a, b), shape);
    base(svg, partnerOf(first), b, bearing(b, a), shape);
  });
}

Helix partingStrands() {
  return {.from = -45,
          .to = exitX + pitch,
          .radius = [](double x) { return std::lerp(18.0, radius, ease(x, -14, handover)); },
          .twist = [](double x) { return -140 * (1 - ease(x, -44, 2)); },
          .groove = 180,
          .rise = 0};
}

/// The cut through which the inside of the polymerase is seen.
Path chamber() {
  return Path(
      "M-14-26C0-30 6-38 15-52S32-84 50-88H80V88H50C32 84 24 66 15 52S0 30-14 26C-30 21-30-21-14-26Z");
}

}  // namespace

std::string transcriptFromLeft(int count) {
  std::string letters;
  for (int i = count - 1; i >= 0; --i) letters += letterOf(modelGene::transcriptAt(i));
  return letters;
}

void openStrands(Svg& svg, const Opening& opening) {
  const std::string fromLeft(modelGene::templateRepeat.rbegin(), modelGene::templateRepeat.rend());
  Helix closed = opening.closed;
  closed.from = opening.from;
  if (opening.hidesBeneath) svg.fill(Path::rectangle({closed.from, -radius, closed.to, radius}), white);
  fork(svg, {.closed = closed,
             .upperY = -radius,
             .lowerY = radius,
             .shoulder = opening.neck - 39,
             .neck = opening.neck,
             .sequence = fromLeft,
             .lastBase = opening.firstBase,
             .pitch = pitch,
             .shape = {.letterSize = opening.letterSize}});
}

void polymerase(Svg& svg, double letterSize) {
  const Box box{-74, -80, exitX + pitch / 2, 80};
  const Helix strands = partingStrands();
  const Path outline = Path::blob(transformed(
      rnaPolymerase.outline, Transform::placing(box.center(), 0, box.width() / 2 - 1, box.height() / 2 - 1)));
  svg.fill(Path::rectangle({0, -radius - 4, handover, radius + 4}), white);
  enzyme(svg, rnaPolymerase, box, 0);
  svg.clipped(outline, [&] {
    svg.fill(chamber(), svg.linear({-40, 0}, {box.right, 0},
                                   {{0, darker(rnaPolymerase.color, 0.12)},
                                    {0.45, lighter(rnaPolymerase.color, 0.35)},
                                    {1, lighter(rnaPolymerase.color, 0.6)}}));
  });
  svg.clipped(chamber(), [&] {
    svg.clipped(Path::rectangle({box.left, box.top, handover + 1, box.bottom}), [&] {
      for (int i = 1; i < 5; ++i) {
        facingBases(svg, strands, exitX - i * pitch, modelGene::templateAt(i + 2),
                    {.letterSize = letterSize});
      }
      helix(svg, strands);
    });
  });
  svg.clipped(outline, [&] { svg.stroke(chamber(), outlineOf(rnaPolymerase.color), 1); });
  if (letterSize > 0) svg.text({-28, -47}, rnaPolymerase.name, {.size = letterSize + 1});
}

}  // namespace corvalis::art::bubble
