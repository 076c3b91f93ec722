// A folder of a test's own, with the font in it, and an ear at the console.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "desktop/Bitmap.h"

namespace corvalis {

class Sandbox {
public:
  Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  ~Sandbox() { remove_all(folder); }

  void write(const std::string& path, const std::string& bytes) const;
  [[nodiscard]] std::string read(const std::string& path) const;

  /// `colorAt` gives pixels that are not multiplied by alpha.
  void writePicture(const std::string& path, int width, int height,
                    const std::function<Pixel(int x, int y)>& colorAt) const;

  const std::filesystem::path folder;
};

/// The lines that the app writes to the error stream during `action`.
[[nodiscard]] std::vector<std::string> warningsOf(const std::function<void()>& action);

/// Whether it comes true within ten seconds of real time.
[[nodiscard]] bool soon(const std::function<bool()>& isTrue);

}  // namespace corvalis
