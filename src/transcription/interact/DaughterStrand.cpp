#include "transcription/interact/DaughterStrand.h"

#include <algorithm>

namespace corvalis {
namespace {

/// The coding strand held aside, below the slots, in the panel's units.
constexpr Point codingAsideAt{15, 106};
/// The polymerase drawn round the close-up, in the panel's units.
constexpr Size rimSize{436, 251};
constexpr Point rimCenter{15, -2.5};
/// The host's bar that holds the caption, at the bottom of the screen.
constexpr double captionBarHeight = 74;
/// The menu button over the top left corner of the screen: how far it reaches right of the screen's edge,
/// and down from its top.
constexpr double menuButtonRight = 51;
constexpr double menuButtonBottom = 46;

}  // namespace

DaughterStrand::DaughterStrand(const Context& given)
    : BasePairingPanel(given, NucleicAcid::RNA),
      codingStrand_(Nodes::of(closeUp::pairCount, [this](int pair) -> Node& {
        return nucleotide(closeUp::partnerAt(pair, NucleicAcid::DNA), slot(pair));
      })) {
  show({links, bondMarks});
  // The close-up is of the DNA inside RNA polymerase, which is drawn round it. It lies a little higher and
  // further left than the replication panel, so that it shows whole on every screen with the coding strand
  // below the RNA.
  // Its top stays just under the top of the shortest screen; where that leaves too little room above the
  // caption's bar, the close-up is drawn a little smaller, so that the bar never covers its rim. Where its
  // top lies beside the menu button, as it does on a narrow screen, it keeps to the button's right, drawn
  // smaller if it must be to stay on the screen.
  const double top = screen.centerY - 159;
  const double room = screen.bottom - captionBarHeight - 3 - top;
  const double leftmost =
      top < screen.top + menuButtonBottom ? screen.left + menuButtonRight + 2 : screen.left;
  const double rightmost = screen.right - 3;
  const double scale = std::min({1.0, room / rimSize.height, (rightmost - leftmost) / rimSize.width});
  const double middle = std::clamp(screen.centerX + 4 + rimCenter.x, leftmost + scale * rimSize.width / 2,
                                   rightmost - scale * rimSize.width / 2);
  const Point at{middle - scale * rimCenter.x, top + scale * (rimSize.height / 2 - rimCenter.y)};
  set(board, {.at = at, .scale = scale});
  board.add<Image>("img/polymeraseRound.png", rimSize, rimCenter).toBack();
  codingStrandAside_ = &board.add<Image>("img/codingStrandAside.png", Size{420, 22}, codingAsideAt);
  hide(*codingStrandAside_);
  lowerEnds_ = &board.add<Image>("img/lowerEnds.png", closeUp::lowerEndsSize, closeUp::lowerEndsCenter);
  threePrimeOh_ = &board.add<Image>("img/rnaThreePrimeOH.png", closeUp::rnaThreePrimeOhSize,
                                    closeUp::rnaThreePrimeOhCenter);
  hide(*threePrimeOh_);
  // The tray is there only while it holds nucleotides. They wait in it smaller than in the slots, each apart
  // with its own three phosphates, and grow as they are picked up.
  shrinkTray();
  hide(tray());
}

void DaughterStrand::start() {
  awaitCircles(unseen, [this](int pair) {
    hide(bondsOf(pair));
    if (pair == 0) after(1000).then([this] { dropCodingStrand(); });
  });
}

void DaughterStrand::dropCodingStrand() {
  // It moves down, out of the RNA's way, to lie below it as in the bubble: the nucleotides give way to the
  // same strand drawn small at the bottom of the close-up.
  // Its backbone stays whole as it goes: the links go down as far as the nucleotides that they join.
  tween(codingStrand_, {.y = codingStrand_[0].y + 40}, {1, 500});
  tween(links, {.y = links[0].y + 40}, {1, 500});
  // Its ends' marks go with it, and come back to the RNA's ends once it is whole.
  tween(*lowerEnds_, {.y = lowerEnds_->y + 40}, {1, 500});
  fadeOut({codingStrand_, links, *lowerEnds_}, {1, 400});
  fadeIn(*codingStrandAside_, {100, 400});
  // The links return unseen, to serve the RNA.
  tween(links, {.y = links[0].y, .alpha = 0}, {501, 0});
  tween(*lowerEnds_, {.y = lowerEnds_->y, .alpha = 0}, {501, 0});
  fadeIn({tray(), pieces}, {1, 400});
  restartMiddle();
  dispatch(PanelEvent::DAUGHTERSTRANDFIRST);
}

void DaughterStrand::onTrayHolding(bool anyPiece) {
  fadeTo(tray(), anyPiece ? 1 : 0, {1, 300});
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
  fadeOut(tray(), {1, 400});
  // Its 3' end is the G's free OH on carbon 3', at the left, where the next nucleotide would join.
  // Over the G, which came to the front as it was dragged.
  threePrimeOh_->toFront();
  fadeIn({*lowerEnds_, *threePrimeOh_}, {1, 400});
  // The RNA's first nucleotide, at its 5' end, joins none before it, and so keeps all three phosphates.
  awaitPyrophosphates([this] { dispatch(PanelEvent::DAUGHTERSTRANDFINISH); }, lastPair - 1);
}

}  // namespace corvalis
