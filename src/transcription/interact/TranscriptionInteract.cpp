// The order of the exercise's steps.
#include "transcription/interact/TranscriptionInteract.h"

namespace corvalis {

// Fixes the order of the exercise's sixteen steps by registering a member function for each. Each
// step but the last ends by calling nextStep, after a tap, a drag or a panel event; finish
// dispatches LEARNFINISH instead. Steps start from what earlier ones left on the screen, so they
// can't be reordered freely.
TranscriptionInteract::TranscriptionInteract(const Context& given)
    : Exercise(given, captionList(), {352, 58}) {
  addStep(&TranscriptionInteract::findChromosome);  // 1
  addStep(&TranscriptionInteract::findGene);
  addStep(&TranscriptionInteract::bindFactor);
  addStep(&TranscriptionInteract::bindPolymerase);
  addStep(&TranscriptionInteract::breakBonds);  // 5
  addStep(&TranscriptionInteract::pairNucleotides);
  addStep(&TranscriptionInteract::linkNucleotides);
  addStep(&TranscriptionInteract::drivePolymerase);
  addStep(&TranscriptionInteract::freeRna);
  addStep(&TranscriptionInteract::freePolymerase);  // 10
  // The eleventh, as cutFirstIntron calls it: that step moves the cap, the tail and the end names
  // from where this one puts them.
  addStep(&TranscriptionInteract::addCapAndTail);
  addStep(&TranscriptionInteract::cutFirstIntron);
  addStep(&TranscriptionInteract::cutSecondIntron);
  addStep(&TranscriptionInteract::cutThirdIntron);
  addStep(&TranscriptionInteract::exportRna);  // 15
  addStep(&TranscriptionInteract::finish);
}

}  // namespace corvalis
