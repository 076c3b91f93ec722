// The bench: how fast and how small the app is, beside a bare window, on an X server of its own.
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "bench/Bench.h"

namespace corvalis {
namespace {

constexpr const char* onDisplay = "--on-display";

bool run(const std::vector<std::string>& arguments) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  if (arguments.empty()) {
    execlp("xvfb-run", "xvfb-run", "--auto-servernum", "--server-args=-screen 0 1920x1080x24 -noreset",
           self.c_str(), onDisplay, nullptr);
    throw std::runtime_error("cannot start xvfb-run");
  }
  if (arguments.front() != onDisplay) throw std::runtime_error("it takes no arguments");

  // No frame waits for the display, and sounds are mixed as ever, but for no loudspeaker.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_VSYNC", "0", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The app's own lines would break up the table.
  std::cout.setstate(std::ios::failbit);
  return Bench(self.parent_path()).run();
}

}  // namespace
}  // namespace corvalis

int main(int argc, char** argv) {
  try {
    return corvalis::run({argv + 1, argv + argc}) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
  }
}
