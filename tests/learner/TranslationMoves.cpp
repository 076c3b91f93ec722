#include "learner/Moves.h"

namespace corvalis {

void moveInTranslation(Learner& /*learner*/, int /*step*/) {}

}  // namespace corvalis
