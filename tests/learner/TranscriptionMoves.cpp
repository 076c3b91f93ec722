#include "learner/Moves.h"

namespace corvalis {

void moveInTranscription(Learner& /*learner*/, int /*step*/) {}

}  // namespace corvalis
