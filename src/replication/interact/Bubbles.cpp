// Replication bubbles grow and merge into two molecules.
#include <algorithm>
#include <cmath>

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
  // The names come once the enzymes of the forks that met last have gone from between the molecules.
  fadeIn(moleculeNames, {700, 400});
}

// The new strip comes in over the one before, which fades out behind it, so that the DNA never blinks. Both
// go quickly: while both show, each fork's enzymes stand twice, where they were and where they have moved to.
// Where two forks meet, the new strip opens out from there over the one before instead, so that the two new
// molecules take the place of the bubbles' arms rather than showing through them, while the enzymes of those
// forks, done, leave.
Cue ReplicationInteract::bringOnStrip(int strip) {
  constexpr int untilUnlocked = 700;
  const auto meetings = origins::meetings();
  const auto* meeting = std::find_if(meetings.begin(), meetings.end(),
                                     [strip](const origins::Meeting& each) { return each.moment == strip; });
  if (meeting == meetings.end()) {
    fadeIn(bubbles[strip], {1, 120});
    fadeOut(bubbles[strip - 1], {60, 120});
    return after(untilUnlocked);
  }
  constexpr int opening = 600;
  const double opened = bubbleStripSize.width + 2 * std::abs(meeting->x);
  set(bubbles[strip], {.alpha = 1, .maskX = meeting->x, .maskWidth = 0});
  tween(bubbles[strip], {.maskWidth = opened}, {1, opening});
  fadeOut(bubbles[strip - 1], {opening, 1});
  const auto index = 2 * static_cast<int>(meeting - meetings.begin());
  for (const auto& [leaver, away] : {std::pair{index, -30.0}, {index + 1, 30.0}}) {
    Node& enzymes = bubbleLeavers[leaver];
    place(enzymes, {bubbles[0].x + meeting->x, bubbles[0].y});
    fadeIn(enzymes, {1, 1});
    tween(enzymes, {.y = enzymes.y + away, .alpha = 0}, {100, opening});
  }
  return after(untilUnlocked);
}

}  // namespace corvalis
