/*
 * Builds outlines as SVG path data and works out points that lie along curves. Steps such as
 * lineTo append a command to the data and widen a box by the points they name, so the text and its
 * bounds grow together. Most ready-made shapes are chained from those steps; rectangles and
 * ellipses are written out whole and get their box separately. Open and closed curves share one
 * builder of smooth pieces, and the spacing of points reuses it, so that beads follow the curve
 * that is drawn.
 */
#include "kit/Path.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace corvalis::art {
namespace {

std::string written(Point point) {
  return fmt::format("{:.2f} {:.2f} ", point.x, point.y);
}

/// The Bezier control points of the smooth piece that runs from point `i` to the next.
std::array<Point, 4> smoothPiece(const Points& points, int i, bool closed) {
  // Each control point is offset from its end by a sixth of the line between that end's two
  // neighbours, so adjoining pieces meet in the same direction. For the open points (0,0), (6,0),
  // (12,6) the first piece gets the controls (1,0) and (4,-1).
  const int count = static_cast<int>(points.size());
  // A closed curve wraps round, so index -1 is the last point; an open one repeats its end point
  // in place of the missing neighbour.
  const auto at = [&](int k) { return points[closed ? (k + count) % count : std::clamp(k, 0, count - 1)]; };
  return {at(i), at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6),
          at(i + 1)};
}

Path smooth(const Points& points, bool closed) {
  Path path;
  path.moveTo(points.front());
  // A closed curve has one more piece, from the last point back to the first.
  const int pieces = static_cast<int>(points.size()) - (closed ? 0 : 1);
  for (int i = 0; i < pieces; ++i) {
    const auto piece = smoothPiece(points, i, closed);
    path.cubicTo(piece[1], piece[2], piece[3]);
  }
  return path;
}

}  // namespace

Path Path::polyline(const Points& points) {
  Path path;
  path.moveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  return path;
}

Path Path::polygon(const Points& corners) {
  return polyline(corners).close();
}

Path Path::roundedPolygon(const Points& corners, double radius) {
  const auto towards = [radius](Point corner, Point other) {
    // At most half a side is cut at each corner, so the cuts at its two ends cannot overlap:
    // radius 10 on a side of 12 cuts 6 from each end.
    return between(corner, other, std::min(0.5, radius / distance(corner, other)));
  };
  Path path;
  const std::size_t count = corners.size();
  path.moveTo(towards(corners[0], corners[1]));
  // Runs up to `count` itself, so that the first corner is rounded last and the outline ends where
  // it began.
  for (std::size_t i = 1; i <= count; ++i) {
    const Point corner = corners[i % count];
    path.lineTo(towards(corner, corners[i - 1])).quadTo(corner, towards(corner, corners[(i + 1) % count]));
  }
  return path.close();
}

Path Path::rectangle(const Box& box, double cornerRadius) {
  // The straight parts must not become negative: a 20 by 10 box with radius 8 gets r = 5, and its
  // upright sides shrink to nothing.
  const double r = std::min({cornerRadius, box.width() / 2, box.height() / 2});
  Path path(
      fmt::format("M{1:.2f} {2:.2f}h{3:.2f}a{0} {0} 0 0 1 {0} {0}v{4:.2f}a{0} {0} 0 0 1 -{0} {0}"
                  "h-{3:.2f}a{0} {0} 0 0 1 -{0} -{0}v-{4:.2f}a{0} {0} 0 0 1 {0} -{0}Z",
                  r, box.left + r, box.top, box.width() - 2 * r, box.height() - 2 * r));
  // The constructor takes the box of given path data as unknown. It is known here, so the flag has
  // to be set again.
  path.isKnown_ = true;
  return path.including({{box.left, box.top}, {box.right, box.bottom}});
}

Path Path::ellipse(Point center, double xRadius, double yRadius, double rotation) {
  // The ellipse is two half arcs between opposite ends of this axis, because SVG draws nothing for
  // an arc that ends where it starts.
  const Point axis = polar(xRadius, rotation);
  Path path(fmt::format("M{0}A{2:.2f} {3:.2f} {4:.1f} 0 1 {1}A{2:.2f} {3:.2f} {4:.1f} 0 1 {0}Z",
                        written(center - axis), written(center + axis), xRadius, yRadius, rotation));
  path.isKnown_ = true;
  // The larger radius in both directions holds the ellipse at any rotation, though loosely.
  const double reach = std::max(xRadius, yRadius);
  return path.including({center - Point{reach, reach}, center + Point{reach, reach}});
}

