#include "desktop/Sandbox.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "desktop/Folders.h"
#include "desktop/Sdl.h"

// SDL unloads the graphics driver with its last window, and all that the driver keeps would then count as
// leaked.
extern "C" int dlclose(void* /*library*/) noexcept {
  return 0;
}

// The graphics driver keeps thread-local data in the libraries that it loads. Where the address space happens
// to lay them out, the leak checker misreads the bounds of those blocks at exit and crashes; it need not look
// there, since nothing of ours lives in them.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "intercept_tls_get_addr=0";
}

namespace corvalis {

Sandbox::Sandbox()
    : folder(std::filesystem::temp_directory_path() / ("corvalis-" + std::to_string(getpid()))) {
  create_directories(folder / "img");
  create_directory_symlink(assetFolder() / "font", folder / "font");
}

void Sandbox::write(const std::string& path, const std::string& bytes) const {
  std::ofstream(folder / path, std::ios::binary) << bytes;
}

std::string Sandbox::read(const std::string& path) const {
  std::ostringstream bytes;
  bytes << std::ifstream(folder / path, std::ios::binary).rdbuf();
  return bytes.str();
}

void Sandbox::writePicture(const std::string& path, int width, int height,
                           const std::function<Pixel(int, int)>& colorAt) const {
  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
  for (int i = 0; i < width * height; ++i) pixels[i] = colorAt(i % width, i / width);
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, 4 * width,
                                                           SDL_PIXELFORMAT_ARGB8888));
  IMG_SavePNG(surface.get(), (folder / path).c_str());
}

std::vector<std::string> warningsOf(const std::function<void()>& action) {
  testing::internal::CaptureStderr();
  action();
  std::istringstream stream(testing::internal::GetCapturedStderr());
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with("corvalis: ")) lines.push_back(line);
  }
  return lines;
}

bool soon(const std::function<bool()>& isTrue) {
  for (const Uint64 limit = SDL_GetTicks64() + 10'000; SDL_GetTicks64() < limit; SDL_Delay(5)) {
    if (isTrue()) return true;
  }
  return false;
}

}  // namespace corvalis
