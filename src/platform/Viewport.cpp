/*
 * Lets the visible area grow past the content area where the display has room, up to the
 * backdrops' size, and converts between it and pixels with one scale about a shared centre.
 */
#include "platform/Viewport.h"

#include <algorithm>

namespace corvalis {
namespace {

constexpr Point center{contentSize.width / 2, contentSize.height / 2};

double scaleToFit(Size area, Size pixels) {
  return std::min(pixels.width / area.width, pixels.height / area.height);
}

}  // namespace

// On 1170 by 640 pixels the scale is min(2.4375, 2) = 2. The width comes to 585 units and is
// clamped to 570, so the area runs from x = -45 to 525.
Viewport::Viewport(Size pixels, double sideInset)
    : pixels_(pixels),
      scale_(scaleToFit(contentSize, pixels)),
      visible_(
          Box::around(center, {std::clamp(pixels.width / scale_, contentSize.width, backdropSize.width),
                               std::clamp(pixels.height / scale_, contentSize.height, backdropSize.height)})),
      safeLeft_(std::max(visible_.left, center.x - (pixels.width / 2 - sideInset) / scale_)) {}

// The visible area and `safeLeft_` keep their values, so what was laid out by them still fits.
void Viewport::resize(Size pixels) {
  pixels_ = pixels;
  scale_ = scaleToFit(visible_.size(), pixels);
}

bool Viewport::endsShortOfSides() const {
  // Less than a pixel is no strip.
  return pixels_.width - visible_.width() * scale_ >= 1;
}

Transform Viewport::toPixels() const {
  return Transform::placing(Point{pixels_.width / 2, pixels_.height / 2} - center * scale_, 0, scale_,
                            scale_);
}

Point Viewport::toContent(Point pixel) const {
  const Point point = toPixels().inverse()(pixel);
  return {std::clamp(point.x, visible_.left, visible_.right),
          std::clamp(point.y, visible_.top, visible_.bottom)};
}

}  // namespace corvalis
