// The floor of the bench: a bare SDL window that draws one full-screen picture as fast as it can, and writes
// a line after each frame.
#include <SDL.h>

#include <cstdio>
#include <numeric>
#include <vector>

int main() {
  SDL_Rect display{};
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayBounds(0, &display) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Floor", display.x, display.y, display.w, display.h,
                                        SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, display.w, display.h);
  if (picture == nullptr) return 1;
  {
    std::vector<Uint32> pixels(static_cast<std::size_t>(display.w) * display.h);
    std::iota(pixels.begin(), pixels.end(), 0xFF000000);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), 4 * display.w);
  }
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);

  while (SDL_QuitRequested() == SDL_FALSE) {
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::puts("frame");
    std::fflush(stdout);
  }
}
