// The checks that every lesson and every exercise must pass.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "learner/Walks.h"

namespace corvalis {

/// Writes down an activity's signals: "LOCKNEXT LOCKPREV @3000 UNLOCKNEXT UNLOCKPREV".
class SignalLog {
public:
  explicit SignalLog(Learner& learner);

  /// What has come since the last call, with times counted from then.
  [[nodiscard]] std::string take();

private:
  Learner& learner_;
  Lifetime life_;
  std::int64_t since_;
  std::int64_t last_;
  std::string log_;
};

/// The signals of a lesson step that locks both arrows for so many milliseconds.
[[nodiscard]] std::string lockedFor(int milliseconds);
/// The signals of a lesson's opening, which starts a millisecond after the lesson is built.
[[nodiscard]] std::string openingOf(int milliseconds);

/// Pages through the whole lesson. `steps` holds each step's signals.
void expectLessonSignals(int topic, const std::vector<std::string>& steps);

/// For each step, the pictures that may end differently when it is reached by going back. "shape" stands for
/// the plain shapes, "order" for the stacking; step 0 holds for every step.
using Differences = std::map<int, std::set<std::string>>;

/// Goes back from every step, compares it with the first time, and goes on to the end.
void expectLessonGoesBack(int topic, Size display, const Differences& differences);
void expectExerciseGoesBack(int topic, Size display, const Differences& differences);

/// Plays to the end, checking that every caption but the last step's has words and that all texts fit.
void expectLessonPlaysThrough(int topic, Size display);
void expectExercisePlaysThrough(int topic, Size display);

/// On every display she opens the lesson and watches steps `first` to `last`, each from her Next until she
/// can go back; `look` sees each frame, every `frameLength` milliseconds.
void watchLessonStepsOnEveryDisplay(int topic, int first, int last, int frameLength,
                                    const std::function<void(Learner&, Size display)>& look);

/// Watches a step that lifts chromosome 11 out of the set, up to its end: the close-up first shows over the
/// left-hand copy of pair 11, stays there until it is whole, and once it has left, the set keeps only the
/// other copy of the pair.
void expectChromosome11LiftedOutOfItsPair(Learner& learner);
/// Watches the same step: chromosome 11 grows only once the set, its names too, has gone, and so never
/// over the other chromosomes.
void expectChromosome11GrowsOnlyOnceTheSetHasGone(Learner& learner);

}  // namespace corvalis
