#include "transcription/interact/DaughterStrand.h"

namespace corvalis {

DaughterStrand::DaughterStrand(const Context& given)
    : BasePairingPanel(given, NucleicAcid::RNA),
      codingStrand_(Nodes::of(closeUp::pairCount, [this](int pair) -> Node& {
        return nucleotide(closeUp::partnerAt(pair, NucleicAcid::DNA), slot(pair));
      })) {
  show({links, bondMarks});
  // The close-up is of the DNA inside RNA polymerase, which is drawn round it.
  board.add<Image>("img/polymeraseRound.png", Size{436, 238}, Point{15, -15}).toBack();
}

void DaughterStrand::start() {
  awaitCircles(unseen, [this](int pair) {
    hide(bondsOf(pair));
    if (pair == 0) after(1000).then([this] { dropCodingStrand(); });
  });
}

void DaughterStrand::dropCodingStrand() {
  // It fades as it falls, and is gone by the time it would leave the frame for the caption.
  tween({codingStrand_, links}, {.y = screen.bottom}, {1, 2500});
  fadeOut({codingStrand_, links}, {1, 400});
  // The links return unseen, to serve the RNA.
  tween(links, {.y = links[0].y, .alpha = 0}, {2501, 0});
  show(pieces);
  restartMiddle();
  dispatch(PanelEvent::DAUGHTERSTRANDFIRST);
}

void DaughterStrand::restartMiddle() {
  awaitPieces(Order::Any, [this](int pair) {
    // It pairs with its template base as the coding strand's base did: by hydrogen bonds.
    show(bondsOf(pair));
    if (pair == 0) dispatch(PanelEvent::DAUGHTERSTRANDMIDDLE);
    if (isStrandComplete()) restartFinish();
  });
}

void DaughterStrand::restartFinish() {
  completeStrand();
  show(bondMarks);
  // The RNA's first nucleotide, at its 5' end, joins none before it, and so keeps all three phosphates.
  awaitPyrophosphates([this] { dispatch(PanelEvent::DAUGHTERSTRANDFINISH); }, lastPair - 1);
}

}  // namespace corvalis
