// The order of the exercise's steps.
#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

ReplicationInteract::ReplicationInteract(const Context& given) : Exercise(given, captionList(), {360, 58}) {
  addStep(&ReplicationInteract::bringHelicase);  // 1
  addStep(&ReplicationInteract::breakHydrogenBonds);
  addStep(&ReplicationInteract::unzip);
  addStep(&ReplicationInteract::coatSingleStrands);
  addStep(&ReplicationInteract::bringPolymerase);  // 5
  addStep(&ReplicationInteract::tapPolymerase);
  addStep(&ReplicationInteract::matchNucleotides);
  addStep(&ReplicationInteract::joinBackbone);
  addStep(&ReplicationInteract::formHydrogenBonds);
  addStep(&ReplicationInteract::extendLeadingStrand);  // 10
  addStep(&ReplicationInteract::bringPrimases);
  addStep(&ReplicationInteract::layPrimers);
  addStep(&ReplicationInteract::dockOnPrimers);
  addStep(&ReplicationInteract::buildFragments);
  addStep(&ReplicationInteract::bringPolymeraseI);  // 15
  addStep(&ReplicationInteract::replacePrimer, left);
  addStep(&ReplicationInteract::movePolymeraseIOn);
  addStep(&ReplicationInteract::replacePrimer, right);
  addStep(&ReplicationInteract::bringLigase);
  addStep(&ReplicationInteract::sealNick);  // 20
  addStep(&ReplicationInteract::runLigase);
  addStep(&ReplicationInteract::showBubbles);
  for (int strip = 1; strip <= 9; ++strip) addStep(&ReplicationInteract::growBubbles, strip);  // 23 to 31
  addStep(&ReplicationInteract::finishCopying);
  // The ends that meet at a nick by the origin stand apart, the nick between them: the right fragment's 3'
  // end clear of the origin's line, the other fork's fragment's 3' end clear of our leading strand's 5'.
  Node& rightFragmentEnd = endsAtPrimer(fragmentEnds, right)[0];
  set(rightFragmentEnd, {.x = rightFragmentEnd.x - 2.5});
  set(leadingJointEnds[1], {.x = leadingJointEnds[1].x + 2});
}

}  // namespace corvalis
