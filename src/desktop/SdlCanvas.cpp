#include "desktop/SdlCanvas.h"

#include <algorithm>

#include "desktop/Damage.h"
#include "desktop/Mesh.h"

namespace corvalis {
namespace {

/// Textures are kept up to this many times the window's pixels.
constexpr double textureBudget = 3;

/// Time enough to load a small picture that is shown as soon as it is named.
constexpr std::chrono::milliseconds longestWait{8};

/// From the start of a frame: how long it may go on making the textures of what fades in, and how long a
/// frame that is done early may spend on textures for the frames to come. Copying a large picture into a
/// texture takes longer than a frame, and would add to one that is slow already, such as a scene change.
constexpr std::chrono::milliseconds makingTime{12};
constexpr std::chrono::milliseconds aheadTime{8};

/// How often what is drawn at `zoom` can be halved and still have nearly a texel for each pixel. With more
/// than two texels to the pixel it would shimmer.
int halvingsAt(double zoom) {
  constexpr double most = 8;
  return static_cast<int>(std::clamp(std::floor(-std::log2(0.95 * zoom)), -most, most));
}

/// Along the axis that is enlarged most.
double zoomOf(const Transform& transform) {
  return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

/// Maps `from` onto `to`.
Transform fitting(const Box& from, const Box& to) {
  const double across = to.width() / from.width();
  const double down = to.height() / from.height();
  return Transform::placing({to.left - from.left * across, to.top - from.top * down}, 0, across, down);
}

Box cropped(Size whole, const Box& shares) {
  return Transform::placing({}, 0, whole.width, whole.height)(shares);
}

bool coversAll(const Mark& mark, const Box& area) {
  return mark.kind == Mark::Kind::Rectangle && mark.transform.b == 0 &&
         mark.transform(mark.box).intersection(area) == area;
}

bool hidesAll(const Mark& mark, const Box& area) {
  return mark.color.alpha == 1 && coversAll(mark, area);
}

SDL_Rect rounded(const Box& box) {
  const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
  return {whole(box.left), whole(box.top), whole(box.right) - whole(box.left),
          whole(box.bottom) - whole(box.top)};
}

void setColor(SDL_Renderer* renderer, Color color) {
  const SDL_Color bytes = toSdl(color);
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace

SdlCanvas::SdlCanvas(Window& window, const Viewport& viewport, const std::filesystem::path& assets)
    : renderer_(window.renderer()),
      viewport_(viewport),
      typesetter_(assets),
      pictures_(assets, densityFor(viewport.scale())),
      keepsFrames_(window.keepsFrames()) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The driver compiles its shaders at their first use, which should not be in the middle of a fade.
  paintText({.kind = Mark::Kind::Text, .content = "Corvalis"}, {}, false);
}

void SdlCanvas::keepReady(const std::vector<std::string>& paths) {
  coming_ = paths;
  pictures_.keepReady(paths);
}

void SdlCanvas::present(const Frame& frame) {
  const TextureCache::Clock::time_point start = TextureCache::Clock::now();
  makingEnds_ = start + makingTime;
  paint(frame, longestWait);
  makingEnds_ = TextureCache::Clock::time_point::max();
  SDL_RenderPresent(renderer_);
  kept_ = keepsFrames_ && !isIncomplete_ ? std::optional(frame) : std::nullopt;
  prepareAhead(start + aheadTime);
}

void SdlCanvas::paint(const Frame& frame) {
  invalidate();
  paint(frame, std::chrono::minutes(1));
}

// Pictures are mostly shown at the size they were drawn for, and so without halving.
void SdlCanvas::prepareAhead(TextureCache::Clock::time_point deadline) {
  for (const std::string& path : coming_) {
    if (TextureCache::Clock::now() >= deadline) return;
    const PackedBitmap* picture = pictures_.find(path);
    if (picture != nullptr) textures_.fillAhead(path + " 0", *picture, 0, deadline);
  }
}

void SdlCanvas::paint(const Frame& frame, std::chrono::milliseconds patience) {
  const std::span<const Mark> marks = paintGround(frame);
  std::vector<std::string> paths;
  for (const Mark& mark : marks) {
    if (mark.kind == Mark::Kind::Picture) paths.push_back(mark.content);
  }
  isIncomplete_ = !pictures_.await(paths, PictureLoader::Clock::now() + patience);

  textures_.beginFrame(textureBudget * viewport_.pixels().width * viewport_.pixels().height);
  // What lies under a veil over the whole screen, such as the curtain of a scene change, is fading in or out.
  const auto veil = std::find_if(marks.rbegin(), marks.rend(),
                                 [&](const Mark& mark) { return coversAll(mark, viewport_.visibleArea()); });
  const auto unveiled = veil == marks.rend() ? marks.begin() : veil.base() - 1;
  const bool isInAHurry = patience == longestWait;
  hasSetALine_ = false;
  for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
    const Transform toPixels = viewport_.toPixels() * mark->transform;
    const bool mayWait = isInAHurry && (mark < unveiled || mark->color.alpha < 1);
    switch (mark->kind) {
      case Mark::Kind::Picture:
        paintPicture(*mark, toPixels, isInAHurry, mayWait);
        break;
      case Mark::Kind::Text:
        paintText(*mark, toPixels, mayWait);
        break;
      case Mark::Kind::Rectangle:
        Mesh(toPixels, mark->color).addBox(mark->box).draw(renderer_);
        break;
      case Mark::Kind::Ellipse:
        Mesh(toPixels, mark->color).addEllipse(mark->box).draw(renderer_);
        break;
    }
  }
}

std::span<const Mark> SdlCanvas::paintGround(const Frame& frame) {
  Box area = viewport_.visibleArea();
  if (kept_ && kept_->background == frame.background) {
    const Box damage = damageBetween(*kept_, frame);
    const double edges = 4 / viewport_.scale();
    area = area.intersection(Box::around(damage.center(), {damage.width() + edges, damage.height() + edges}));
    if (area.isEmpty()) return {};
  } else {
    setColor(renderer_, frame.background);
    SDL_RenderClear(renderer_);
  }

  const auto backdrop = std::find_if(frame.marks.rbegin(), frame.marks.rend(), [&](const Mark& mark) {
    return hidesAll(mark, viewport_.visibleArea());
  });
  const SDL_Rect pixels = rounded(viewport_.toPixels()(area));
  SDL_RenderSetClipRect(renderer_, &pixels);
  setColor(renderer_, backdrop != frame.marks.rend() ? backdrop->color : frame.background);
  SDL_RenderFillRect(renderer_, &pixels);
  return {backdrop.base(), frame.marks.end()};
}

void SdlCanvas::paintPicture(const Mark& mark, const Transform& toPixels, bool isInAHurry, bool mayWait) {
  const PackedBitmap* picture = pictures_.find(mark.content);
  if (picture == nullptr) return;
  const Box source = cropped(picture->size(), mark.crop);
  const int halvings = std::max(0, halvingsAt(zoomOf(toPixels * fitting(source, mark.box))));
  const std::string name = mark.content + " " + std::to_string(halvings);
  const InkedTexture* texture = textures_.find(name);
  if (texture == nullptr) {
    // What fades, and a backdrop, which always does, may be filled over several frames: the fade hides the
    // delay.
    const bool isBackdrop = mark.box.height() >= contentSize.height && mark.box.width() >= contentSize.width;
    if (mayWait || (isInAHurry && isBackdrop)) {
      texture = textures_.fill(name, *picture, halvings, makingEnds_);
      if (texture == nullptr) {
        isIncomplete_ = true;
        return;
      }
    } else {
      texture = &textures_.add(name, *picture, halvings);
    }
  }

  const double shrinking = std::exp2(-halvings);
  const Box texels = cropped({shrinking, shrinking}, source);
  Mesh(toPixels * fitting(texels, mark.box), mark.color, *texture).addInkWithin(texels).draw(renderer_);
}

void SdlCanvas::paintText(const Mark& mark, const Transform& toPixels, bool mayWait) {
  // Set for the display, so that it is drawn pixel for pixel unless a group scales it.
  const double texelsPerUnit = viewport_.scale() * std::exp2(-halvingsAt(zoomOf(mark.transform)));
  const Font font{mark.font.size * texelsPerUnit, mark.font.weight};
  const std::string name =
      mark.content + (font.weight == Weight::Bold ? " bold " : " ") + std::to_string(font.size);
  const InkedTexture* texture = textures_.find(name);
  if (texture == nullptr) {
    // One line a frame at the least, so that a slow computer sets all before the fade ends.
    if (mayWait && hasSetALine_ && TextureCache::Clock::now() >= makingEnds_) {
      isIncomplete_ = true;
      return;
    }
    texture = &textures_.add(name, typesetter_.set(mark.content, font));
    hasSetALine_ = true;
  }

  const double top = mark.box.top + mark.font.ascent() - std::ceil(font.ascent()) / texelsPerUnit;
  Transform placement =
      toPixels * Transform::placing({mark.box.left, top}, 0, 1 / texelsPerUnit, 1 / texelsPerUnit);
  placement.tx = std::round(placement.tx);
  placement.ty = std::round(placement.ty);
  Mesh(placement, mark.color, *texture).addInkWithin(cropped(texture->size, mark.crop)).draw(renderer_);
}

}  // namespace corvalis
