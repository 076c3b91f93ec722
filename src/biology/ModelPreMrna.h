// The model pre-mRNA that the lesson and the exercise splice: four exons with an intron between each two.
// Spliced, its exons are the first bases of the mRNA that leaves the nucleus and that the ribosome reads.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "biology/Insulin.h"
#include "biology/ModelMrna.h"

namespace corvalis::modelPreMrna {

/// The exons, spliced, 5' to 3': the model mRNA from its cap, through the start codon into the next codons.
inline constexpr std::string_view splicedExons = "CGCCACCAUGGGCAUUG";
/// From the 5' end: a short exon beside the cap, then three of five bases.
inline constexpr std::array<std::size_t, 4> exonLengths{2, 5, 5, 5};
/// Every intron, read 5' to 3', starts with GU and ends with AG, where the spliceosome cuts. An intron is far
/// longer than the exons beside it, so the row draws only its ends: these bases, with a break after the
/// first `intronBreakAfter` where the rest runs on, not drawn. They spell no start codon either way round,
/// alone or with the exons beside them: the row is drawn from its 3' end, so the screen reads it backwards,
/// and only the exons' own AUG may show.
inline constexpr std::string_view intron = "GUUAG";
inline constexpr std::size_t intronBreakAfter = 3;
/// How far apart the bases of the row lie, in its pictures' units. The break in an intron takes the room of
/// one base.
inline constexpr double rowPitch = 10.9;

static_assert([] {
  std::size_t total = 0;
  for (const std::size_t length : exonLengths) total += length;
  if (total != splicedExons.size() || !splicedExons.starts_with(insulin::leader)) return false;
  // After the leader, codon by codon, as far as the exons reach.
  for (std::size_t at = insulin::leader.size(), codon = 0; at < splicedExons.size(); at += 3, ++codon) {
    const std::string_view bases = splicedExons.substr(at, 3);
    if (!insulin::codons.at(codon).starts_with(bases)) return false;
  }
  return intron.starts_with("GU") && intron.ends_with("AG");
}());

/// Exon `number`, counted from 1 at the 5' end, read 5' to 3'.
[[nodiscard]] constexpr std::string_view exon(int number) {
  std::size_t from = 0;
  for (int before = 1; before < number; ++before)
    from += exonLengths.at(static_cast<std::size_t>(before - 1));
  return splicedExons.substr(from, exonLengths.at(static_cast<std::size_t>(number - 1)));
}

/// The whole model pre-mRNA, 5' to 3': exon, intron, exon, intron, exon, intron, exon.
inline constexpr std::size_t preMrnaLength = splicedExons.size() + (exonLengths.size() - 1) * intron.size();
[[nodiscard]] constexpr std::array<char, preMrnaLength> preMrnaBases() {
  std::array<char, preMrnaLength> bases{};
  std::size_t at = 0;
  for (int number = 1; number <= static_cast<int>(exonLengths.size()); ++number) {
    if (number > 1) {
      for (const char base : intron) bases.at(at++) = base;
    }
    for (const char base : exon(number)) bases.at(at++) = base;
  }
  return bases;
}
[[nodiscard]] inline std::string preMrna() {
  const auto bases = preMrnaBases();
  return {bases.begin(), bases.end()};
}

// The only start codon in the row is the exons' own: none in an intron, none across its ends, and none in
// the row read backwards, as the screen shows it from its 3' end.
static_assert([] {
  const auto bases = preMrnaBases();
  const auto startCodonsAt = [&](bool backwards) {
    std::size_t count = 0;
    for (std::size_t at = 0; at + 3 <= bases.size(); ++at) {
      const auto base = [&](std::size_t i) {
        return backwards ? bases.at(bases.size() - 1 - at - i) : bases.at(at + i);
      };
      if (base(0) == 'A' && base(1) == 'U' && base(2) == 'G') ++count;
    }
    return count;
  };
  return startCodonsAt(false) == 1 && startCodonsAt(true) == 0 &&
         splicedExons.find("AUG") == insulin::leader.size();
}());

/// The model mRNA from its cap, as far as `count` bases: the spliced exons and the codons after them.
[[nodiscard]] inline std::string matureMrna(std::size_t count) {
  std::string bases{insulin::leader};
  for (const std::string_view codon : insulin::codons) bases += codon;
  return bases.substr(0, count);
}

/// The strand onto which the ribosome comes once the mRNA has left the nucleus, in its picture's units, from
/// its middle: the ribosome is drawn at half its size, so a codon is half as wide as in translation.
inline constexpr double exportedPitch = insulin::codonShift / 6;
inline constexpr double exportedFirstBase = -126;
/// How many of its codons, from the start codon on, are drawn before the strand breaks off to its tail.
inline constexpr std::size_t exportedCodons = 8;
/// The middle of the start codon, which follows the leader.
inline constexpr double exportedStartCodonX =
    exportedFirstBase + exportedPitch * static_cast<double>(insulin::leader.size() + 1);

}  // namespace corvalis::modelPreMrna
