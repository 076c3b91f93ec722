// How the screen marks the ends of the model mRNA: a plain 5' or 3' only beside an end that is drawn, and
// where the strand runs on past an edge, the way to the end that lies beyond it.
#pragma once

#include <string>

#include "learner/Learner.h"

namespace corvalis {

/// Checks the marks against the strand as she sees it now; `when` names the moment in a failure.
void expectEndsMarkedTruly(Learner& learner, const std::string& when);

}  // namespace corvalis
