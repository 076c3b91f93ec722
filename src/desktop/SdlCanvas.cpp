#include "desktop/SdlCanvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

#include "desktop/Console.h"
#include "platform/Density.h"

namespace corvalis {
namespace {

SDL_Color toSdl(Color color) {
  const auto byte = [](double part) {
    return static_cast<Uint8>(std::lround(std::clamp(part, 0.0, 1.0) * 255));
  };
  return {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)};
}

SDL_FPoint toSdl(Point point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

std::array<Point, 4> cornersOf(const Box& box) {
  return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

}  // namespace

SdlCanvas::SdlCanvas(Window& window, const Viewport& viewport, std::filesystem::path assets)
    : window_(window), viewport_(viewport), assets_(std::move(assets)) {
  if (TTF_WasInit() == 0) TTF_Init();
  for (const auto& [weight, name] :
       {std::pair{Weight::Regular, "Roboto-Regular.ttf"}, {Weight::Bold, "Roboto-Bold.ttf"}}) {
    fonts_[weight].reset(TTF_OpenFont((assets_ / "font" / name).c_str(), 12));
    if (!fonts_[weight]) throw StartFailure(std::string("cannot load the font ") + name);
    TTF_SetFontHinting(fonts_[weight].get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }
}

void SdlCanvas::keepReady(const std::vector<std::string>& paths) {
  std::erase_if(pictures_, [&](const auto& entry) {
    return std::find(paths.begin(), paths.end(), entry.first) == paths.end();
  });
}

void SdlCanvas::present(const Frame& frame) {
  paint(frame);
  SDL_RenderPresent(window_.renderer());
}

void SdlCanvas::paint(const Frame& frame) {
  SDL_Renderer* renderer = window_.renderer();
  const SDL_Color background = toSdl(frame.background);
  SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
  SDL_RenderClear(renderer);
  const Box visible = viewport_.toPixels()(viewport_.visibleArea());
  const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
  const SDL_Rect clip{whole(visible.left), whole(visible.top), whole(visible.width()),
                      whole(visible.height())};
  SDL_RenderSetClipRect(renderer, &clip);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

  if (lines_.size() > 64) lines_.clear();
  for (const Mark& mark : frame.marks) {
    const Transform toPixels = viewport_.toPixels() * mark.transform;
    if (mark.kind == Mark::Kind::Picture) {
      paintPicture(mark, toPixels);
    } else if (mark.kind == Mark::Kind::Text) {
      paintText(mark, toPixels);
    } else {
      paintShape(mark, toPixels);
    }
  }
}

void SdlCanvas::paintPicture(const Mark& mark, const Transform& toPixels) {
  const std::vector<Level>& levels = levelsOf(mark.content);
  if (levels.empty()) return;
  // The smallest level that still has nearly a texel for each pixel.
  const double width = std::hypot(toPixels.a, toPixels.b) * mark.box.width() / mark.crop.width();
  const double height = std::hypot(toPixels.c, toPixels.d) * mark.box.height() / mark.crop.height();
  const Level* best = &levels.front();
  for (const Level& level : levels) {
    if (level.pixels.width >= 0.95 * width && level.pixels.height >= 0.95 * height) best = &level;
  }
  paintQuad(best->texture.get(), mark.crop, mark.box, toPixels, mark.color);
}

void SdlCanvas::paintText(const Mark& mark, const Transform& toPixels) {
  const double scale = viewport_.scale();
  TTF_Font* font = fonts_.at(mark.font.weight).get();
  Level& line = lines_[{mark.content, mark.font.weight, mark.font.size * scale}];
  if (!line.texture) {
    // SDL takes whole points only, so the size is given as the resolution of a 1-point font.
    const auto dotsPerInch = static_cast<unsigned>(std::lround(mark.font.size * scale * 72));
    TTF_SetFontSizeDPI(font, 1, dotsPerInch, dotsPerInch);
    const Bitmap bitmap =
        Bitmap::from(Surface(TTF_RenderUTF8_Blended(font, mark.content.c_str(), toSdl(white))));
    line = {bitmap.upload(window_.renderer()),
            {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)}};
  }
  // Drawn pixel for pixel, unless a group scales it.
  Transform placement = toPixels * Transform::placing({mark.box.left, mark.box.top}, 0, 1 / scale, 1 / scale);
  placement.tx = std::round(placement.tx);
  placement.ty = std::round(placement.ty);
  paintQuad(line.texture.get(), {0, 0, 1, 1}, {0, 0, line.pixels.width, line.pixels.height}, placement,
            mark.color);
}

void SdlCanvas::paintShape(const Mark& mark, const Transform& toPixels) {
  // A fan of triangles, and round it a rim one pixel wide that fades out. Upright edges need no rim.
  const bool isEllipse = mark.kind == Mark::Kind::Ellipse;
  const double feather = isEllipse || toPixels.b != 0 ? 0.5 / std::hypot(toPixels.a, toPixels.b) : 0;
  const int sides = isEllipse ? 96 : 4;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i < sides; ++i) {
    const Point outwards = isEllipse ? polar(1, 360.0 * i / sides) : cornersOf({-1, -1, 1, 1}).at(i);
    for (const double side : {-1, 1}) {
      const Point point{outwards.x * (mark.box.width() / 2 + side * feather),
                        outwards.y * (mark.box.height() / 2 + side * feather)};
      vertices.push_back(
          {toSdl(toPixels(mark.box.center() + point)), toSdl(mark.color.faded(side < 0 ? 1 : 0)), {}});
    }
    const int here = 2 * i;
    const int next = 2 * ((i + 1) % sides);
    if (i > 0 && next > 0) indices.insert(indices.end(), {0, here, next});
    if (feather > 0) indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
  }
  SDL_RenderGeometry(window_.renderer(), nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void SdlCanvas::paintQuad(SDL_Texture* texture, const Box& crop, const Box& box, const Transform& toPixels,
                          Color color) {
  if (texture == nullptr) return;
  const SDL_Color tint = toSdl(transparent.mixedWith({color.red, color.green, color.blue}, color.alpha));
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < vertices.size(); ++i)
    vertices.at(i) = {toSdl(toPixels(cornersOf(box).at(i))), tint, toSdl(cornersOf(crop).at(i))};
  constexpr std::array indices{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(window_.renderer(), texture, vertices.data(), vertices.size(), indices.data(),
                     indices.size());
}

const std::vector<SdlCanvas::Level>& SdlCanvas::levelsOf(const std::string& path) {
  const auto [entry, isNew] = pictures_.try_emplace(path);
  if (!isNew) return entry->second;
  Bitmap bitmap =
      Bitmap::from(Surface(IMG_Load((assets_ / densityFor(viewport_.scale()).fileFor(path)).c_str())));
  if (bitmap.bytes.empty()) warn("cannot load the picture " + path + " (" + IMG_GetError() + ")");
  for (int level = 0; level < 5 && !bitmap.bytes.empty(); ++level, bitmap = bitmap.halved()) {
    entry->second.push_back({bitmap.upload(window_.renderer()),
                             {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)}});
  }
  return entry->second;
}

}  // namespace corvalis
