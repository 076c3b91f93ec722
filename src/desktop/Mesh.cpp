/*
 * Turns boxes and ellipses into triangles in pixels and hands them to SDL in one call. The add
 * methods append vertices and indices, and draw() sends what has gathered without clearing it.
 * Every corner passes through addVertex(), which applies the transform, the colour and the place
 * in the texture.
 */
#include "desktop/Mesh.h"

#include <algorithm>
#include <array>

namespace corvalis {
namespace {

SDL_FPoint toSdl(Point point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

SDL_Color toSdl(Color color) {
  // Clamps, then rounds to the nearest: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
  const auto byte = [](double part) {
    return static_cast<Uint8>(std::lround(std::clamp(part, 0.0, 1.0) * 255));
  };
  return {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)};
}

Mesh& Mesh::addBox(const Box& box) {
  if (box.isEmpty()) return *this;
  if (isUpright()) {
    addQuad(addVertex({box.left, box.top}, 1), addVertex({box.right, box.top}, 1),
            addVertex({box.right, box.bottom}, 1), addVertex({box.left, box.bottom}, 1));
  } else {
    addSmooth(box, std::array<Point, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}});
  }
  return *this;
}

Mesh& Mesh::addEllipse(const Box& box) {
  std::array<Point, 96> circle;
  for (std::size_t i = 0; i < circle.size(); ++i) circle[i] = polar(1, 360.0 * i / circle.size());
  addSmooth(box, circle);
  return *this;
}

Mesh& Mesh::addInkWithin(const Box& box) {
  // Slanting areas would show where they meet.
  if (!isUpright()) return addBox(box);
  for (const Box& area : texture_->inkedAreas) addBox(area.intersection(box));
  return *this;
}

void Mesh::draw(SDL_Renderer* renderer) const {
  SDL_Texture* texture = texture_ != nullptr ? texture_->texture.get() : nullptr;
  // A mesh whose SDL texture is missing draws nothing, for with null SDL would fill its triangles
  // with plain colour.
  if (indices_.empty() || (texture_ != nullptr && texture == nullptr)) return;
  SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

bool Mesh::isUpright() const {
  constexpr double slight = 1e-9;
  // Either axis may lie along x or y, so a quarter turn (a = 0, b = 1) is upright too. At 45
  // degrees a * b is 0.5, which is not.
  return std::abs(toPixels_.a * toPixels_.b) < slight && std::abs(toPixels_.c * toPixels_.d) < slight;
}

// A fan of triangles, and round it a rim one pixel wide that fades out.
void Mesh::addSmooth(const Box& box, std::span<const Point> outline) {
  // Half a pixel in the box's own units. At 2 pixels to the unit it is 0.25, so the rim of a box
  // 10 wide runs from 4.75 to 5.25 from its centre.
  const Size halfPixel{0.5 / std::hypot(toPixels_.a, toPixels_.b),
                       0.5 / std::hypot(toPixels_.c, toPixels_.d)};
  const int first = static_cast<int>(vertices_.size());
  for (const Point& outwards : outline) {
    for (const double side : {-1, 1}) {
      const Point offset{outwards.x * std::max(0.0, box.width() / 2 + side * halfPixel.width),
                         outwards.y * std::max(0.0, box.height() / 2 + side * halfPixel.height)};
      addVertex(box.center() + offset, side < 0 ? 1 : 0);
    }
  }
  const int end = static_cast<int>(vertices_.size());
  // Vertices come in pairs, inner then outer, hence the step of 2. The steps that touch `first`
  // would give flat triangles and are left out of the fan: four corners make two triangles and
  // four rim quads.
  for (int here = first; here < end; here += 2) {
    const int next = here + 2 < end ? here + 2 : first;
    if (here != first && next != first) indices_.insert(indices_.end(), {first, here, next});
    addQuad(here, here + 1, next + 1, next);
  }
}

int Mesh::addVertex(Point at, double coverage) {
  SDL_Vertex vertex{toSdl(toPixels_(at)), toSdl(color_.faded(coverage)), {}};
  if (texture_ != nullptr) {
    // Like the texels, their tint is multiplied by alpha.
    vertex.color =
        toSdl(transparent.mixedWith({color_.red, color_.green, color_.blue}, color_.alpha * coverage));
    // The rim reaches half a pixel beyond the box, which may be beyond the texture, so its
    // coordinates are held at the edge.
    vertex.tex_coord = toSdl(Point{std::clamp(at.x / texture_->size.width, 0.0, 1.0),
                                   std::clamp(at.y / texture_->size.height, 0.0, 1.0)});
  }
  vertices_.push_back(vertex);
  return static_cast<int>(vertices_.size()) - 1;
}

}  // namespace corvalis
