// The colours of all pictures.
#pragma once

#include "biology/Base.h"
#include "platform/Color.h"

namespace corvalis::art {

inline constexpr Color ink = Color::hex(0x1B2638);
inline constexpr Color deep = Color::hex(0x12213D);
inline constexpr Color navy = Color::hex(0x27406B);
inline constexpr Color teal = Color::hex(0x0B7F8C);   ///< Controls.
inline constexpr Color mist = Color::hex(0xEEF5FA);   ///< Cards and labels.
inline constexpr Color haze = Color::hex(0x9DAECB);   ///< The rims of cards and labels.
inline constexpr Color amber = Color::hex(0xFFC800);  ///< Means "look here", and nothing else.

inline constexpr Color parentDna = navy;
inline constexpr Color newDna = Color::hex(0xD6402F);
inline constexpr Color rna = Color::hex(0x8A3FB5);

inline constexpr Color sugarColor = Color::hex(0xC9D8EC);
inline constexpr Color phosphateColor = Color::hex(0xF6A58E);

[[nodiscard]] constexpr Color lighter(Color color, double share) {
  return color.mixedWith(white, share);
}
[[nodiscard]] constexpr Color darker(Color color, double share) {
  return color.mixedWith(ink, share);
}
[[nodiscard]] constexpr Color outlineOf(Color fill) {
  return darker(fill, 0.4);
}
/// Teal dark enough for small letters on mist or white (5.5:1 on mist).
inline constexpr Color tealLettering = darker(teal, 0.2);

[[nodiscard]] constexpr Color colorOf(Base base) {
  switch (base) {
    case Base::A:
      return Color::hex(0x5FD0A5);
    case Base::C:
      return Color::hex(0xCDB0F7);
    case Base::G:
      return Color::hex(0x6FB7F0);
    case Base::T:
      return Color::hex(0xFFB454);
    case Base::U:
      return Color::hex(0xF79AC0);
  }
  return ink;
}

}  // namespace corvalis::art
