#include "motifs/TranscriptionBubble.h"

#include <algorithm>

#include "motifs/Enzyme.h"
#include "motifs/Strand.h"

namespace corvalis::art::bubble {
namespace {

Base letterAt(std::string_view repeat, int index) {
  const int length = static_cast<int>(repeat.size());
  return baseOf(repeat[(index % length + length) % length]);
}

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

constexpr double closingLength = 74;

Helix closingStrands(const Opening& opening) {
  const Helix& closed = opening.closed;
  const double bend = opening.firstBase + 9;
  const double rejoin = opening.rejoin;
  const auto shut = [=](double x) { return ease(x, bend, bend + closingLength); };
  const double flat = 360 * std::round(closed.twist(bend + closingLength / 4) / 360);
  Helix strands = closed;
  strands.from = opening.from;
  strands.rise = 0;
  strands.radius = [=](double x) { return std::lerp(radius, closed.radius(x), shut(x)); };
  strands.groove = [=](double x) { return std::lerp(180.0, closed.groove(x), shut(x)); };
  strands.twist = [=](double x) { return std::lerp(flat, closed.twist(x), ease(x, bend + 10, rejoin - 20)); };
  return strands;
}

Helix partingStrands() {
  return {.from = -45,
          .to = exitX + pitch,
          .radius = [](double x) { return std::lerp(18.0, radius, ease(x, -12, exitX - 2)); },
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

std::string transcript(int count) {
  std::string read;
  for (int i = 0; i < count; ++i) read += letterOf(letterAt(templateRepeat, i));
  return partnersOf(read, NucleicAcid::RNA);
}

std::string transcriptFromLeft(int count) {
  const std::string letters = transcript(count);
  return {letters.rbegin(), letters.rend()};
}

void openStrands(Svg& svg, const Opening& opening) {
  const Helix& closed = opening.closed;
  const Helix strands = closingStrands(opening);
  svg.fill(Path::rectangle({opening.from, -radius, closed.to, radius}), white);
  for (int i = -2; opening.firstBase - i * pitch > opening.from; ++i) {
    const double letterSize = i < -1 ? 0 : opening.letterSize;
    const BaseShape shape = i < -1 ? BaseShape{8.5, 20, letterSize} : BaseShape{.letterSize = letterSize};
    facingBases(svg, strands, opening.firstBase - i * pitch, letterAt(templateRepeat, i), shape);
  }
  const double firstPaired = opening.firstBase + 2.6 * pitch;
  for (int pair = static_cast<int>(std::ceil(firstPaired / closed.rise)); pair * closed.rise < closed.to;
       ++pair) {
    facingBases(svg, strands, pair * closed.rise, letterAt(closed.sequence, pair), {closed.pairWidth, 30, 0});
  }
  helix(svg, strands);
}

void polymerase(Svg& svg, double letterSize) {
  const Box box{-74, -80, exitX + pitch / 2, 80};
  const Helix strands = partingStrands();
  const Path outline = Path::blob(transformed(
      rnaPolymerase.outline, Transform::placing(box.center(), 0, box.width() / 2 - 1, box.height() / 2 - 1)));
  svg.fill(Path::rectangle({0, -radius - 4, box.right, radius + 4}), white);
  enzyme(svg, rnaPolymerase, box, 0);
  svg.clipped(outline, [&] {
    svg.fill(chamber(), svg.linear({-40, 0}, {box.right, 0},
                                   {{0, darker(rnaPolymerase.color, 0.12)},
                                    {0.45, lighter(rnaPolymerase.color, 0.35)},
                                    {1, lighter(rnaPolymerase.color, 0.6)}}));
  });
  svg.clipped(chamber(), [&] {
    svg.clipped(Path::rectangle({box.left, box.top, box.right + 1, box.bottom}), [&] {
      for (int i = 0; i < 5; ++i) {
        facingBases(svg, strands, exitX - i * pitch, letterAt(templateRepeat, i + 2),
                    {.letterSize = letterSize});
      }
      helix(svg, strands);
    });
  });
  svg.clipped(outline, [&] { svg.stroke(chamber(), outlineOf(rnaPolymerase.color), 1); });
  if (letterSize > 0) svg.text({-28, -47}, rnaPolymerase.name, {.size = letterSize + 1});
}

}  // namespace corvalis::art::bubble
