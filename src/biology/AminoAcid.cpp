/*
 * Looks up the names of amino acids and translates codons, using two constant tables. Both tables
 * use one-letter codes, which are also the values of AminoAcid, so a letter converts to an acid by
 * a cast.
 */
#include "biology/AminoAcid.h"

#include <algorithm>
#include <array>

namespace corvalis {
namespace {

struct Names {
  char code;
  std::string_view symbol;
  std::string_view name;
};

constexpr std::array<Names, 20> names{{
    {'A', "Ala", "alanine"},       {'R', "Arg", "arginine"},      {'N', "Asn", "asparagine"},
    {'D', "Asp", "aspartic acid"}, {'C', "Cys", "cysteine"},      {'Q', "Gln", "glutamine"},
    {'E', "Glu", "glutamic acid"}, {'G', "Gly", "glycine"},       {'H', "His", "histidine"},
    {'I', "Ile", "isoleucine"},    {'L', "Leu", "leucine"},       {'K', "Lys", "lysine"},
    {'M', "Met", "methionine"},    {'F', "Phe", "phenylalanine"}, {'P', "Pro", "proline"},
    {'S', "Ser", "serine"},        {'T', "Thr", "threonine"},     {'W', "Trp", "tryptophan"},
    {'Y', "Tyr", "tyrosine"},      {'V', "Val", "valine"},
}};

// The result is dereferenced without a test for the end, so acid must be one of the twenty
// enumerators, each of which has a row.
const Names& namesOf(AminoAcid acid) {
  return *std::find_if(names.begin(), names.end(),
                       [acid](const Names& row) { return aminoAcidOf(row.code) == acid; });
}

// The 64 codons from UUU to GGG, each position running through the bases in this order. A star is a stop.
constexpr std::string_view baseOrder = "UCAG";
constexpr std::string_view geneticCode = "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";

}  // namespace

std::string_view symbolOf(AminoAcid acid) {
  return namesOf(acid).symbol;
}

std::string lowerCaseSymbolOf(AminoAcid acid) {
  std::string symbol(symbolOf(acid));
  // Works because every symbol in the table starts with an ASCII capital.
  symbol.front() += 'a' - 'A';
  return symbol;
}

std::string_view nameOf(AminoAcid acid) {
  return namesOf(acid).name;
}

std::optional<AminoAcid> translate(std::string_view codon) {
  std::size_t row = 0;
  // Reads the codon as a three-digit number in base 4, so it must be three letters from baseOrder.
  // AUG has the digits 2, 0 and 3, giving 2 * 16 + 0 * 4 + 3 = 35, where the table holds M.
  for (const char letter : codon) row = row * baseOrder.size() + baseOrder.find(letter);
  const char code = geneticCode.at(row);
  if (code == '*') return std::nullopt;
  return aminoAcidOf(code);
}

}  // namespace corvalis
