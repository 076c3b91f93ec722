// The close-up in which the learner parts six base pairs and builds RNA on the template strand.
#pragma once

#include "content/BasePairingPanel.h"

namespace corvalis {

/// Once started, it goes from stage to stage by itself. Going back halts it, and a restart takes it up again.
class DaughterStrand : public BasePairingPanel {
public:
  explicit DaughterStrand(const Context& given);

  /// Taps break the bonds, from the right. DAUGHTERSTRANDFIRST follows a second after the last.
  void start();
  /// The RNA nucleotides go to their partners in any order. DAUGHTERSTRANDMIDDLE comes with the G.
  void restartMiddle();
  /// With all six in place, taps release the pyrophosphates of all but the first, from the right.
  /// DAUGHTERSTRANDFINISH comes with the last.
  void restartFinish();

private:
  void dropCodingStrand();
  void onTrayHolding(bool anyPiece) override;

  Nodes codingStrand_;
  /// The coding strand once the RNA has taken its place: held aside, below it, as in the bubble.
  Node* codingStrandAside_ = nullptr;
  /// The 3' and 5' marks at the ends of the row under the template.
  Node* lowerEnds_ = nullptr;
  /// The OH of the RNA's free 3' end, where the next nucleotide would join, named once the RNA is whole.
  Node* threePrimeOh_ = nullptr;
};

}  // namespace corvalis
