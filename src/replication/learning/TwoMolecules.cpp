// The copy is checked, and bubbles merge into two molecules.
#include <algorithm>
#include <cmath>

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

// The bubbles grow, a picture a second, each coming in over the one before. Where two forks meet, the new
// picture opens out from there at once, so that the two new molecules take the place of the bubbles' arms
// rather than showing through them, while the enzymes of those forks, done, leave.
void Replication::mergeBubbles() {
  lock();
  for (int moment = 2; moment < origins::moments; ++moment) {
    const int comesIn = 1000 * (moment - 1);
    Node& before = bubbles[moment - 1];
    Node& now = bubbles[moment];
    const auto meetings = origins::meetings();
    const auto* meeting =
        std::find_if(meetings.begin(), meetings.end(),
                     [moment](const origins::Meeting& each) { return each.moment == moment; });
    if (meeting == meetings.end()) {
      set(now, {.maskWidth = Pose::unmasked});
      fadeIn(now, {comesIn, 1000});
      // Bubble 2 stays until bubble 3 has come in.
      fadeOut(before, {comesIn + 1000, 1});
      continue;
    }
    const double opened = bubbleStripSize.width + 2 * std::abs(meeting->x);
    set(now, {.maskX = meeting->x, .maskWidth = 0});
    fadeIn(now, {comesIn, 1});
    tween(now, {.maskWidth = opened}, {comesIn, 900});
    fadeOut(before, {comesIn + 900, 1});
    const auto index = 2 * static_cast<int>(meeting - meetings.begin());
    for (const auto& [leaver, away] : {std::pair{index, -30.0}, {index + 1, 30.0}}) {
      Node& enzymes = bubbleLeavers[leaver];
      place(enzymes, {bubbles[0].x + meeting->x, bubbles[0].y});
      fadeIn(enzymes, {comesIn, 1});
      tween(enzymes, {.y = enzymes.y + away, .alpha = 0}, {comesIn + 100, 900});
    }
  }
  // The names come once the enzymes of the forks that met last have gone from between the molecules.
  fadeIn(moleculeNames, {1000 * (origins::moments - 1), 400});
  after(10000).then(unlock);
}

}  // namespace corvalis
