// From a dividing cell down to the double strand.
#include "replication/learning/Replication.h"

namespace corvalis {

// A cell goes through mitosis and becomes two.
void Replication::divideCell() {
  lock();
  nextStage({centrioles[0], chromosomes[0]}, {centrioles[1], chromosomes[1]}, 1, {500, 750});
  crossFade({centrioles[1], cellNucleus}, centrioles[2], {1250, 500});
  nextStage(chromosomes[1], chromosomes[2], 2, {2250, 500});
  nextStage(chromosomes[2], chromosomes[3], 3, {3250, 500});
  crossFade(chromosomes[3], chromosomes[4], {4250, 500});  // still anaphase
  nextStage({cellBase, chromosomes[4], centrioles[2]}, pinchingCell, 4, {5250, 500});
  nextStage(pinchingCell, daughterCells, 5, {6250, 500}).then(unlock);
}

Cue Replication::nextStage(const Nodes& from, const Nodes& to, int next, Timing timing) {
  const int halfway = timing.delay + (timing.duration / 2);
  fadeOut(stageNames[next - 1], {halfway, 1});
  fadeIn(stageNames[next], {halfway, 1});
  return crossFade(from, to, timing);
}

// The cell gives way to a close-up of one chromosome.
void Replication::zoomOnChromosome() {
  lock();
  if (isRevisited()) hide(cellStages);
  fadeOut(cellStages, {1, 1000});
  fadeIn(dividingCell, {500, 500});
  // The lens fades in whole, never cut by the edge of its mask.
  set(zoomWindow, {.alpha = 0, .maskX = -10});
  fadeIn(zoomWindow, {1000, 1000});
  fadeIn(enlargedChromosome, {2000, 1000});
  fadeIn(chromosome, {2500, 500}).then(unlock);
}

// Between divisions the cell has a nucleus again, and in it the chromosomes have unwound into threads of
// chromatin; one thread is followed down through its nucleosomes to bare DNA.
void Replication::unwindToChromatin() {
  lock();
  fadeOut(chromosome, {1, 500});
  crossFade(dividingCell, cellBetweenDivisions, {1, 1000});
  fadeOut(enlargedChromosome, {1, 800});
  fadeIn(unwindingChromosome, {600, 1000});
  crossFade(unwindingChromosome, {chromatinOverview, chromatin}, {2000, 400});
  fadeIn({nucleosomeDesc, dnaDesc}, {2500, 500}).then(unlock);
}

// The labels go, and the double strand blinks.
void Replication::pointOutDoubleStrand() {
  lock();
  if (isRevisited()) hide(chromatin);
  fadeOut(chromatin, {1, 400});
  fadeOut({nucleosomeDesc, dnaDesc}, {1, 500});
  blink(strandHighlight, {1, 0, 1, 0, 1, 0}, {500, 500}).then(unlock);
}

}  // namespace corvalis
