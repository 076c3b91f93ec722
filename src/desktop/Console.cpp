/*
 * Redirects the error stream at its file descriptor, so that output from C libraries is caught
 * along with that of `std::cerr`. One guard keeps it in a temporary file and replays it line by
 * line at the end, the other discards it, and both finally put back a saved duplicate.
 */
#include "desktop/Console.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace corvalis {

void warn(const std::string& line) {
  std::cerr << "corvalis: " + line + "\n";
}

namespace {

/// Writes a held line as the app's own, and empties it.
void flush(std::string& line) {
  const auto end = line.find_last_not_of(" \t\r");
  line.erase(end == std::string::npos ? 0 : end + 1);
  if (line.starts_with("corvalis: ")) {
    std::cerr << line + "\n";
  } else if (!line.empty()) {
    warn(line);
  }
  line.clear();
}

}  // namespace

RoutedConsole::RoutedConsole() : held_(std::tmpfile()) {
  if (held_ == nullptr) return;
  // What is still buffered was written before the switch and must reach the real stream.
  std::cerr.flush();
  std::fflush(stderr);
  stream_ = dup(STDERR_FILENO);
  dup2(fileno(held_), STDERR_FILENO);
}

RoutedConsole::~RoutedConsole() {
  if (held_ == nullptr) return;
  std::cerr.flush();
  std::fflush(stderr);
  // Restored before the replay, which itself writes to `std::cerr` and would otherwise land in the
  // held file.
  dup2(stream_, STDERR_FILENO);
  close(stream_);
  std::rewind(held_);
  std::string line;
  for (int next = 0; (next = std::fgetc(held_)) != EOF;) {
    if (next != '\n') {
      line += static_cast<char>(next);
      continue;
    }
    flush(line);
  }
  flush(line);
  std::fclose(held_);
}

MutedConsole::MutedConsole() : stream_(dup(STDERR_FILENO)) {
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedConsole::~MutedConsole() {
  dup2(stream_, STDERR_FILENO);
  close(stream_);
}

}  // namespace corvalis
