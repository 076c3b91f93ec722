// The learner's moves in the close-up panels that exercises share.
#pragma once

#include "biology/Base.h"
#include "learner/Learner.h"

namespace corvalis {

/// Whether such a piece lies exactly there and can no longer be picked up.
[[nodiscard]] bool isDockedAt(Learner& learner, const std::string& piece, Point slot);

/// The centre of a slot of the base-pairing panel on the screen. Slots are counted from the left, from 0.
[[nodiscard]] Point slotOnScreen(Learner& learner, int pair);

/// Fills the rightmost free slot while pieces can be dragged, and otherwise taps what waits for a tap.
void moveInBasePairingPanel(Learner& learner, NucleicAcid newStrand);

}  // namespace corvalis
