// The five bases and how they pair.
#pragma once

#include <string>
#include <string_view>

namespace corvalis {

/// Each value is the base's letter, so a sequence can be written as a string.
enum class Base : char { A = 'A', C = 'C', G = 'G', T = 'T', U = 'U' };

enum class NucleicAcid { DNA, RNA };

[[nodiscard]] constexpr char letterOf(Base base) {
  return static_cast<char>(base);
}
[[nodiscard]] constexpr Base baseOf(char letter) {
  return static_cast<Base>(letter);
}
[[nodiscard]] constexpr bool isPurine(Base base) {
  return base == Base::A || base == Base::G;
}
[[nodiscard]] constexpr int hydrogenBondsOf(Base base) {
  return base == Base::G || base == Base::C ? 3 : 2;
}

/// The base that faces `base` in a strand of the given kind.
[[nodiscard]] constexpr Base partnerOf(Base base, NucleicAcid strand = NucleicAcid::DNA) {
  if (base == Base::A) return strand == NucleicAcid::DNA ? Base::T : Base::U;
  if (base == Base::C) return Base::G;
  return base == Base::G ? Base::C : Base::A;
}

/// Letter for letter, not reversed: the strand as it lies opposite `sequence`.
[[nodiscard]] inline std::string partnersOf(std::string_view sequence,
                                            NucleicAcid strand = NucleicAcid::DNA) {
  std::string partners;
  for (const char letter : sequence) partners += letterOf(partnerOf(baseOf(letter), strand));
  return partners;
}

[[nodiscard]] constexpr std::string_view nameOf(Base base) {
  switch (base) {
    case Base::A:
      return "adenine";
    case Base::C:
      return "cytosine";
    case Base::G:
      return "guanine";
    case Base::T:
      return "thymine";
    case Base::U:
      return "uracil";
  }
  return {};
}

}  // namespace corvalis
