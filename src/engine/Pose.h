// How a node stands, and a change to some of that.
#pragma once

#include <limits>
#include <optional>

#include "platform/Geometry.h"

namespace corvalis {

/// Any property that is left out stays as it is. `at` is short for x and y, `scale` for both scales.
struct Change {
  std::optional<Point> at{};
  std::optional<double> x{};
  std::optional<double> y{};
  std::optional<double> scale{};
  std::optional<double> xScale{};
  std::optional<double> yScale{};
  std::optional<double> rotation{};
  std::optional<double> alpha{};
  std::optional<double> maskX{};
  std::optional<double> maskWidth{};
};

struct Pose {
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
  double alpha = 1;
  bool isVisible = true;

  /// A picture with a mask shows only through an upright window of this width, `maskX` right of its centre.
  /// The window may open or close over time; a picture without one shows whole.
  double maskWidth = unmasked;
  static constexpr double unmasked = std::numeric_limits<double>::infinity();
  double maskX = 0;

  [[nodiscard]] Point position() const { return {x, y}; }
  [[nodiscard]] bool isShown() const { return isVisible && alpha > 0; }
  [[nodiscard]] Transform toParent() const {
    return Transform::placing(position(), rotation, xScale, yScale);
  }

  void apply(const Change& change) {
    forEachIn(change, [this](double Pose::*property, double value) { this->*property = value; });
  }

  /// Calls `visit(property, value)` for each property that `change` names.
  template <typename Visit>
  static void forEachIn(const Change& change, Visit visit) {
    if (change.at) visit(&Pose::x, change.at->x);
    if (change.at) visit(&Pose::y, change.at->y);
    if (change.x) visit(&Pose::x, *change.x);
    if (change.y) visit(&Pose::y, *change.y);
    if (change.scale) visit(&Pose::xScale, *change.scale);
    if (change.scale) visit(&Pose::yScale, *change.scale);
    if (change.xScale) visit(&Pose::xScale, *change.xScale);
    if (change.yScale) visit(&Pose::yScale, *change.yScale);
    if (change.rotation) visit(&Pose::rotation, *change.rotation);
    if (change.alpha) visit(&Pose::alpha, *change.alpha);
    if (change.maskX) visit(&Pose::maskX, *change.maskX);
    if (change.maskWidth) visit(&Pose::maskWidth, *change.maskWidth);
  }
};

/// The opacity of an area that takes touches without being seen.
inline constexpr double unseen = 0.01;

}  // namespace corvalis
