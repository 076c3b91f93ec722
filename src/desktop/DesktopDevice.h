// A desktop computer, as a device.
#pragma once

#include <filesystem>

#include "platform/Device.h"

namespace corvalis {

class DesktopDevice : public Device {
public:
  DesktopDevice(const Viewport& viewport, std::filesystem::path assets, std::filesystem::path documents)
      : viewport_(viewport), assets_(std::move(assets)), documents_(std::move(documents)) {}

  [[nodiscard]] DeviceInfo info() const override { return {.platformName = "Linux", .model = "desktop"}; }
  // A copy of the state at the time of the call, which does not follow later resizing.
  [[nodiscard]] Viewport viewport() const override { return viewport_; }
  [[nodiscard]] std::int64_t wallClock() const override;
  void log(const std::string& line) override;
  [[nodiscard]] bool saveToDocuments(const std::string& picture, const std::string& fileName) override;
  void requestExit() override;

private:
  // Must outlive this object. Desktop resizes it in place, and the reference keeps the device up
  // to date.
  const Viewport& viewport_;
  std::filesystem::path assets_;
  // Empty where there is no such folder, and then saveToDocuments() warns and returns false.
  std::filesystem::path documents_;
};

}  // namespace corvalis
