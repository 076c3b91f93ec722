// Reading a picture's file without a word to the console: what goes wrong is told to the caller.
#pragma once

#include <filesystem>
#include <string>

#include "desktop/Sdl.h"

namespace corvalis {

/// In ARGB8888. Null if the file is missing, is no PNG or is damaged, and then `failure` says which.
[[nodiscard]] Surface readPng(const std::filesystem::path& file, std::string& failure);

}  // namespace corvalis
