// What the ribosome scene must show wherever the strand and the chain stand: a plain 5' or 3' only beside an
// end that is drawn, the way to an end that lies beyond an edge, and the whole chain, bonds and all.
#pragma once

#include <string>

#include "learner/Learner.h"

namespace corvalis {

/// Checks the marks against the strand as she sees it now; `when` names the moment in a failure.
void expectEndsMarkedTruly(Learner& learner, const std::string& when);

/// Checks that every amino acid of the growing chain lies wholly on the screen, a little clear of its edges.
void expectChainOnTheScreen(Learner& learner);

/// Checks that the coloured amino acids that she sees, n of them, are joined into one chain by n - 1
/// peptide bonds, each across the middle of two of them and along the line between them, and no more than
/// two at any one. `when` names the moment in a failure.
void expectChainBonded(Learner& learner, const std::string& when);

}  // namespace corvalis
