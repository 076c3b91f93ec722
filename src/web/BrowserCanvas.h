// Hands the engine's frames to the page's painter, once their pictures have arrived.
#pragma once

#include <emscripten/val.h>

#include <optional>

#include "platform/Canvas.h"
#include "platform/Viewport.h"

namespace corvalis {

class BrowserCanvas : public Canvas {
public:
  /// Follows `viewport` as it changes.
  BrowserCanvas(emscripten::val painter, emscripten::val pictures, const Viewport& viewport)
      : painter_(std::move(painter)), pictures_(std::move(pictures)), viewport_(viewport) {}

  void keepReady(const std::vector<std::string>& paths) override;
  /// Paints over only what differs from the frame before. Leaves the last frame on the screen while it is
  /// waiting.
  void present(const Frame& frame) override;
  /// Has the next frame painted whole, as when the canvas may have lost what it showed.
  void forget() { shown_.reset(); }

  /// Whether pictures that the scene needs are still on their way.
  [[nodiscard]] bool isWaiting() const { return pictures_["areAwaited"].as<bool>(); }

private:
  void paint(const Mark& mark, const Transform& toPixels);

  emscripten::val painter_;
  emscripten::val pictures_;
  const Viewport& viewport_;
  /// What the canvas shows, unless it has been forgotten.
  std::optional<Frame> shown_;
};

}  // namespace corvalis
