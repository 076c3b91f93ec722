// Replication bubbles grow and merge into two molecules.
#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

// Ligase, let go, seals the two joints by the origin in the same way. Then it leaves from the last that it
// sealed, and the fork gives way to a long stretch of DNA with three bubbles.
void ReplicationInteract::showBubbles() {
  lock();
  // She let it go over the nick.
  if (isRevisited()) place(ligase, {places.nick.x, places.primers[left].y});
  sealJointsByTheOrigin().then([this] {
    hide({primers, dnaPieces});
    fadeOut({newEnds, fragmentEnds, leadingJointEnds}, {1, 1000});
    // It leaves straight up. The upper template's name, which it would pass over, has gone first.
    tween(ligase, {.y = ligase.y - 40, .alpha = 0}, {1, 1500});
    fadeOut({separatedStrands, fragments, otherForkStrands, sealingStrand, originJoint, leadingStrand,
             templateNames},
            {1500, 500});
    fadeIn(bubbles[0], {2500, 1000}).then(unlock).then([this] { onTap(bubbles[0], nextStep); });
  });
}

// The bubbles are a little larger, and wait for another tap.
void ReplicationInteract::growBubbles(int strip) {
  lock();
  bringOnStrip(strip).then(unlock).then([this, strip] { onTap(bubbles[strip], nextStep); });
}

// The last two forks meet.
void ReplicationInteract::finishCopying() {
  lock();
  bringOnStrip(10).then(unlock).then([this] { dispatch(ContentEvent::LEARNFINISH); });
}

// The new strip comes in over the one before, which fades out behind it, so that the DNA never blinks. Both
// go quickly: while both show, each fork's enzymes stand twice, where they were and where they have moved to.
Cue ReplicationInteract::bringOnStrip(int strip) {
  fadeIn(bubbles[strip], {1, 120});
  fadeOut(bubbles[strip - 1], {60, 120});
  return after(700);
}

}  // namespace corvalis
