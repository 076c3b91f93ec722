// Turns the readings of a steady clock into the time that passes for the app.
#pragma once

#include <cstdint>
#include <optional>

namespace corvalis {

class FrameClock {
public:
  /// The milliseconds since the last reading. A long gap is a suspension, in which no time passes.
  [[nodiscard]] int elapsedUntil(std::int64_t now) {
    const std::int64_t gap = now - last_.value_or(now);
    last_ = now;
    return gap > longestFrame ? 0 : static_cast<int>(gap);
  }

private:
  static constexpr int longestFrame = 500;

  std::optional<std::int64_t> last_;
};

}  // namespace corvalis
