// Living tissue: its colours, and cells or lobules packed wall to wall.
#pragma once

#include <vector>

#include "kit/Path.h"
#include "platform/Color.h"

namespace corvalis::art {

inline constexpr Color glandColor = Color::hex(0xF3C68C);
inline constexpr Color gutColor = Color::hex(0xEFA39B);
inline constexpr Color bloodColor = Color::hex(0xDD5A55);
inline constexpr Color betaCellColor = Color::hex(0xBFE6DF);
inline constexpr Color insulinColor = Color::hex(0x1E8F93);
inline constexpr Color nucleusColor = Color::hex(0xA9B4E8);

struct Tile {
  Point seed;
  Points corners;
};

/// Shares the clockwise, convex `region` out among seeds about `spacing` apart, one of them on `anchor`: each
/// tile is the ground that is nearer to its seed than to any other.
[[nodiscard]] std::vector<Tile> tiles(const Points& region, double spacing, Point anchor = {});

/// A closed outline through `through` that bulges into lobes about `lobe` long. It must run clockwise.
[[nodiscard]] Path scalloped(Points through, double lobe);

}  // namespace corvalis::art
