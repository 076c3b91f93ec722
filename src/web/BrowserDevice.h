// Whatever the browser runs on, as a device.
#pragma once

#include <emscripten/val.h>

#include "platform/Device.h"

namespace corvalis {

// Keeps a reference to the viewport, which must therefore outlive the device; Browser declares its
// viewport first for that reason. viewport() returns a copy, so a caller that stores the result
// will not see later resizes.
class BrowserDevice : public Device {
public:
  BrowserDevice(emscripten::val device, const Viewport& viewport)
      : device_(std::move(device)), viewport_(viewport) {}

  [[nodiscard]] DeviceInfo info() const override { return device_["info"].as<DeviceInfo>(); }
  [[nodiscard]] Viewport viewport() const override { return viewport_; }
  // Whole seconds: Date.now() counts milliseconds, and the cast drops the fraction, so 1999 gives
  // 1.
  [[nodiscard]] std::int64_t wallClock() const override {
    return static_cast<std::int64_t>(emscripten::val::global("Date").call<double>("now") / 1000);
  }
  void log(const std::string& line) override { emscripten::val::global("console").call<void>("log", line); }
  [[nodiscard]] bool saveToDocuments(const std::string& picture, const std::string& fileName) override {
    device_.call<void>("saveToDocuments", picture, fileName);
    return true;
  }
  void requestExit() override { device_.call<void>("requestExit"); }

private:
  emscripten::val device_;
  const Viewport& viewport_;
};

}  // namespace corvalis
