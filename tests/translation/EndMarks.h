// What the ribosome scene must show wherever the strand and the chain stand: a plain 5' or 3' only beside an
// end that is drawn, the way to an end that lies beyond an edge, and the whole chain, bonds and all.
#pragma once

#include <string>

#include "learner/Learner.h"

namespace corvalis {

/// Checks the marks against the strand as she sees it now; `when` names the moment in a failure.
void expectEndsMarkedTruly(Learner& learner, const std::string& when);

/// Checks that every amino acid of the growing chain lies wholly on the screen, a little clear of its edges.
void expectChainOnTheScreen(Learner& learner);

/// Checks that the coloured amino acids that she sees, n of them, are joined into one chain by n - 1
/// peptide bonds, each across the middle of two of them and along the line between them, and no more than
/// two at any one. `when` names the moment in a failure.
void expectChainBonded(Learner& learner, const std::string& when);

/// Follows the chain freed over the stop codon, frame by frame: its last amino acid, Asn, must stand apart
/// from the last tRNA's 3' end, by more than a ball's width, before the large subunit or the release factor
/// leaves its place, and stay so for as long as the tRNA plainly shows. Places are taken from the strand, in
/// the units of the view close up, however far it has drawn back.
class FreedChain {
public:
  /// Where the large subunit and the release factor stand now is where they rest.
  explicit FreedChain(Learner& learner);

  /// From Asn to the last tRNA's 3' end, in balls' widths.
  [[nodiscard]] double gapFromTheTrnasEnd() const;
  /// Checks the frame that she sees now, `when` naming it in a failure; false once the check fails.
  [[nodiscard]] bool holds(const std::string& when);
  /// Whether Asn was seen apart from the tRNA before the ribosome began to come apart.
  [[nodiscard]] bool wasApart() const { return isApart_; }

private:
  [[nodiscard]] Point fromTheStrand(const std::string& picture) const;

  Learner& learner_;
  double strandWidthClose_;
  Point largeAtRest_;
  Point factorAtRest_;
  bool isApart_ = false;
};

}  // namespace corvalis
