// The colours of the shapes and texts that activities draw for themselves.
#pragma once

#include "platform/Color.h"

namespace corvalis {

inline constexpr Color amber{1, 0.784, 0};
inline constexpr Color yellow{1, 1, 0};
inline constexpr Color gold{0.976, 0.819, 0.113};
inline constexpr Color lightBlue{0.529, 0.807, 0.98};
inline constexpr Color darkGrey{0.301, 0.274, 0.274};
/// The ink of the pictures' bond lines.
inline constexpr Color bondInk{0.106, 0.149, 0.22};

}  // namespace corvalis
