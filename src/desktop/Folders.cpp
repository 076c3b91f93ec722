#include "desktop/Folders.h"

#include <cstdlib>

#include "desktop/Sdl.h"

namespace corvalis {

std::filesystem::path assetFolder() {
  const Owned<char, SDL_free> base(SDL_GetBasePath());
  const std::filesystem::path beside = base ? base.get() : ".";
  const std::filesystem::path installed = beside / "../share/corvalis";
  std::error_code ignored;
  return !exists(beside / "font", ignored) && exists(installed, ignored) ? installed : beside;
}

std::filesystem::path documentsFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value != nullptr ? value : "");
  };
  const std::filesystem::path data = variable("XDG_DATA_HOME");
  return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "corvalis";
}

}  // namespace corvalis