Path Path::curve(const Points& through) {
  return smooth(through, false);
}

Path Path::blob(const Points& through) {
  return smooth(through, true).close();
}

// A curve lies within the hull of its control points, so they bound it.
Path& Path::moveTo(Point to) {
  data_ += "M" + written(to);
  return including({to});
}

Path& Path::lineTo(Point to) {
  data_ += "L" + written(to);
  return including({to});
}

Path& Path::quadTo(Point control, Point to) {
  data_ += "Q" + written(control) + written(to);
  return including({control, to});
}

Path& Path::cubicTo(Point control1, Point control2, Point to) {
  data_ += "C" + written(control1) + written(control2) + written(to);
  return including({control1, control2, to});
}

Path& Path::close() {
  data_ += "Z";
  return *this;
}

Path& Path::add(const Path& other) {
  data_ += other.data_;
  // Once an outline of unknown extent is added, the whole stays unknown, even though the box goes
  // on growing.
  isKnown_ = isKnown_ && other.isKnown_;
  if (const std::optional<Box> box = other.extent_)
    including({{box->left, box->top}, {box->right, box->bottom}});
  return *this;
}

Path& Path::including(std::initializer_list<Point> points) {
  for (const Point point : points) {
    if (!extent_) extent_ = Box{point.x, point.y, point.x, point.y};
    extent_ = Box{std::min(extent_->left, point.x), std::min(extent_->top, point.y),
                  std::max(extent_->right, point.x), std::max(extent_->bottom, point.y)};
  }
  return *this;
}

Points sample(double from, double to, int count, const std::function<Point(double)>& curve) {
  Points points;
  // Both ends are included, so 5 points from 0 to 1 lie 0.25 apart. `count` must be at least 2, or
  // this divides by zero.
  for (int i = 0; i < count; ++i) points.push_back(curve(from + (to - from) * i / (count - 1)));
  return points;
}

Points spacedAlong(const Points& through, double spacing) {
  constexpr int stepsPerPiece = 64;
  Points spaced{through.front()};
  Point last = through.front();
  // The distance left to the next point, carried across steps and pieces. With spacing 10 and
  // steps of 4 it goes 10, 6, 2; the next point then falls 2 into the third step. `spacing` must
  // be above 0 for the inner loop to end.
  double toGo = spacing;
  for (int i = 0; i + 1 < static_cast<int>(through.size()); ++i) {
    const auto [p0, p1, p2, p3] = smoothPiece(through, i, false);
    for (int step = 1; step <= stepsPerPiece; ++step) {
      const double t = static_cast<double>(step) / stepsPerPiece;
      const double s = 1 - t;
      const Point next = p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
      for (; distance(last, next) >= toGo; toGo = spacing) {
        last = between(last, next, toGo / distance(last, next));
        spaced.push_back(last);
      }
      // Measured from the point just placed, if there was one, so this must come before `last`
      // moves on.
      toGo -= distance(last, next);
      last = next;
    }
  }
  return spaced;
}

Points transformed(Points points, const Transform& transform) {
  for (Point& point : points) point = transform(point);
  return points;
}

double ease(double x, double from, double to) {
  // Outside the range the result stays at 0 or 1. A quarter of the way gives 0.0625 * 2.5, about
  // 0.16. `from` may exceed `to` but not equal it.
  const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double scatter(int index, int seed) {
  // Unsigned arithmetic, because it wraps on overflow where signed would be undefined. The final
  // division by 2^32 keeps the result below 1.
  auto bits =
      static_cast<std::uint32_t>(index) * 0x9E3779B1U + static_cast<std::uint32_t>(seed + 1) * 0x85EBCA77U;
  bits = (bits ^ (bits >> 16U)) * 0x7FEB352DU;
  bits = (bits ^ (bits >> 15U)) * 0x846CA68BU;
  return (bits ^ (bits >> 16U)) / 4294967296.0;
}

}  // namespace corvalis::art
