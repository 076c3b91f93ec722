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

// RNA polymerase flies in and settles on the DNA over the start of the gene, beside the factor, which stays
// on the TATA box. The DNA is still closed.
void Transcription::bindPolymerase() {
  lock();
  show(freePolymerase);
  tweenFrom(freePolymerase, {.x = screen.right + 98, .y = screen.top - 99}, {1000, 2000});
  tween(freePolymerase, besideFactor, {3000, 2000});
  after(6000).then(unlock);
}

// Where it sits, the polymerase is shown cut open, with the DNA parting inside it, left of the factor, which
// stays on the TATA box: the strands come apart from the helix's width to the window's. The learner need not
// wait for that.
void Transcription::openBubble() {
  fadeOut(tataBox, {1, 1000});
  tween(freePolymerase,
        {.x = bindsAt + openDna::wideBodyMiddle, .y = boundPolymerase.y, .scale = openDna::freeScale},
        {1, 1000});
  crossFade(freePolymerase, boundPolymerase, {1000, 0});
  fadeIn(unwoundDna, {1000, 250});
  tweenFrom(unwoundDna, {.yScale = closedShare}, {1000, 1000});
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
