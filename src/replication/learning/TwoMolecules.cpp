// The copy is checked, and bubbles merge into two molecules.
#include "replication/learning/Replication.h"

namespace corvalis {

// Each polymerase checks as it builds, which is not drawn: no polymerase goes back over DNA that is done.
// The finished fork stands still while the caption is read.
void Replication::proofread() {
  lock();
  if (isRevisited()) hide({newEnds, fragmentEnds, leadingJointEnds});
  hide({largePolymeraseI, leftPolymeraseI, polymeraseI, polymerase3, laggingPolymerases[0],
        laggingPolymerases[1]});
  fadeOut({newEnds, fragmentEnds, leadingJointEnds}, {1, 1000});
  after(18000).then(unlock);
}

// The fork gives way to a long stretch of DNA with three bubbles.
void Replication::showBubbles() {
  lock();
  fadeOut({leadingStrand, fragments, otherForkStrands, sealingStrand, originJoint, captionsLeadingStrand,
           captionsLaggingStrand, captionsReplicationFork, captionsOtherFork, originMark},
          {1, 1000});
  crossFade(separatedStrands, bubbles[0], {1000, 1000});
  crossFade(bubbles[0], bubbles[1], {2000, 1000}).then(unlock);
}

// The bubbles grow and merge, a picture a second.
void Replication::mergeBubbles() {
  lock();
  fadeOut(bubbles[1], {2000, 1000});
  for (int i = 2; i < 10; ++i) blink(bubbles[i], {1, 0}, {1000 * (i - 1), 1000});
  fadeIn(bubbles[10], {9000, 1000}).then(unlock);
}

}  // namespace corvalis
