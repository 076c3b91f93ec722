// The bench's report, a row at a time.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace corvalis {

// Without a floor, the floor and ratio columns stay blank.
struct Reading {
  std::string name;
  double value;
  const char* unit;
  std::optional<double> floor{};
};

class Table {
public:
  Table() { std::printf("%-46s %10s %10s %6s  %s\n", "", "app", "floor", "ratio", "target"); }

  // The reading must have a floor, or value() throws. Exactly the limit still passes: 30 against a
  // floor of 20 meets 1.5.
  void expectRatio(const Reading& reading, double most) {
    print(reading);
    std::printf("  at most %4g times", most);
    judge(reading.value <= most * reading.floor.value());
  }

  // Judges the value alone, and the limit itself is a miss. A floor is printed just for
  // comparison.
  void expectUnder(const Reading& reading, double limit) {
    print(reading);
    std::printf("  under %6g %-5s", limit, reading.unit);
    judge(reading.value < limit);
  }

  /// A reading without a target.
  static void mention(const Reading& reading) {
    print(reading);
    std::puts("");
  }

  /// Where the reading above it was taken.
  static void note(const std::string& text) { std::printf("%-46s %s\n", "", text.c_str()); }

  [[nodiscard]] bool isAllMet() const { return isAllMet_; }

private:
  // Leaves the line open for the caller to finish.
  static void print(const Reading& reading) {
    std::printf("%-46s %7.3g %-2s ", reading.name.c_str(), reading.value, reading.unit);
    if (reading.floor) {
      std::printf("%7.3g %-2s %6.2f", *reading.floor, reading.unit, reading.value / *reading.floor);
    } else {
      // As wide as the floor and ratio it stands for: 7 + 1 + 2 + 1 + 6.
      std::printf("%17s", "");
    }
  }

  void judge(bool isMet) {
    std::puts(isMet ? "  met" : "  MISSED");
    // Shows the row at once, even when the output goes to a pipe or file.
    std::fflush(stdout);
    isAllMet_ = isAllMet_ && isMet;
  }

  bool isAllMet_ = true;
};

}  // namespace corvalis
