// The close-up in which the lesson shows polymerase III at work. Each animation ends in DAUGHTERSTRANDFINISH.
#pragma once

#include "content/BasePairingPanel.h"

namespace corvalis {

class DaughterStrandRepl : public BasePairingPanel {
public:
  explicit DaughterStrandRepl(const Context& given) : BasePairingPanel(given, NucleicAcid::DNA) {}

  /// The nucleotides glide from the tray into their slots, from right to left, and pair with the template.
  void startAnimate();
  /// The links form one after another, each as its nucleotide's pyrophosphate falls away. The first joins
  /// the primer.
  void endAnimate();
  /// Undoes `endAnimate`.
  void firstStateAnimate();

private:
  /// Milliseconds that each link takes to form.
  static constexpr int linkTime = 300;

  void finishAfter(Cue cue);
};

}  // namespace corvalis
