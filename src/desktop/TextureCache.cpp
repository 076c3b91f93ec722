/*
 * Holds textures by name and fills them from packed bitmaps a band at a time, so that a large
 * picture can be made over several frames. An entry may stand half filled, but is handed out only
 * once it is full. beginFrame counts the frames, and that count, stamped on entries as they are
 * made or shown, decides which of them may go when the budget is exceeded.
 */
#include "desktop/TextureCache.h"

#include <algorithm>

namespace corvalis {
namespace {

/// Rows. A band stays in the processor's cache on its way to the texture, as a whole picture would not.
constexpr int bandHeight = 32;

double areaOf(Size size) {
  return size.width * size.height;
}

}  // namespace

void TextureCache::beginFrame(double budget) {
  budget_ = budget;
  // Counted before making room: as frame 10 begins, what was last shown in frame 9 is kept, and
  // what was last shown in frame 8 may go.
  ++frame_;
  makeRoomFor(0);
}

const InkedTexture* TextureCache::find(const std::string& name) {
  const auto entry = entries_.find(name);
  if (entry == entries_.end() || !entry->second.isFilled) return nullptr;
  entry->second.lastShown = frame_;
  entry->second.isAhead = false;
  return &entry->second.content;
}

const InkedTexture& TextureCache::add(const std::string& name, const PackedBitmap& bitmap, int halvings) {
  // This deadline never passes, so time cannot cut the filling short, which the dereference relies
  // on.
  return *fill(name, bitmap, halvings, Clock::time_point::max());
}

const InkedTexture* TextureCache::fill(const std::string& name, const PackedBitmap& bitmap, int halvings,
                                       Clock::time_point deadline) {
  // Never null, because entryFor gives up only on what is made ahead.
  Entry& entry = *entryFor(name, bitmap, halvings, false);
  entry.lastShown = frame_;
  entry.isAhead = false;
  goOnFilling(entry, bitmap, halvings, deadline);
  return entry.isFilled ? &entry.content : nullptr;
}

bool TextureCache::fillAhead(const std::string& name, const PackedBitmap& bitmap, int halvings,
                             Clock::time_point deadline) {
  Entry* entry = entryFor(name, bitmap, halvings, true);
  if (entry == nullptr) return false;
  goOnFilling(*entry, bitmap, halvings, deadline);
  return entry->isFilled;
}

TextureCache::Entry* TextureCache::entryFor(const std::string& name, const PackedBitmap& bitmap, int halvings,
                                            bool isAhead) {
  if (const auto found = entries_.find(name); found != entries_.end()) return &found->second;
  const int shrinking = 1 << halvings;
  const Size size{std::ceil(bitmap.size().width / shrinking), std::ceil(bitmap.size().height / shrinking)};
  // A texture that is needed now is made even beyond the budget.
  if (!makeRoomFor(areaOf(size), isAhead) && isAhead) return nullptr;
  texels_ += areaOf(size);
  return &(entries_[name] = {.content = {create(size), size, {}}, .lastShown = frame_, .isAhead = isAhead});
}

void TextureCache::goOnFilling(Entry& entry, const PackedBitmap& bitmap, int halvings,
                               Clock::time_point deadline) {
  if (entry.isFilled) return;
  InkedTexture& content = entry.content;
  // A band must still have a row left after halving: 6 halvings take bands of 64 rows.
  entry.filled = bitmap.unpack(
      std::max(bandHeight, 1 << halvings),
      [&](Bitmap band) {
        // Both steps count rows of the full-size bitmap, so they come before the halving: at 2
        // halvings, the band from row 32 lands on row 8.
        const int top = entry.filled.top >> halvings;
        entry.filled.top += band.height;
        for (int i = 0; i < halvings; ++i) band = band.halved();
        const SDL_Rect place{0, top, band.width, band.height};
        SDL_UpdateTexture(content.texture.get(), &place, band.pixels.data(), 4 * band.width);
        // Asked only after the upload, so a band gets done even when the deadline has already
        // passed.
        return Clock::now() < deadline;
      },
      entry.filled);
  if (!bitmap.isDone(entry.filled)) return;
  // Halving spreads the ink beyond its areas.
  content.inkedAreas =
      halvings == 0 ? bitmap.inkedAreas() : std::vector{Box{0, 0, content.size.width, content.size.height}};
  entry.isFilled = true;
}

bool TextureCache::makeRoomFor(double texels, bool sparesAhead) {
  while (texels_ + texels > budget_) {
    auto stalest = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (sparesAhead && entry->second.isAhead) continue;
      if (stalest == entries_.end() || entry->second.lastShown < stalest->second.lastShown) stalest = entry;
    }
    // If the stalest is too fresh to go, so are the other candidates.
    if (stalest == entries_.end() || stalest->second.lastShown >= frame_ - 1) return false;
    texels_ -= areaOf(stalest->second.content.size);
    entries_.erase(stalest);
  }
  return true;
}

Texture TextureCache::create(Size size) const {
  Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    static_cast<int>(size.width), static_cast<int>(size.height)));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // The colours already carry their alpha, so they are added unscaled: 0.5 at half opacity over 1
  // gives 0.5 + 0.5 * 1 = 1.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // SDL's last resort, for a computer without any OpenGL, knows only the usual blending.
  if (SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0)
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace corvalis
