// Points, boxes and transforms. Lengths are content units, y grows downwards, angles are clockwise degrees.
#pragma once

#include <cmath>
#include <numbers>

namespace corvalis {

[[nodiscard]] constexpr double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}
[[nodiscard]] constexpr double degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

[[nodiscard]] inline double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

/// The point `share` of the way from `a` to `b`.
[[nodiscard]] constexpr Point between(Point a, Point b, double share = 0.5) {
  return a + (b - a) * share;
}

/// The offset of `length` in the direction `angle`: 0 is right, 90 is down.
[[nodiscard]] inline Point polar(double length, double angle) {
  return {length * std::cos(radians(angle)), length * std::sin(radians(angle))};
}

/// The direction in which `to` lies from `from`, from -180 to 180.
[[nodiscard]] inline double bearing(Point from, Point to) {
  return degrees(std::atan2(to.y - from.y, to.x - from.x));
}

struct Size {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  [[nodiscard]] static constexpr Box around(Point center, Size size) {
    return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
            center.y + size.height / 2};
  }

  [[nodiscard]] constexpr double width() const { return right - left; }
  [[nodiscard]] constexpr double height() const { return bottom - top; }
  [[nodiscard]] constexpr Size size() const { return {width(), height()}; }
  [[nodiscard]] constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  [[nodiscard]] constexpr bool isEmpty() const { return right <= left || bottom <= top; }

  /// The edge counts as inside.
  [[nodiscard]] constexpr bool contains(Point p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }

  /// The edge counts as outside. Drops are judged by this.
  [[nodiscard]] constexpr bool strictlyContains(Point p) const {
    return p.x > left && p.x < right && p.y > top && p.y < bottom;
  }

  [[nodiscard]] constexpr Box intersection(const Box& other) const {
    return {left > other.left ? left : other.left, top > other.top ? top : other.top,
            right < other.right ? right : other.right, bottom < other.bottom ? bottom : other.bottom};
  }

  friend constexpr bool operator==(const Box&, const Box&) = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales, then rotates, then moves the origin to `at`.
  [[nodiscard]] static Transform placing(Point at, double rotation = 0, double xScale = 1,
                                         double yScale = 1) {
    if (rotation == 0) return {xScale, 0, 0, yScale, at.x, at.y};
    const Point axis = polar(1, rotation);
    return {axis.x * xScale, axis.y * xScale, -axis.y * yScale, axis.x * yScale, at.x, at.y};
  }

  [[nodiscard]] constexpr Point operator()(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }

  /// The smallest upright box that holds the mapped box.
  [[nodiscard]] Box operator()(const Box& box) const {
    return Box::around((*this)(box.center()), {std::abs(a) * box.width() + std::abs(c) * box.height(),
                                               std::abs(b) * box.width() + std::abs(d) * box.height()});
  }

  /// Applies `inner` first.
  [[nodiscard]] constexpr Transform operator*(const Transform& inner) const {
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }

  [[nodiscard]] constexpr Transform inverse() const {
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace corvalis
