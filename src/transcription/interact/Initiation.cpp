// The learner finds the insulin gene and brings its factor and the polymerase to it.
#include "transcription/interact/TranscriptionInteract.h"

namespace corvalis {

// The learner taps chromosome 11.
void TranscriptionInteract::findChromosome() {
  lock();
  onTap(chromosome11Highlight, nextStep);
}

// One copy of chromosome 11 is lifted out of its pair in the set, and the learner taps its insulin gene. The
// set fades as it rises, and has gone before it grows over where the set lay.
void TranscriptionInteract::findGene() {
  lock();
  fadeIn(chromosome11Highlight, {1, 500});
  chromosomeSet.liftChromosome11(1000, fromCenter(-180, -22));
  fadeOut({chromosomeSet.lifted, chromosome11Highlight, setLabels}, {1600, 500});
  fadeIn(chromosome11Name, {5000, 1000}).then(unlock).then([this] { onTap(geneTapArea, nextStep); });
}

// The gene's band widens into DNA, and the learner drags the factor to the promoter as soon as it shows.
void TranscriptionInteract::bindFactor() {
  lock();
  show(zoomBand);
  tween(zoomBand, {.at = fromCenter(0, -11), .scale = 1}, {1000, 1000});
  fadeOut({chromosome11, chromosome11Name}, {1000, 1000});
  fadeIn(dna.piece, {2000, 0});
  fadeOut(zoomBand, {2000, 2000});
  fadeIn({transcriptionFactor, factorFrame}, {2000, 1000});
  fadeIn({dna.baseStrip, dna.geneName, codingRowEnds}, {4000, 1000}).then(unlock);

  const auto judge = [this](Point) {
    if (isWithin(transcriptionFactor.position(), factorDock, transcriptionFactor.size)) return nextStep();
    moveTo(transcriptionFactor, factorHome, {1, 500});
  };
  onDrag(transcriptionFactor, {.onDrop = judge});
}

// The factor settles, and the learner drags RNA polymerase to its side.
void TranscriptionInteract::bindPolymerase() {
  place(transcriptionFactor, factorDock);
  hide(factorFrame);
  show({dna.freePolymerase, polymeraseFrame});
  const auto judge = [this](Point) {
    if (isWithin(dna.freePolymerase.position(), polymeraseDock, dna.freePolymerase.size)) nextStep();
  };
  onDrag(dna.freePolymerase, {.onDrop = judge});
}

}  // namespace corvalis
