// A source of chance that gives the same numbers from the same seed on every platform.
#pragma once

#include <cstdint>

namespace corvalis {

class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A whole number from `low` to `high` inclusive, each as likely as the next.
  [[nodiscard]] int between(int low, int high) {
    // SplitMix64. With 64 bits the remainder's bias is far too small to see.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return low + static_cast<int>((bits ^ (bits >> 31U)) % static_cast<std::uint64_t>(high - low + 1));
  }

private:
  std::uint64_t state_;
};

}  // namespace corvalis
