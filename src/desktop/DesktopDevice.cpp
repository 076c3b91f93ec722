/*
 * Answers what the app asks of the system: the time, a line on standard output, a copy of a
 * picture, and the end of the program.
 */
#include "desktop/DesktopDevice.h"

#include <ctime>
#include <iostream>

#include "desktop/Console.h"
#include "desktop/Sdl.h"

namespace corvalis {

std::int64_t DesktopDevice::wallClock() const {
  return std::time(nullptr);
}

void DesktopDevice::log(const std::string& line) {
  std::cout << line << '\n' << std::flush;
}

bool DesktopDevice::saveToDocuments(const std::string& picture, const std::string& fileName) {
  if (documents_.empty()) {
    warn("cannot save " + picture +
         ": there is no documents folder, for neither HOME nor XDG_DATA_HOME names one");
    return false;
  }
  // With an error code these calls do not throw for a failed file operation. A folder that exists
  // already is no error.
  std::error_code error;
  create_directories(documents_, error);
  if (!error)
    copy_file(assets_ / picture, documents_ / fileName, std::filesystem::copy_options::overwrite_existing,
              error);
  if (error) warn("cannot save " + picture + " in " + documents_.string() + " (" + error.message() + ")");
  return !error;
}

// Takes the same way as closing the window: Desktop::handle() meets the event, and the loop ends
// after that turn.
void DesktopDevice::requestExit() {
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}

}  // namespace corvalis
