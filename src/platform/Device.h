// The device that the app runs on, and the events that it sends.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Viewport.h"

namespace corvalis {

struct DeviceInfo {
  std::string platformName;  ///< "Android", "iPhone OS" or another.
  std::string model;         ///< "iPad" or another.
  bool isApple = false;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class SystemEvent { Start, Suspend, Resume, Exit };

struct KeyEvent {
  std::string name;  ///< "back" or another.
  bool isRelease = false;
};

class Device {
public:
  virtual ~Device() = default;

  [[nodiscard]] virtual DeviceInfo info() const = 0;
  [[nodiscard]] virtual Viewport viewport() const = 0;

  /// Whole seconds. It runs on while the app is suspended, and may be set back.
  [[nodiscard]] virtual std::int64_t wallClock() const = 0;

  /// Writes one line to the console.
  virtual void log(const std::string& line) = 0;

  /// Stores one of the app's pictures in the documents folder, in place of any file of that name.
  [[nodiscard]] virtual bool saveToDocuments(const std::string& picture, const std::string& fileName) = 0;

  /// These two do nothing on a device without a status bar or an on-screen keyboard.
  virtual void hideStatusBar() {}
  virtual void releaseKeyboardFocus() {}

  virtual void requestExit() = 0;
};

}  // namespace corvalis
