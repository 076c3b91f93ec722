// The twenty standard amino acids and the genetic code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvalis {

/// Each value is the one-letter code, so a chain can be written as a string.
enum class AminoAcid : char {
  // clang-format off
  Ala = 'A', Arg = 'R', Asn = 'N', Asp = 'D', Cys = 'C', Gln = 'Q', Glu = 'E', Gly = 'G', His = 'H', Ile = 'I',
  Leu = 'L', Lys = 'K', Met = 'M', Phe = 'F', Pro = 'P', Ser = 'S', Thr = 'T', Trp = 'W', Tyr = 'Y', Val = 'V',
  // clang-format on
};

[[nodiscard]] constexpr AminoAcid aminoAcidOf(char code) {
  return static_cast<AminoAcid>(code);
}

/// "Met".
[[nodiscard]] std::string_view symbolOf(AminoAcid acid);

/// "met", as it stands in the names of pictures.
[[nodiscard]] std::string lowerCaseSymbolOf(AminoAcid acid);

/// "methionine".
[[nodiscard]] std::string_view nameOf(AminoAcid acid);

/// What an mRNA codon stands for; nothing for a stop codon.
[[nodiscard]] std::optional<AminoAcid> translate(std::string_view codon);

}  // namespace corvalis
