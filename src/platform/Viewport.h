// How the content area lies on a display.
#pragma once

#include "platform/Geometry.h"

namespace corvalis {

inline constexpr Size contentSize{480, 320};

/// Backdrops are this large, so no more than this is ever visible.
inline constexpr Size backdropSize{570, 360};

class Viewport {
public:
  /// Letterboxes the content area. `sideInset` is the pixels at either side that a notch or a corner may
  /// cover.
  explicit Viewport(Size pixels, double sideInset = 0);

  /// Letterboxes the same visible area on a display that has changed size.
  void resize(Size pixels);

  /// In content units.
  [[nodiscard]] Box visibleArea() const { return visible_; }
  [[nodiscard]] double safeLeft() const { return safeLeft_; }
  /// Whether the visible area ends short of the display's sides, as on a display wider than the backdrops,
  /// where the background colour shows beside it.
  [[nodiscard]] bool endsShortOfSides() const;

  [[nodiscard]] Size pixels() const { return pixels_; }
  /// Pixels to the content unit.
  [[nodiscard]] double scale() const { return scale_; }
  [[nodiscard]] Transform toPixels() const;

  /// The nearest point of the visible area.
  [[nodiscard]] Point toContent(Point pixel) const;

private:
  Size pixels_;
  double scale_;
  Box visible_;
  double safeLeft_;
};

}  // namespace corvalis
