#include "learner/Moves.h"

namespace corvalis {

void moveInQuestion(Learner& /*learner*/, int /*topic*/, int /*number*/) {}

}  // namespace corvalis
