// From the whole genome to one gene, and what becomes of its message.
#include "transcription/learning/Transcription.h"

namespace corvalis {

// The 46 chromosomes appear, and then their two labels.
void Transcription::showChromosomeSet() {
  lock();
  fadeIn(karyotype, {1000, 2000});
  fadeIn(autosomes, {3000, 2000});
  fadeIn(sexChromosomes, {5000, 2000}).then(unlock);
}

// One copy of chromosome 11 is lifted out of its pair in the set, and is named.
// The set fades as it rises, and has gone before it grows over where the set lay.
void Transcription::pickOutChromosome11() {
  lock();
  blinkThrice(chromosome11Highlight, 0);
  chromosomeSet.liftChromosome11(3000, *enlarged.at);
  fadeOut({chromosomeSet.lifted, autosomes, sexChromosomes}, {3600, 500});
  fadeIn(chromosome11Name, {5000, 1000});
  // Its genes are the red and green bands that it already shows; the insulin gene is first lit, in yellow,
  // in the step that says so.
  after(9500).then(unlock);
}

// The genes' names slide in from the right, never over the chromosome's bands, and then the insulin gene is
// lit, and stays so.
void Transcription::nameGenes() {
  lock();
  fadeIn(geneNames, {1000, 2000});
  tweenFrom(geneNames, {.x = geneNames.x + 60}, {1000, 2000});
  fadeIn(insulinGeneLight, {3000, 1000}).then(unlock);
}

// The nucleus that holds the DNA shows; an mRNA grows out of the gene, out of the nucleus, and an arrow
// points from the gene to it.
void Transcription::copyGeneToMrna() {
  lock();
  fadeIn(geneNucleus, {1, 1000});
  fadeIn(mRNAlast2, {1, 2500});
  tweenFrom(mRNAlast2, {.x = screen.left + 60, .y = screen.top + 60, .scale = 0.1}, {1, 2500});
  tweenFrom(hintArrow, {.x = screen.left}, {3000, 1000}).then([this] { hintArrow.bounce(); });
  fadeIn(hintArrow, {3000, 1000}).then(unlock);
}

// The mRNA shrinks beside its gene, a ribosome comes onto it, and insulin grows. Coming back, the learner
// finds that already done.
void Transcription::showProteinProduct() {
  const Change grown{.scale = 0.5, .alpha = 1};
  keepArrowBouncing();
  if (isRevisited()) {
    set(mRNAlast2, shrunkMrna);
    set(insulinPicture, grown);
    show({ribosomeOnMrna, arrowToInsulin});
    return;
  }
  lock();
  tween(mRNAlast2, shrunkMrna, {1, 1000});
  fadeIn(ribosomeOnMrna, {1001, 1000});
  fadeIn(arrowToInsulin, {2001, 2000});
  tween(insulinPicture, grown, {2001, 2000}).then(unlock);
}

// Only the caption changes. Going back has halted the arrow, so it sets out again.
void Transcription::keepArrowBouncing() {
  if (isRevisited()) hintArrow.bounce();
}

// The caption turns to translation, and so does the arrow: it leaves the nucleus for the arrow from the mRNA
// to insulin, and swings on there.
void Transcription::pointAtTranslation() {
  keepArrowBouncing();
  tween(hintArrow, atTranslation, {1, 1000});
}

}  // namespace corvalis
