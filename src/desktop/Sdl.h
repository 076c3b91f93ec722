// Ownership of what SDL hands out.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace corvalis {

template <auto destroy>
struct Destroyer {
  template <typename Resource>
  void operator()(Resource* resource) const {
    destroy(resource);
  }
};

template <typename Resource, auto destroy>
using Owned = std::unique_ptr<Resource, Destroyer<destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Something that the app cannot run without is missing.
struct StartFailure : std::runtime_error {
  explicit StartFailure(const std::string& what) : std::runtime_error(what + " (" + SDL_GetError() + ")") {}
};

}  // namespace corvalis
