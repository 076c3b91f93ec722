#include "transcription/GrowingRna.h"

#include <array>

namespace corvalis {

GrowingRna::GrowingRna(const Context& given, int length, Point first) : Content(given) {
  static constexpr std::array<double, 20> leftOfFirst{0,   17,  33,  51,  68,  85,  102, 119, 136, 153,
                                                      170, 187, 205, 222, 238, 255, 273, 290, 307, 323};
  sticks = Nodes::of(length, [&](int i) -> Node& {
    const Point at{first.x - leftOfFirst.at(static_cast<std::size_t>(i)), first.y};
    return picture("img/nucleotideStick.png", {23, 38}, at);
  });
}

Cue GrowingRna::grow(int first, int end, int delay, int interval) {
  Cue landing;
  for (Node& stick : sticks.slice(first, end)) {
    fadeIn(stick, {delay, 0});
    landing = tweenFrom(stick, {.x = screen.right + 23, .y = screen.centerY + 10}, {delay, 1000});
    delay += interval;
  }
  return landing;
}

}  // namespace corvalis
