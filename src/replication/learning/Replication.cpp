// The order of the lesson's steps.
#include "replication/learning/Replication.h"

namespace corvalis {

// Registers the 35 steps in teaching order, with every fifth one numbered. The order matters,
// because many steps start by fading out what an earlier one left on view: showPurines, for
// instance, clears the pictures that showPyrimidines brought in.
Replication::Replication(const Context& given) : Lesson(given, captionList(), {360, 60}) {
  addStep(&Replication::divideCell);  // 1
  addStep(&Replication::zoomOnChromosome);
  addStep(&Replication::unwindToChromatin);
  addStep(&Replication::pointOutDoubleStrand);
  addStep(&Replication::showLadder);  // 5
  addStep(&Replication::nameNucleotideParts);
  addStep(&Replication::pointOutBasePairs);
  addStep(&Replication::showPyrimidines);
  addStep(&Replication::showPurines);
  addStep(&Replication::pairAdenineWithThymine);  // 10
  addStep(&Replication::pairGuanineWithCytosine);
  addStep(&Replication::bringHelicase);
  addStep(&Replication::breakHydrogenBonds);
  addStep(&Replication::openFork);
  addStep(&Replication::coatSingleStrands);  // 15
  // Step 16 has no method of its own, so no drawing code runs here and the binding proteins stay
  // where coatSingleStrands sent them.
  addCaptionOnlyStep();
  addStep(&Replication::bringPolymerase);
  addStep(&Replication::matchNucleotides);
  addStep(&Replication::pointOutPyrophosphates);
  addStep(&Replication::pointOutLinks);  // 20
  addStep(&Replication::joinBackbone);
  addStep(&Replication::extendLeadingStrand);
  addStep(&Replication::pointOutLeadingStrand);
  addStep(&Replication::tryOtherTemplate);
  addStep(&Replication::layPrimers);  // 25
  addStep(&Replication::dockOnPrimers);
  addStep(&Replication::buildFragments);
  addStep(&Replication::replacePrimers);
  addStep(&Replication::sealNick);
  addStep(&Replication::proofread);  // 30
  addStep(&Replication::showBubbles);
  addStep(&Replication::mergeBubbles);
  // The last three steps share one method, each bound to its own event. tellHost only dispatches
  // it, without the lock and animation of the other steps.
  addStep(&Replication::tellHost, ContentEvent::HIDEENDBUTTON);
  addStep(&Replication::tellHost, ContentEvent::SHOWENDBUTTON);
  addStep(&Replication::tellHost, ContentEvent::LEARNFINISH);  // 35
}

}  // namespace corvalis
