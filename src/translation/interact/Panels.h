// The exercise's two close-ups. Each takes taps as soon as it is built, and fades itself out before it
// signals.
#pragma once

#include "translation/BondPanels.h"

namespace corvalis {

/// A close-up opens as its blank card first, which covers the view behind it, and then fills in, so that
/// none of its words or pictures is ever seen over those of the view.
struct Opening {
  Timing card;
  Timing contents;

  /// The card takes the first two fifths of `timing`.
  static Opening of(Timing timing) {
    const Timing card{timing.delay, timing.duration * 2 / 5};
    return {card, {card.delay + card.duration, timing.duration - card.duration}};
  }
  /// It closes as it opened, the other way round: its contents fade from the card in the first three fifths
  /// of `timing`, and then the blank card from the view.
  static Opening closing(Timing timing) {
    const Timing contents{timing.delay, timing.duration * 3 / 5};
    return {{contents.delay + contents.duration, timing.duration - contents.duration}, contents};
  }
};

/// The learner taps the bond between a tRNA and its amino acid.
class BondBreakingPanel : public TRNABondPanel {
public:
  struct Kind {
    int number;  ///< Of the amino acid at the end of the chain, in the P site, from Met at 1.
  };

  BondBreakingPanel(const Context& given, Kind kind);

  /// It shows, and is done when it has filled in.
  Cue open(Timing timing);
  /// The bond's highlight blinks.
  void start();

private:
  void breakBond();
  /// It fades as it opened, and says so as it begins.
  Cue close(Timing timing);

  Image& blankCard = picture("img/tRNABoxBlank.png", frame.size, frame.position(), shown);
  Rectangle& bondHitArea = rectangle({55, 55}, bond.position(), white, {.alpha = unseen});
};

/// The learner touches the OH and the H, in either order, and the amino acids join.
class FormulasJoinMet : public PeptideBondPanel {
public:
  /// Amino acid `number` joins the chain.
  FormulasJoinMet(const Context& given, int number);

  /// It shows, and is done when it has filled in.
  Cue open(Timing timing);

private:
  /// If this touch is the second, the panel begins to fade `closingDelay` after it.
  void onBindRectangle(Node& highlight, Node& halo, int closingDelay);
  /// It fades as it opened, and says so as it begins.
  Cue close(Timing timing);

  Image& blankCard =
      picture("img/aminoacidBindingBlank.png", aminoacidBinding.size, aminoacidBinding.position(), shown);
  int touchedCount_ = 0;
};

}  // namespace corvalis
