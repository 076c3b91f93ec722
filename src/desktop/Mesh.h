// The triangles of one mark.
#pragma once

#include <span>
#include <vector>

#include "desktop/Sdl.h"
#include "desktop/TextureCache.h"
#include "platform/Color.h"

namespace corvalis {

[[nodiscard]] SDL_Color toSdl(Color color);

class Mesh {
public:
  /// In a plain colour.
  Mesh(const Transform& toPixels, Color color) : toPixels_(toPixels), color_(color) {}
  /// Its units are texels, which are multiplied by `tint`.
  Mesh(const Transform& toPixels, Color tint, const InkedTexture& texture)
      : toPixels_(toPixels), color_(tint), texture_(&texture) {}

  /// Upright edges are hard, so that boxes meet without a seam. Slanting ones are smooth.
  Mesh& addBox(const Box& box);
  Mesh& addEllipse(const Box& box);
  /// As `addBox`, but it may leave out where the texture is clear.
  Mesh& addInkWithin(const Box& box);

  void draw(SDL_Renderer* renderer) const;

private:
  [[nodiscard]] bool isUpright() const;
  /// `outline` is convex, and runs from -1 to 1 across the box.
  void addSmooth(const Box& box, std::span<const Point> outline);
  int addVertex(Point at, double coverage);
  void addQuad(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); }

  Transform toPixels_;
  Color color_;
  const InkedTexture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace corvalis
