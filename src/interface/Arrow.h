// The Next arrow, the Prev arrow and the End button, in the bottom corners.
#pragma once

#include <string>

#include "content/Screen.h"
#include "engine/Shapes.h"

namespace corvalis {

class Arrow : public Image {
public:
  enum class Corner { Left, Right };

  static constexpr double usualWidth = 39;

  /// It starts unlocked, and acts when a touch begins on it.
  Arrow(std::string file, const Screen& screen, Corner corner, Callback action, double width = usualWidth)
      : Image(std::move(file), {width, 70},
              {corner == Corner::Left ? screen.left + 5 + width / 2 : screen.right - 5 - width / 2,
               screen.bottom - 37}),
        action_(std::move(action)) {
    unlock();
  }

  void lock() {
    alpha = 0.5;
    clearTouchHandler();
  }

  void unlock() {
    alpha = 1;
    setTouchHandler(watch(), [this](const Touch& touch) {
      if (touch.phase == TouchPhase::Began) action_();
      return touch.phase == TouchPhase::Began;
    });
  }

private:
  Callback action_;
};

}  // namespace corvalis
