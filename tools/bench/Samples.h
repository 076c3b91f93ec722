// Timings, in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace corvalis {

// Runs from its construction; assigning a new one restarts it. The steady clock is not moved by
// changes to the system's time.
class Stopwatch {
public:
  [[nodiscard]] double elapsed() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class Samples {
public:
  void add(double sample) {
    // Keeps the samples in ascending order, which quantile relies on to find its answer by index.
    sorted_.insert(std::upper_bound(sorted_.begin(), sorted_.end(), sample), sample);
  }
  void add(const Samples& others) {
    for (const double sample : others.sorted_) add(sample);
  }

  /// The sample that this share of them does not exceed. Throws if there are none.
  [[nodiscard]] double quantile(double share) const {
    // Rounds the index down: of 100 samples, 0.99 gives index 98, and the median of four is the
    // second.
    return sorted_.at(static_cast<std::size_t>(share * (static_cast<double>(sorted_.size()) - 1)));
  }
  [[nodiscard]] double median() const { return quantile(0.5); }
  [[nodiscard]] bool isEmpty() const { return sorted_.empty(); }
  [[nodiscard]] double worst() const { return quantile(1); }

private:
  std::vector<double> sorted_;
};

}  // namespace corvalis
