/*
 * Runs two close-up panels from opening to completion. The base panels supply the pictures; a
 * blank card sent behind them shows alone until the contents fade in. The awaited touch starts a
 * delayed close, and the finishing event goes out only when the card's fade, the last to end, is
 * done.
 */
#include "translation/interact/Panels.h"

namespace corvalis {

BondBreakingPanel::BondBreakingPanel(const Context& given, Kind kind) : TRNABondPanel(given, kind.number) {
  blankCard.toBack();
  hide({frame, bond, ball, anticodon});
  onTap(bondHitArea, [this] { breakBond(); });
}

Cue BondBreakingPanel::open(Timing timing) {
  const Opening opening = Opening::of(timing);
  fadeIn(*this, opening.card);
  fadeTo(bondHighlight, 0.5, opening.contents);
  return fadeIn({frame, bond, ball, anticodon}, opening.contents);
}

void BondBreakingPanel::start() {
  blink(bondHighlight, {0, 0.5, 0, 0.5, 0, 0.5, unseen}, {0, 400});
}

void BondBreakingPanel::breakBond() {
  // Disarmed first, so that a second tap cannot start another close and send the event twice.
  disarm(bondHitArea);
  fadeOut(bond, {1, 400});
  close({1000, 1000}).then([this] { dispatch(PanelEvent::TRNABINDINGEDFINISH); });
}

Cue BondBreakingPanel::close(Timing timing) {
  sayClosing(timing.delay);
  const Opening closing = Opening::closing(timing);
  // The bond is left out because breakBond() has already faded it. From {1000, 1000}, the contents
  // fade at 1000 for 600 ms, then the card at 1600 for 400.
  fadeOut({frame, bondHighlight, ball, anticodon}, closing.contents);
  return fadeOut(*this, closing.card);
}

FormulasJoinMet::FormulasJoinMet(const Context& given, int number)
    : PeptideBondPanel(given, Partners::joining(number)) {
  blankCard.toBack();
  hide({aminoacidBinding, formulas});
  onBindRectangle(formulas.highlight1, bondCircle1, 9000);
  onBindRectangle(formulas.highlight2, bondCircle2, 8000);
}

Cue FormulasJoinMet::open(Timing timing) {
  const Opening opening = Opening::of(timing);
  fadeIn(*this, opening.card);
  fadeTo({bondCircle1, bondCircle2}, 0.7, opening.contents);
  return fadeIn({aminoacidBinding, formulas}, opening.contents);
}

void FormulasJoinMet::onBindRectangle(Node& highlight, Node& halo, int closingDelay) {
  // Any phase counts, so one stroke across both will do.
  onTouch(highlight, [this, &highlight, &halo, closingDelay](const Touch&) {
    // A stroke sends many touches; without this, one highlight could raise the count to 2 by
    // itself.
    disarm(highlight);
    fadeOut(halo, {1, 1000});
    // The second highlight touched sets the wait: the first and then the second gives 8000 ms, the
    // other order 9000.
    if (++touchedCount_ == 2) {
      formulas.join();
      close({closingDelay, 1000}).then([this] { dispatch(PanelEvent::FORMULASJOINFINISH); });
    }
    return false;
  });
}

Cue FormulasJoinMet::close(Timing timing) {
  sayClosing(timing.delay);
  const Opening closing = Opening::closing(timing);
  fadeOut({aminoacidBinding, formulas}, closing.contents);
  return fadeOut(*this, closing.card);
}

}  // namespace corvalis
