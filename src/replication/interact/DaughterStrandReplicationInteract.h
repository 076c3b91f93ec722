// The close-up in which the learner builds a new DNA strand, in three stages.
#pragma once

#include "content/BasePairingPanel.h"

namespace corvalis {

class DaughterStrandReplicationInteract : public BasePairingPanel {
public:
  explicit DaughterStrandReplicationInteract(const Context& given);

  /// The nucleotides are dragged into their slots from right to left; then DAUGHTERSTRANDFIRST.
  void startPairing();
  /// Their pyrophosphates are tapped away; then DAUGHTERSTRANDMIDDLE.
  void startLinking();
  /// A tap on each pair forms its hydrogen bonds; a second later comes DAUGHTERSTRANDFINISH.
  void startBonding();
};

}  // namespace corvalis
