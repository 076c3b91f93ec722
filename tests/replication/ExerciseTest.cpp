// The DNA replication exercise, as a learner works through it.
#include <gmock/gmock.h>

#include "content/ActivityChecks.h"

namespace corvalis {
namespace {

TEST(ReplicationExercise, CanBeFinishedOnEveryDisplay) {
  for (const Size display : displays::all) expectExercisePlaysThrough(replication, display);
}

TEST(ReplicationExercise, GoesBackFromEveryStep) {
  for (const Size display : displays::all) expectExerciseGoesBack(replication, display, {});
}

}  // namespace
}  // namespace corvalis
