// The stretch of gene that the transcription lesson and exercise copy, and how its opened bases are spaced.
#pragma once

#include <string_view>

#include "biology/Base.h"

namespace corvalis::modelGene {

/// The template, in the order in which it is read: 3' to 5', from right to left. It repeats, so that the
/// bubble can be moved on by `repeatLength` without a letter changing.
inline constexpr std::string_view templateRepeat = "ATGGTCG";
inline constexpr double repeatLength = 120;
inline constexpr double pitch = repeatLength / templateRepeat.size();

/// The base that is read `index` places after the first.
[[nodiscard]] inline Base templateAt(int index) {
  return baseOf(templateRepeat[index % templateRepeat.size()]);
}

/// The base of the RNA that lies `index` places from its 5' end.
[[nodiscard]] inline Base transcriptAt(int index) {
  return partnerOf(templateAt(index), NucleicAcid::RNA);
}

}  // namespace corvalis::modelGene
