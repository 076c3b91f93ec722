// How a piece follows the finger.
#pragma once

#include <functional>

#include "engine/Lifetime.h"
#include "engine/Touch.h"

namespace corvalis {

enum class Grip {
  Offset,        ///< The piece moves by as much as the finger does.
  CenterOnMove,  ///< Its centre jumps under the finger with the first move,
  CenterAtOnce,  ///< or as soon as it is touched.
};

struct Drag {
  Grip grip = Grip::Offset;
  bool comesToFront = false;
  /// Otherwise the piece hears of the touch only while the finger is on it.
  bool takesFocus = false;

  Callback onGrab{};
  /// Is told where the piece would go, and moves it there or elsewhere. Without it the piece just goes there,
  /// and wherever the drop or a cancelled touch leaves it out of sight or out of reach, it glides home: to
  /// where it stood when the drag was armed.
  std::function<void(Point wanted)> onMove{};
  /// The finger was lifted from the piece. A cancelled touch leaves it where it is, unjudged.
  std::function<void(Point finger)> onDrop{};
  Callback onCancel{};
};

/// The drop test: whether `point` lies strictly inside a box of this size about `target`.
[[nodiscard]] constexpr bool isWithin(Point point, Point target, Size box) {
  return Box::around(target, box).strictlyContains(point);
}

}  // namespace corvalis
