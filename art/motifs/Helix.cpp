#include "motifs/Helix.h"

#include <algorithm>
#include <vector>

#include "biology/CloseUp.h"
#include "motifs/Strand.h"

namespace corvalis::art {
namespace {

double angleOf(const Helix& helix, int strand, double x) {
  return radians(helix.twist(x) - (strand == 0 ? 0 : helix.groove(x)));
}

struct Sample {
  Point at;
  double depth;  ///< From -1 at the back to 1 in front.
};

std::vector<Sample> samplesOf(const Helix& helix, int strand) {
  const int count = static_cast<int>((helix.to - helix.from) / std::max(0.5, helix.thickness / 4)) + 1;
  std::vector<Sample> samples;
  for (int i = 0; i <= count; ++i) {
    const double x = helix.from + (helix.to - helix.from) * i / count;
    samples.push_back({helix.strandAt(strand, x), std::sin(angleOf(helix, strand, x))});
  }
  return samples;
}

/// In steps too fine to see, so that a backbone is a few long strokes with clean edges.
double palenessOf(const Sample& sample) {
  return std::round(std::max(0.0, -sample.depth) * 12) / 24;
}

/// A stretch of backbone that pales as it turns away. It matches `tube` wherever it is not behind.
void backbone(Svg& svg, const std::vector<Sample>& samples, int first, int last, Color color,
              double thickness) {
  const int end = static_cast<int>(samples.size()) - 1;
  const auto pass = [&](int overlap, double width, Point shift, const auto& tint) {
    const int stop = std::min(end, last + overlap);
    for (int i = std::max(0, first - overlap); i < stop;) {
      const double shade = palenessOf(samples[i]);
      Points piece{samples[i].at + shift};
      while (i < stop && palenessOf(samples[i]) == shade) piece.push_back(samples[++i].at + shift);
      svg.stroke(Path::polyline(piece), tint(lighter(color, shade)), width);
    }
  };
  // Each layer runs on further than the one below, to cover its round ends.
  pass(0, thickness, {}, outlineOf);
  pass(2, thickness - 2 * std::min(0.7, thickness / 7), {}, [](Color shade) { return shade; });
  pass(5, thickness * 0.22, {0, -thickness * 0.15}, [](Color shade) { return lighter(shade, 0.38); });
}

void basePairs(Svg& svg, const Helix& helix) {
  const int letters = static_cast<int>(helix.sequence.size());
  const int first = static_cast<int>(std::ceil((helix.from - helix.firstPair) / helix.rise));
  for (int pair = first; helix.firstPair + pair * helix.rise <= helix.to; ++pair) {
    const double x = helix.firstPair + pair * helix.rise;
    const Point a = helix.strandAt(0, x);
    const Point b = helix.strandAt(1, x);
    if (distance(a, b) < helix.thickness * 1.3) continue;
    const Base letter = baseOf(helix.sequence[(pair % letters + letters) % letters]);
    const BaseShape shape{.width = helix.pairWidth, .length = distance(a, b) / 2, .letterSize = 0};
    base(svg, letter, a, bearing(a, b), shape);
    base(svg, partnerOf(letter), b, bearing(b, a), shape);
  }
}

}  // namespace

Profile turnEvery(double length, double crest) {
  return [=](double x) { return 360 * (x - crest) / length; };
}

Point Helix::strandAt(int strand, double x) const {
  return bend({x, -radius(x) * std::cos(angleOf(*this, strand, x))});
}

void helix(Svg& svg, const Helix& helix) {
  struct Side {
    std::vector<Sample> samples;
    Color color;
  };
  const std::vector<Side> sides{{samplesOf(helix, 0), helix.first}, {samplesOf(helix, 1), helix.second}};
  const int last = static_cast<int>(sides[0].samples.size()) - 1;
  if (helix.rise > 0) basePairs(svg, helix);
  for (const auto& [samples, color] : sides) backbone(svg, samples, 0, last, color, helix.thickness);
  for (const auto& [samples, color] : sides) {
    for (int i = 0; i < last; ++i) {
      const int start = i;
      while (i < last && samples[i].depth > -0.35) ++i;
      if (i > start) backbone(svg, samples, start, i, color, helix.thickness);
    }
  }
}

void singleStrand(Svg& svg, const Helix& helix, int strand) {
  const std::vector<Sample> samples = samplesOf(helix, strand);
  const Color color = strand == 0 ? helix.first : helix.second;
  const int last = static_cast<int>(samples.size()) - 1;
  backbone(svg, samples, 0, last, color, helix.thickness);
}

Helix parentHelix() {
  return {.from = -295, .to = 295, .rise = closeUp::helixRise, .sequence = closeUp::helixSequence};
}

Helix originHelix() {
  Helix dna = parentHelix();
  // Over the origin the helix winds a little slower, so that its six pairs there lie on one half turn with
  // the first strand on top, as the close-up of them shows them: the middle one where the strands lie
  // farthest apart, with the first strand above, and none turned edge on.
  constexpr double turn = 126;
  constexpr double middle = closeUp::originHelixX;
  constexpr double slower = 68;  // Degrees lost across the stretch.
  constexpr double stretch = 115;
  const auto lost = [=](double x) { return slower * ease(x, middle - stretch / 2, middle + stretch / 2); };
  dna.twist = [=](double x) { return 360 * (x - middle) / turn - (lost(x) - lost(middle)) - 20; };
  return dna;
}

}  // namespace corvalis::art
