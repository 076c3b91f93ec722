// The DNA replication lesson, as a learner pages through it.
#include <gmock/gmock.h>

#include "content/ActivityChecks.h"

namespace corvalis {
namespace {

TEST(ReplicationLesson, StepsUnlockOnTime) {
  expectLessonSignals(replication, {openingOf(6750), lockedFor(3000), lockedFor(3000), "LOCKNEXT LOCKPREV"});
}

}  // namespace
}  // namespace corvalis
