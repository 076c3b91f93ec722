// Where the app's files are on a desktop.
#pragma once

#include <filesystem>

namespace corvalis {

/// The folder that holds img, sound and font: beside the program, or under share when it is installed.
[[nodiscard]] std::filesystem::path assetFolder();

/// The app's own documents folder, which need not exist yet. Empty where the user has no home folder.
[[nodiscard]] std::filesystem::path documentsFolder();

}  // namespace corvalis
