// Where the desktop's diagnostic lines go.
#pragma once

#include <string>

namespace corvalis {

/// One clear line about something that the app will do without.
void warn(const std::string& line);

/// For as long as it lives, nothing that a library writes to the error stream is shown.
class MutedConsole {
public:
  MutedConsole();
  MutedConsole(const MutedConsole&) = delete;
  MutedConsole& operator=(const MutedConsole&) = delete;
  ~MutedConsole();

private:
  int stream_;  ///< A file descriptor for the real one.
};

}  // namespace corvalis
