// The learner's moves in the DNA replication exercise.
#include "learner/Moves.h"

namespace corvalis {

void moveInReplication(Learner& learner, int /*step*/) {
  learner.carry(learner.target("img/helicase.png"), learner.screen().fromCenter(155, -11));
}

}  // namespace corvalis
