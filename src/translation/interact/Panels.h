// The exercise's two close-ups. Each takes taps as soon as it is built, and fades itself out before it
// signals.
#pragma once

#include "translation/BondPanels.h"

namespace corvalis {

/// The learner taps the bond between a tRNA and its amino acid.
class BondBreakingPanel : public TRNABondPanel {
public:
  struct Kind {
    int number;  ///< Of the amino acid at the end of the chain, in the P site, from Met at 1.
  };

  BondBreakingPanel(const Context& given, Kind kind);

  /// The bond's highlight blinks.
  void start();

private:
  void breakBond();

  Rectangle& bondHitArea = rectangle({55, 55}, bond.position(), white, {.alpha = unseen});
};

/// The learner touches the OH and the H, in either order, and the amino acids join.
class FormulasJoinMet : public PeptideBondPanel {
public:
  /// Amino acid `number` joins the chain.
  FormulasJoinMet(const Context& given, int number);

private:
  /// If this touch is the second, the panel begins to fade `closingDelay` after it.
  void onBindRectangle(Node& highlight, Node& halo, int closingDelay);

  int touchedCount_ = 0;
};

}  // namespace corvalis
