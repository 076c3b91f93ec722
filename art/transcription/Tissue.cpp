/*
 * Divides a convex region into irregular cells, and turns an outline into a lobed one. Seeds come
 * from a staggered, jittered lattice, and those outside the region are dropped. Each remaining
 * tile starts as the whole region and is cut down by its neighbours, one bisector at a time, so
 * the region must be convex and clockwise.
 */
#include "transcription/Tissue.h"

namespace corvalis::art {
namespace {

/// The part of a convex polygon that is nearer to `own` than to `other`.
Points nearerTo(const Points& polygon, Point own, Point other) {
  // The difference of squared distances is linear in p, so interpolating it finds the bisector
  // exactly: leads of 3 and -1 put the cut 3/4 of the way from a to b.
  const auto lead = [&](Point p) { return std::pow(distance(p, other), 2) - std::pow(distance(p, own), 2); };
  Points kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i];
    const Point b = polygon[(i + 1) % polygon.size()];
    if (lead(a) >= 0) kept.push_back(a);
    if (lead(a) * lead(b) < 0) kept.push_back(between(a, b, lead(a) / (lead(a) - lead(b))));
  }
  return kept;
}

bool encloses(const Points& clockwise, Point point) {
  for (std::size_t i = 0; i < clockwise.size(); ++i) {
    const Point edge = clockwise[(i + 1) % clockwise.size()] - clockwise[i];
    const Point offset = point - clockwise[i];
    if (edge.x * offset.y < edge.y * offset.x) return false;
  }
  return true;
}

}  // namespace

std::vector<Tile> tiles(const Points& region, double spacing, Point anchor) {
  constexpr int reach = 16;
  std::vector<Tile> all;
  for (int row = -reach, index = 0; row <= reach; ++row) {
    for (int column = -reach; column <= reach; ++column, ++index) {
      const double jitter = row == 0 && column == 0 ? 0 : 0.24;
      const Point onLattice{column + (row % 2) * 0.5, row * 0.87};
      const Point seed = anchor + (onLattice + polar(jitter, 360 * scatter(index, 5))) * spacing;
      if (encloses(region, seed)) all.push_back({seed, region});
    }
  }
  for (Tile& tile : all) {
    // Only corners change here, never seeds, so the result does not depend on which tile is cut
    // first.
    for (const Tile& other : all) {
      if (&other != &tile && distance(tile.seed, other.seed) < 3 * spacing)
        tile.corners = nearerTo(tile.corners, tile.seed, other.seed);
    }
  }
  return all;
}

Path scalloped(Points through, double lobe) {
  through.push_back(through.front());
  Points dents = spacedAlong(through, lobe);
  // Makes the last lobe end exactly where the outline began.
  dents.back() = dents.front();
  Path outline;
  outline.moveTo(dents.front());
  for (std::size_t i = 1; i < dents.size(); ++i) {
    const double bulge = lobe * (0.14 + 0.2 * scatter(static_cast<int>(i)));
    outline.quadTo(between(dents[i - 1], dents[i]) + polar(bulge, bearing(dents[i - 1], dents[i]) - 90),
                   dents[i]);
  }
  return outline.close();
}

}  // namespace corvalis::art
