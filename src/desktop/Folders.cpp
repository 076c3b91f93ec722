#include "desktop/Folders.h"

#include <pwd.h>
#include <unistd.h>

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
  const auto absolute = [](const char* value) {
    std::filesystem::path path(value != nullptr ? value : "");
    return path.is_absolute() ? path : std::filesystem::path();
  };
  if (const std::filesystem::path data = absolute(std::getenv("XDG_DATA_HOME")); !data.empty())
    return data / "corvalis";
  std::filesystem::path home = absolute(std::getenv("HOME"));
  // A service, or a shell started with a bare environment, may leave HOME unset. The user's own entry still
  // names the home folder.
  if (const passwd* user = getpwuid(getuid()); home.empty() && user != nullptr) home = absolute(user->pw_dir);
  return home.empty() ? home : home / ".local/share/corvalis";
}

}  // namespace corvalis
