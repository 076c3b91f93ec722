// Transcription begins: the promoter, its factor, and the polymerase's first nucleotides.
#include "transcription/learning/Transcription.h"

namespace corvalis {

// Between divisions the DNA lies unwound in the nucleus as chromatin: a band lights up on the thread that the
// nucleus names as DNA, and widens into that stretch of DNA as the nucleus fades.
void Transcription::zoomOnGene() {
  lock();
  set(zoomBand, {.at = nucleusInView + onAThread});
  fadeIn(zoomBand, {1000, 1000});
  fadeOut({nucleus, nucleusNames}, {3000, 2000});
  tween(zoomBand, {.at = fromCenter(0, -11), .scale = 1}, {5000, 1000}).then([this] { show(dna); });
  fadeOut(zoomBand, {7000, 2000});
  fadeIn(transcriptionFactor, {9000, 1000}).then(unlock);
}

// The promoter lights up.
void Transcription::markPromoter() {
  lock();
  fadeIn(promoterName, {1000, 1000});
  fadeTo(promoterHighlight, 0.7, {1000, 1000}).then(unlock);
}

// The TATA box is picked out, and the factor settles on it. The learner need not wait for that.
void Transcription::bindFactor() {
  crossFade({promoterHighlight, promoterName}, tataBox, {1000, 1000});
  tween(transcriptionFactor, onTataBox, {2000, 1000}).then(unlock);
}

// The TATA box's close-up gives way to its name, clear of where the polymerase will sit. RNA polymerase,
// drawn cut open so that the closed helix shows through its window, comes down and settles on the DNA over
// the start of the gene, beside the factor, which stays on the TATA box. It keeps that size and place while
// it opens the DNA.
void Transcription::bindPolymerase() {
  lock();
  // The close-up goes once it has come in, however soon the learner went on, and before the polymerase comes
  // near it; the name comes in as it has nearly gone, lest their letters cross.
  fadeOut(tataBox, {2000, 600});
  fadeIn(tataName, {2400, 500});
  show(boundPolymerase);
  // It comes straight down from wholly above the screen, never passing over the factor or the TATA box.
  tweenFrom(boundPolymerase, {.y = screen.top - 92}, {1000, 3500});
  after(6000).then(unlock);
}

// Inside the polymerase, left of the factor, which stays on the TATA box, the helix parts: the strands come
// apart from the helix's width to the window's. The learner need not wait for that.
void Transcription::openBubble() {
  fadeIn(unwoundDna, {500, 250});
  tweenFrom(unwoundDna, {.yScale = closedShare}, {500, 1000});
}

// The strands and their ends are named where the polymerase holds them open.
void Transcription::openDna() {
  lock();
  fadeIn(strandNames, {1, 1000}).then(unlock);
}

// The first three nucleotides pair with the template, and the polymerase moves on by a base as each joins.
void Transcription::startRna() {
  lock();
  transcribe(0, 3, 1000).then(unlock);
  fadeIn(threeFiveText, {3000, 200});
}

}  // namespace corvalis
