// The close-up in which the learner builds a new DNA strand, in three stages.
#pragma once

#include "content/BasePairingPanel.h"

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

  /// Where polymerase III stands when the new strand's 3' end is the nucleotide in the slot `pair`, or, at
  /// the slot right of the last, the primer's.
  [[nodiscard]] static Point polymeraseAt(int pair);

private:
  /// Polymerase III, as the main view draws it and larger, behind the strands: it holds the 3' end of the new
  /// strand, its front edge short of the slot that is filled next.
  Image& polymerase =
      board.add<Image>("img/polymerase3Unnamed.png", Size{44 * polymeraseScale, 76 * polymeraseScale},
                       polymeraseAt(lastPair + 1));
  static constexpr double polymeraseScale = 1.5;
  /// Its name, on its body between the pair at the new strand's 3' end and the next one to the right, where
  /// no base covers it.
  Image& polymeraseName = board.add<Image>("img/polymerase3Name.png", nameSize, nameAt(lastPair + 1));
  static constexpr Size nameSize{22, 28};
  [[nodiscard]] static Point nameAt(int pair);
  /// The leftmost slot that holds a nucleotide, or the slot right of the last while none does.
  [[nodiscard]] int threePrimeEnd() const;
};

}  // namespace corvalis
