#include "desktop/Window.h"

#include <SDL_opengl.h>

#include <string_view>

#include "desktop/Console.h"
#include "desktop/PngFile.h"

namespace corvalis {
namespace {

// A graphics card swaps buffers, so what it has presented is lost. Mesa's software renderer, for which every
// pixel counts, has only one, and copies it to the screen.
bool hasOneBuffer() {
  if (SDL_GL_GetCurrentContext() == nullptr || SDL_GetCurrentVideoDriver() == std::string_view("wayland"))
    return false;
  const auto describe = reinterpret_cast<const char* (*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
  return std::string_view(describe(GL_RENDERER)).starts_with("llvmpipe");
}

}  // namespace

Window::Video::Video(bool needsDisplay) {
  SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* message) { warn(message); }, nullptr);
  if (!needsDisplay) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The display servers' libraries that SDL tries in turn have their say about what they cannot reach.
  const RoutedConsole routed;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartFailure("no display");
  // Without a display SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (needsDisplay && (driver == "offscreen" || driver == "dummy")) {
    SDL_SetError("neither X11 nor Wayland could be reached");
    throw StartFailure("no display");
  }
}

Window::Window(std::optional<Size> hiddenSize) : video_(!hiddenSize) {
  // And so do the graphics drivers.
  const RoutedConsole routed;
  // Made at the display's size, because a bare X server has no window manager to enlarge it.
  SDL_Rect place{};
  SDL_GetDisplayBounds(0, &place);
  if (hiddenSize) place = {0, 0, static_cast<int>(hiddenSize->width), static_cast<int>(hiddenSize->height)};
  const Uint32 flags =
      hiddenSize ? SDL_WINDOW_HIDDEN : SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI;
  // A window that is not made for OpenGL from the start would be made again for the renderer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const Uint32 kind : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    if (!window_)
      window_.reset(SDL_CreateWindow("Corvalis", place.x, place.y, place.w, place.h, flags | kind));
  }
  if (!window_) throw StartFailure("cannot open a window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, hiddenSize ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) throw StartFailure("cannot draw in the window");
  keepsFrames_ = hasOneBuffer();
}

Size Window::pixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

Point Window::toPixels(Point inWindow) const {
  int width = 1;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return inWindow * (pixels().width / width);
}

void Window::setIcon(const std::filesystem::path& file) {
  std::string failure;
  if (const Surface icon = readPng(file, failure)) {
    SDL_SetWindowIcon(window_.get(), icon.get());
  } else {
    warn("cannot load the window's icon " + file.filename().string() + " (" + failure + ")");
  }
}

Surface Window::capture() const {
  Surface shot(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels().width),
                                              static_cast<int>(pixels().height), 24, SDL_PIXELFORMAT_RGB24));
  SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch);
  return shot;
}

}  // namespace corvalis
