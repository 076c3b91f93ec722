// The close-up in which the learner builds a new DNA strand, in three stages.
#pragma once

#include "content/BasePairingPanel.h"
#include "replication/CloseUpPolymerase.h"

namespace corvalis {

class DaughterStrandReplicationInteract : public BasePairingPanel {
public:
  explicit DaughterStrandReplicationInteract(const Context& given);

  /// The nucleotides are dragged into their slots from right to left, each base pairing faintly as it lands;
  /// then DAUGHTERSTRANDFIRST.
  void startPairing();
  /// Their pyrophosphates are tapped away; then DAUGHTERSTRANDMIDDLE.
  void startLinking();
  /// A tap on each pair forms its hydrogen bonds in full; a second later comes DAUGHTERSTRANDFINISH.
  void startBonding();

  /// The opacity of a pair's hydrogen bonds from when its base lands until the learner forms them.
  static constexpr double formingBonds = 0.35;

private:
  CloseUpPolymerase polymerase_{board};
};

}  // namespace corvalis
