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

/// The folded A chain at full size, in the order in which the animations build it: from A21 to A1.
inline constexpr std::array<Bead, 21> foldedChainA{{
    {AminoAcid::Asn, {414, 215}}, {AminoAcid::Cys, {394, 226}}, {AminoAcid::Tyr, {375, 214}},
    {AminoAcid::Asn, {356, 203}}, {AminoAcid::Glu, {339, 188}}, {AminoAcid::Leu, {322, 173}},
    {AminoAcid::Gln, {304, 161}}, {AminoAcid::Tyr, {284, 149}}, {AminoAcid::Leu, {266, 136}},
    {AminoAcid::Ser, {244, 138}}, {AminoAcid::Cys, {226, 152}}, {AminoAcid::Ile, {210, 168}},
    {AminoAcid::Ser, {190, 174}}, {AminoAcid::Thr, {170, 162}}, {AminoAcid::Cys, {153, 148}},
    {AminoAcid::Cys, {137, 132}}, {AminoAcid::Gln, {119, 119}}, {AminoAcid::Glu, {104, 103}},
    {AminoAcid::Val, {89, 87}},   {AminoAcid::Ile, {78, 67}},   {AminoAcid::Gly, {67, 47}},
}};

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

/// The model mRNA: the start codon, one codon for each bead of `foldedChainA`, and a stop codon. No later
/// codon repeats the second, third or fourth, so a wrong tRNA never carries the anticodon that is asked for.
inline constexpr std::array<std::string_view, 23> codons{
    "AUG", "AAC", "UGC", "UAC", "AAU", "GAG", "CUG", "CAG", "UAU", "CUC", "UCC", "UGU",
    "AUC", "AGC", "ACC", "UGU", "UGU", "CAA", "GAA", "GUG", "AUU", "GGC", "UAG"};

}  // namespace corvalis::insulin
