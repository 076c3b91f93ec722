// Other programs, and what the system knows about a running one.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>

#include "desktop/Sdl.h"

namespace corvalis {

/// In megabytes, now and at its peak.
[[nodiscard]] double memoryOf(pid_t process);
[[nodiscard]] double peakMemoryOf(pid_t process);

/// The percentage of one core that all its threads take over the next five seconds.
[[nodiscard]] double loadOf(pid_t process);

/// A program that runs for as long as this lives.
class Child {
public:
  explicit Child(const std::filesystem::path& program);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  [[nodiscard]] pid_t id() const { return id_; }

  /// Until it has written one more line. Throws if it ends instead.
  void awaitLine();

private:
  std::filesystem::path program_;
  pid_t id_ = 0;
  Owned<std::FILE, std::fclose> output_;
};

}  // namespace corvalis
