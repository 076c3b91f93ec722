// The automatic elongation: five slow cycles, and then fast ones until the chain is complete.
#include "translation/TranslationSceneData.h"

namespace corvalis {

/// How long each part of a cycle takes.
struct TranslationSceneData::Pace {
  int arrival;
  int transfer;
  Timing shift;
  int exit;
};

void TranslationSceneData::elongateFrom(int first, const Listener& onEnd) {
  constexpr int slowCycles = 5;
  constexpr Pace slow{.arrival = 1000, .transfer = 1000, .shift = {500, 400}, .exit = 1500};
  constexpr Pace fast{.arrival = 500, .transfer = 500, .shift = {250, 250}, .exit = 500};

  for (int number = first; number <= chainLength; ++number) {
    const int cycle = number - first;
    const int start = cycle < slowCycles ? 1000 + 4500 * cycle : 23000 + 2000 * (cycle - slowCycles);
    Pace pace = cycle < slowCycles ? slow : fast;
    // In the exercise the last slow tRNA is gone before the first fast one comes.
    if (variant_ == Variant::Exercise && cycle == slowCycles - 1) pace.exit = 1000;
    const Listener onShifted = number == chainLength ? onEnd : Listener{};
    flyIn(number, {start, pace.arrival}).then([this, number, pace, onShifted] {
      runCycle(number, pace, onShifted);
    });
  }
}

// With tRNA `number` in the A site: the chain passes to it, all shifts, and the spent tRNA leaves.
void TranslationSceneData::runCycle(int number, const Pace& pace, const Listener& onShifted) {
  attachAminoAcid(number, pace.transfer).then([this, spent = number - 1, pace, onShifted] {
    shiftOneCodon(spent, pace.shift).then([this, spent, pace] { flyOff(spent, pace.exit); }).then(onShifted);
  });
}

}  // namespace corvalis
