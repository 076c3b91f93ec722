// From SVG to PNG.
#pragma once

#include <filesystem>
#include <vector>

#include "kit/Album.h"

namespace corvalis::art {

/// Writes the picture to `folder`/svg and, in every density, to `folder`/img, unless it is there unchanged.
/// Returns the bases that it draws.
std::vector<DrawnBase> build(const Picture& picture, const std::filesystem::path& folder);

/// Lays the pictures out side by side, each over its name, at `scale` pixels to the unit.
void writeContactSheet(const std::vector<Picture>& pictures, double scale, const std::filesystem::path& file);

}  // namespace corvalis::art
