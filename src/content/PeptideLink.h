// The peptide bond between two amino acids of a chain: a short dark bar across where their balls meet.
#pragma once

#include "engine/Node.h"

namespace corvalis {

/// It stands wherever its two amino acids stand, on the line between their centres, so that it follows them
/// as they move, and shows as much as the fainter of them, times its own opacity. Where it is put does not
/// matter; it is drawn over whatever lies below it in its group.
class PeptideLink : public Node {
public:
  static constexpr double length = 6;
  static constexpr double width = 2.2;

  /// The radius of the ball that every amino acid of a chain is drawn as, 25 by 24.
  static constexpr double ballRadius = 11.4;
  /// How far it reaches into each ball at most: it is no longer than the gap between their edges and this
  /// into each, so that it never runs into the names drawn on balls that lie close.
  static constexpr double intoEachBall = 1.5;

  PeptideLink(const Node& from, const Node& to) : from_(from), to_(to) {}

  void paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const override;
  bool hitTest(Point /*point*/, std::vector<Node*>& /*takers*/) override { return false; }

private:
  const Node& from_;
  const Node& to_;
};

}  // namespace corvalis
