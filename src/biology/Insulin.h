// Insulin: its two chains, where their beads lie in the pictures, and the model mRNA of the A chain.
#pragma once

#include <array>
#include <string_view>

#include "biology/AminoAcid.h"
#include "platform/Geometry.h"

namespace corvalis::insulin {

/// From A1 and B1, in one-letter codes.
inline constexpr std::string_view chainA = "GIVEQCCTSICSLYQLENYCN";
inline constexpr std::string_view chainB = "FVNQHLCGSHLVEALYLVCGERGFFYTPKT";

struct Bead {
  AminoAcid acid;
  Point at;
};

/// The folded A chain at full size, from A1 to A21: the order in which the ribosome builds it, from the
/// amino end.
inline constexpr std::array<Bead, 21> foldedChainA = [] {
  constexpr std::array<Point, 21> places{{
      {67, 47},   {78, 67},   {89, 87},   {104, 103}, {119, 119}, {137, 132}, {153, 148},
      {170, 162}, {190, 174}, {210, 168}, {226, 152}, {244, 138}, {266, 136}, {284, 149},
      {304, 161}, {322, 173}, {339, 188}, {356, 203}, {375, 214}, {394, 226}, {414, 215},
  }};
  static_assert(places.size() == chainA.size());
  std::array<Bead, 21> beads{};
  for (std::size_t i = 0; i < beads.size(); ++i) beads[i] = {aminoAcidOf(chainA[i]), places[i]};
  return beads;
}();

/// The overview shows the whole protein: the full-size layout, scaled and then moved to this origin.
inline constexpr Point overviewOrigin{78, 8};
inline constexpr double overviewScale = 0.7;

/// Where the B chain's beads lie on the screen in the overview, from B30 to B1.
inline constexpr std::array<Point, 30> overviewChainB{{
    {360, 84},  {371, 94},  {382, 105}, {391, 119}, {398, 133}, {402, 148}, {403, 164}, {397, 179},
    {391, 194}, {380, 205}, {367, 215}, {353, 223}, {338, 228}, {323, 231}, {307, 232}, {291, 229},
    {276, 225}, {262, 217}, {248, 209}, {236, 199}, {223, 191}, {210, 181}, {197, 172}, {185, 163},
    {173, 152}, {161, 142}, {149, 131}, {138, 121}, {128, 109}, {118, 97},
}};

/// The bases of the model mRNA between its cap and its start codon.
inline constexpr std::string_view leader = "CGCCACC";

/// The model mRNA: the start codon, the human gene's own codon for each bead of `foldedChainA`, and its stop
/// codon. No later codon repeats the second, third or fourth, so a wrong tRNA never carries the anticodon
/// that is asked for.
inline constexpr std::array<std::string_view, 23> codons{
    "AUG", "GGC", "AUU", "GUG", "GAA", "CAA", "UGC", "UGU", "ACC", "AGC", "AUC", "UGC",
    "UCC", "CUC", "UAC", "CAG", "CUG", "GAG", "AAC", "UAC", "UGC", "AAC", "UAG"};

/// What follows the stop codon in the human mRNA, up to its tail.
inline constexpr std::string_view afterStopCodon =
    "ACGCAGCCCGCAGGCAGCCCCACACCCGCCGCCUCCUGCACCGAGAGAGAUGGAAUAAAGCCCUUGAACCAGC";

}  // namespace corvalis::insulin
