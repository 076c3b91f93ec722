// The measurements. The floor is measured afresh beside each, so that both meet the same machine.
#pragma once

#include <filesystem>

#include "bench/Samples.h"
#include "bench/Table.h"
#include "bench/Tape.h"
#include "desktop/Desktop.h"

namespace corvalis {

class Bench {
public:
  static constexpr Size display{1920, 1080};

  /// `programs` is the folder of the app and the floor.
  explicit Bench(std::filesystem::path programs) : programs_(std::move(programs)) {}

  /// Prints the figures, and returns whether all meet their targets.
  [[nodiscard]] bool run();

private:
  static constexpr std::uint64_t seed = 1;

  void measureLaunch();
  void measureRest();
  void measureEngine();
  void measureActivities(Desktop& desktop);
  void measureRestarts(Desktop& desktop);
  void measureBreak(Desktop& desktop);
  [[nodiscard]] Samples floorFrames();

  std::filesystem::path programs_;
  Tapes tapes_ = recordTapes(display, seed);
  Table table_;
  double floorMemory_ = 0;
};

}  // namespace corvalis
