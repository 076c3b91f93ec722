// The layout constants, worked out once at start-up.
#pragma once

#include "platform/Viewport.h"

namespace corvalis {

struct Screen {
  explicit Screen(const Viewport& viewport)
      : top(viewport.visibleArea().top),
        bottom(contentSize.height - top),
        left(viewport.safeLeft()),
        right(contentSize.width - left) {}

  /// The band along the bottom in which the hosts show the arrows, the bar and the caption over everything.
  static constexpr double barHeight = 74;

  [[nodiscard]] Point center() const { return {centerX, centerY}; }
  [[nodiscard]] Point fromCenter(double dx, double dy) const { return {centerX + dx, centerY + dy}; }

  /// Where the menu button lies over everything, at the top left.
  [[nodiscard]] Box menuButton() const { return Box::around({left + 28, top + 25.5}, {46, 41}); }

  /// Whether what is drawn in `box` shows whole and can be touched: it lies within the safe area, above the
  /// bottom band and clear of the menu button.
  [[nodiscard]] bool isInReach(const Box& box) const {
    return box.left >= left && box.right <= right && box.top >= top && box.bottom <= bottom - barHeight &&
           box.intersection(menuButton()).isEmpty();
  }

  double top;  ///< Of the visible area.
  double bottom;
  double left;  ///< Of the safe area.
  double right;
  double centerX = contentSize.width / 2;
  double centerY = contentSize.height / 2;
};

}  // namespace corvalis
