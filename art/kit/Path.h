// Outlines: straight, curved or threaded smoothly through points.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace corvalis::art {

using Points = std::vector<Point>;

class Path {
public:
  Path() = default;
  /// From SVG path data.
  explicit Path(std::string data) : data_(std::move(data)), isKnown_(data_.empty()) {}

  [[nodiscard]] static Path polyline(const Points& points);
  [[nodiscard]] static Path polygon(const Points& corners);
  [[nodiscard]] static Path roundedPolygon(const Points& corners, double radius);
  [[nodiscard]] static Path rectangle(const Box& box, double cornerRadius = 0);
  [[nodiscard]] static Path ellipse(Point center, double xRadius, double yRadius, double rotation = 0);
  [[nodiscard]] static Path circle(Point center, double radius) { return ellipse(center, radius, radius); }
  /// An open curve through every point.
  [[nodiscard]] static Path curve(const Points& through);
  /// A closed curve through every point.
  [[nodiscard]] static Path blob(const Points& through);

  Path& moveTo(Point to);
  Path& lineTo(Point to);
  Path& quadTo(Point control, Point to);
  Path& cubicTo(Point control1, Point control2, Point to);
  Path& close();
  /// Adds another outline to this one.
  Path& add(const Path& other);

  [[nodiscard]] const std::string& data() const { return data_; }
  /// A box that holds the whole outline, if it is known: it is not for one made from SVG path data.
  [[nodiscard]] std::optional<Box> extent() const { return isKnown_ ? extent_ : std::nullopt; }

private:
  Path& including(std::initializer_list<Point> points);

  std::string data_;
  std::optional<Box> extent_;
  bool isKnown_ = true;
};

/// `count` points of a curve, for parameters from `from` to `to` inclusive.
[[nodiscard]] Points sample(double from, double to, int count, const std::function<Point(double)>& curve);

/// Points `spacing` apart along `Path::curve(through)`: for beads, bases and the like.
[[nodiscard]] Points spacedAlong(const Points& through, double spacing);

[[nodiscard]] Points transformed(Points points, const Transform& transform);

/// Rises smoothly from 0, where `x` is `from`, to 1, where it is `to`.
[[nodiscard]] double ease(double x, double from, double to);

/// A number from 0 to 1 that looks random and is the same in every build.
[[nodiscard]] double scatter(int index, int seed = 0);

}  // namespace corvalis::art
