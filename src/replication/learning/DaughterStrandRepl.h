// The close-up in which the lesson shows polymerase III at work. Each animation ends in DAUGHTERSTRANDFINISH.
#pragma once

#include "content/BasePairingPanel.h"
#include "replication/CloseUpPolymerase.h"

namespace corvalis {

class DaughterStrandRepl : public BasePairingPanel {
public:
  explicit DaughterStrandRepl(const Context& given);

  /// The free nucleotides show in the tray, where they wait.
  void fillTray();
  /// One nucleotide at a time, from the primer leftwards, glides from the tray into its slot and pairs with
  /// the template; then its link to the strand forms, and its pyrophosphate comes off and lies below it,
  /// faded, as polymerase III steps on to it. Only then does the next one set out.
  void startAnimate();
  /// Rings the pyrophosphates that came off.
  void pointOutPyrophosphates();
  /// The links light up one after another, from the primer leftwards.
  void pointOutLinks();
  /// The links flash, one is named a phosphodiester bond, and the pyrophosphates fall away.
  void endAnimate();
  /// Undoes `endAnimate`.
  void firstStateAnimate();

private:
  /// Where a pyrophosphate lies on its side once it has come off, from the centre of its nucleotide.
  static constexpr Point offPiece{-1, 57};
  static constexpr double faded = 0.5;

  [[nodiscard]] static Point offPlace(int pair) { return slot(pair) + offPiece; }
  /// The mark of the 3' end in the slot `end` (the primer's at `closeUp::pairCount`): against its sugar, on
  /// the side where the next nucleotide is joined, and clear of that nucleotide while it pairs, unjoined.
  [[nodiscard]] static Point threePrimeAt(int end) {
    constexpr double besideTheSugar = 12;
    return threePrimeMarkAt(end) + Point{besideTheSugar, -2};
  }
  void finishAfter(Cue cue);

  Nodes glows_;    ///< One under each link.
  Nodes falling_;  ///< Each pyrophosphate as it comes off, without the bond that held it.
  Nodes lying_;    ///< Each once it has fallen over, its letters upright again.
  Nodes rings_;    ///< One about each of those.
  Image& bondName_;
  /// At the primer's 3' end until the first nucleotide is joined to it.
  CloseUpPolymerase polymerase_{board};
};

}  // namespace corvalis
