// Where the desktop's diagnostic lines go.
#pragma once

#include <cstdio>
#include <string>

namespace corvalis {

/// One clear line about something that the app will do without.
void warn(const std::string& line);

/// For as long as it lives, what a library writes to the error stream is held back; then each of its lines is
/// written as one of the app's own. Only one thread may write meanwhile.
class RoutedConsole {
public:
  RoutedConsole();
  RoutedConsole(const RoutedConsole&) = delete;
  RoutedConsole& operator=(const RoutedConsole&) = delete;
  ~RoutedConsole();

private:
  int stream_ = -1;            ///< A file descriptor for the real one.
  std::FILE* held_ = nullptr;  ///< Null where there is nowhere to hold the lines, which then go as they are.
};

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
