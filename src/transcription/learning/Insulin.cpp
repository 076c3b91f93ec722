// What insulin is, and the cells that make it.
#include "transcription/learning/Transcription.h"

namespace corvalis {

// The pancreas is found in the body and enlarged, and a lens shows one of its islets.
void Transcription::findPancreas() {
  lock();
  hintArrow.halt();
  fadeOut({chromosome11, chromosome11Name, geneNames, insulinGeneLight}, {1000, 1000});
  fadeOut({hintArrow, geneNucleus, mRNAlast2, ribosomeOnMrna, arrowToInsulin, insulinPicture}, {1000, 1000});
  fadeIn(silhouette, {1000, 2000});
  fadeIn(organShade, {3000, 2000});
  fadeIn(pancreas, {5000, 2000}).then([this] { hide(organShade); });
  tween(pancreas, {.y = screen.centerY - 22, .scale = 1}, {8000, 2000});
  crossFade(silhouette, pancreasName, {10000, 1500});
  fadeIn(islets, {12000, 2000}).then(unlock);
}

// The whole protein appears, and its chains flash one after the other.
void Transcription::showBothChains() {
  lock();
  crossFade({pancreas, pancreasName, islets}, {layout, chainA, chainB}, {1000, 1000});
  blink(chainACircles, {1, 0}, {2000, 400});
  blink(chainBCircles, {1, 0}, {2800, 400}).then(unlock);
}

// Only the A chain is left, and it fills the screen.
void Transcription::zoomOnChainA() {
  lock();
  fadeOut({chainA, chainB, layout.insulinProtein}, {1000, 1000});
  tween(layout, InsulinAChainLayout::closeUp, {2000, 1000}).then(unlock);
}

// A beta cell grows out of the islet, which gives way to it at once, lest their labels mingle. Then the view
// goes on into the nucleus: the cell melts away around its nucleus where it stands, and only then does the
// nucleus grow, so that it never leaves its place in the cell and the cell never swells over the caption. The
// nucleus names its parts once it has grown.
void Transcription::zoomOnNucleus() {
  lock();
  fadeOut(layout, {1000, 1000});
  fadeIn(islets, {1000, 2000});
  tween(cell, {.at = cellInView, .scale = 1, .alpha = 1}, {3000, 2000});
  fadeOut(islets, {3000, 1200});
  fadeIn(nucleus, {8000, 400});
  fadeOut(cell, {8000, 500});
  tween(nucleus, {.at = nucleusInView, .scale = 1}, {8500, 1500});
  fadeIn(nucleusNames, {10000, 400});
  after(12000).then(unlock);
}

}  // namespace corvalis
