/*
 * Swings the arrow inside its own node, each finished leg starting the next, so the owner's
 * placement stays untouched.
 */
#include "content/HintArrow.h"

namespace corvalis {

HintArrow::HintArrow(const Context& given, std::string path, Size size, Point at, Point swing)
    : Content(given), arrow_(picture(std::move(path), size, {}, shown)), swing_(swing) {
  apply({.at = at});
}

void HintArrow::bounce() {
  // Ends a loop that is still running; two would pull at the same arrow.
  halt();
  place(arrow_, {});
  swingOnce();
}

void HintArrow::swingOnce() {
  static constexpr Timing leg{1, 1000};
  moveTo(arrow_, swing_, leg).then([this] { moveTo(arrow_, {}, leg).then([this] { swingOnce(); }); });
}

}  // namespace corvalis
