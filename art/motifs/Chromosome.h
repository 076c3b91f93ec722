// Condensed chromosomes, upright about the origin with the short arm on top.
#pragma once

#include <vector>

#include "kit/Svg.h"

namespace corvalis::art {

inline constexpr Color chromosomeColor = Color::hex(0x7F9BD1);

/// A stripe across a chromosome, between two shares of its length from the top.
struct Band {
  double from;
  double to;
  Color color = navy;
};

struct Chromosome {
  double length = 100;
  double width = 20;        ///< Of one chromatid.
  double centromere = 0.4;  ///< As a share of the length from the top.
  Color color = chromosomeColor;
  std::vector<Band> bands{};
};

/// A single rod. With a `splay` its arms lean that many units to the right for each unit from the centromere.
void chromatid(Svg& svg, const Chromosome& chromosome, double splay = 0);

/// Two sister chromatids joined at the centromere.
void duplicatedChromosome(Svg& svg, const Chromosome& chromosome, double splay = 0.3);

/// A believable pattern of `count` stain bands, the same for the same `seed`.
[[nodiscard]] std::vector<Band> stainBands(int count, int seed);

}  // namespace corvalis::art
