/*
 * Builds a chromatid from one function that maps a height and a position across to a point on the
 * rod, so that outline, bands, shade and highlight share its pinch, lean and rounded ends. A
 * duplicated chromosome is that rod drawn twice with opposite leans, with a bead over the joint.
 */
#include "motifs/Chromosome.h"

#include <algorithm>

#include "motifs/Body.h"

namespace corvalis::art {

void chromatid(Svg& svg, const Chromosome& chromosome, double splay) {
  const double half = chromosome.length / 2;
  const double radius = chromosome.width / 2;
  const auto yAt = [&](double share) { return -half + share * chromosome.length; };
  const double waist = yAt(chromosome.centromere);
  // `across` runs from -1 on the left edge to 1 on the right.
  const auto surface = [&](double y, double across) {
    // 0 along the rod and 1 at its tips, which rounds them: with `half` 50 and `radius` 10, a `y`
    // of 45 gives 0.5 and a half-width of about 8.66.
    const double intoEnd = std::clamp((std::abs(y) - half + radius) / radius, 0.0, 1.0);
    const double pinch = 1 - 0.45 * std::exp(-std::pow((y - waist) / (radius * 0.6), 2));
    // Zero at the waist and nearly straight far from it, so that the arms curve away without a
    // kink.
    const double lean = splay * (std::hypot(y - waist, radius) - radius);
    return Point{lean + across * radius * pinch * std::sqrt(1 - intoEnd * intoEnd), y};
  };
  const auto stretch = [&](double top, double bottom, double left, double right) {
    // Runs down the right edge and back up the left; the cosine crowds the points near both ends,
    // where the outline curves most.
    return Path::polygon(sample(0, 360, 161, [&](double angle) {
      return surface(top + (bottom - top) * (1 - std::cos(radians(angle))) / 2, angle < 180 ? right : left);
    }));
  };
  const Path outline = stretch(-half, half, -1, 1);
  svg.fill(outline, chromosome.color);
  for (const Band& band : chromosome.bands)
    svg.fill(stretch(yAt(band.from), yAt(band.to), -1, 1), band.color);
  svg.fill(stretch(-half, half, 0.45, 1), ink.faded(0.13));
  svg.fill(stretch(-half + radius * 0.3, half - radius * 0.3, -0.65, -0.2), white.faded(0.28));
  svg.stroke(outline, outlineOf(chromosome.color), std::min(0.9, chromosome.width / 11));
}

void duplicatedChromosome(Svg& svg, const Chromosome& chromosome, double splay) {
  for (const double side : {-1, 1}) {
    svg.placed({side * chromosome.width * 0.3, 0}, 1, [&] { chromatid(svg, chromosome, side * splay); });
  }
  bead(svg, {0, chromosome.length * (chromosome.centromere - 0.5)}, chromosome.width * 0.27,
       darker(chromosome.color, 0.3));
}

std::vector<Band> stainBands(int count, int seed) {
  std::vector<Band> bands;
  for (int i = 0; i < count; ++i) {
    // Each band has a slot of 0.9 / count. While `scatter` stays within 0 to 1, a band ends by
    // 0.35 + 0.6 = 0.95 of its slot, so that neighbours do not overlap.
    const double from = 0.05 + 0.9 * (i + 0.35 * scatter(i, seed)) / count;
    const double length = 0.9 * (0.25 + 0.35 * scatter(i + count, seed)) / count;
    bands.push_back({from, from + length, navy.faded(0.45 + 0.5 * scatter(i + 2 * count, seed))});
  }
  return bands;
}

}  // namespace corvalis::art
