#include "desktop/Console.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace corvalis {

void warn(const std::string& line) {
  std::cerr << "corvalis: " + line + "\n";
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
