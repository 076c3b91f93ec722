// The lesson's two close-ups. Each plays by itself once it is started, and stays for the lesson to fade out.
#pragma once

#include "translation/BondPanels.h"

namespace corvalis {

class BreakingBindingTRNA : public TRNABondPanel {
public:
  explicit BreakingBindingTRNA(const Context& given) : TRNABondPanel(given, 1) {}

  /// The amino acid pulses.
  void start() {
    pulse(ball, {.scale = 0.8}, 3, {0, 400}).then([this] { dispatch(PanelEvent::TRNABINDINGEDFINISH); });
  }
};

class FormulasJoin : public PeptideBondPanel {
public:
  /// Methionine and the amino acid that joins it first.
  explicit FormulasJoin(const Context& given) : PeptideBondPanel(given, Partners::joining(2)) {}

  /// The amino acids join.
  void start() {
    formulas.join().then([this] { dispatch(PanelEvent::FORMULASJOINFINISH); });
  }
};

}  // namespace corvalis
