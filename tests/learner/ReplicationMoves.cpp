// The learner's moves in the DNA replication exercise.
#include <algorithm>

#include "learner/Moves.h"
#include "learner/PanelMoves.h"
#include "learner/Walks.h"
#include "replication/ForkPlaces.h"

namespace corvalis {
namespace {

/// The first of the sites at which no such picture lies that can no longer be picked up.
Point freeSite(Learner& learner, const std::string& picture, const std::vector<Point>& sites) {
  const auto found = std::find_if(sites.begin(), sites.end(),
                                  [&](Point site) { return !isDockedAt(learner, picture, site); });
  return found != sites.end() ? *found : sites.front();
}

std::vector<Point> bindingSites(const Screen& screen) {
  std::vector<Point> sites;
  for (const double down : {-91, 50}) {
    for (const double across : {-170, -50, 70}) sites.push_back(screen.fromCenter(across, down));
  }
  return sites;
}

}  // namespace

void moveInReplication(Learner& learner, int step) {
  // A piece that was left under a control is out of reach until the step starts again.
  if (learner.targets().empty()) return tapPrev(learner);

  const ForkPlaces places(learner.screen());
  const auto [right, left] = places.primers;
  const Target piece = learner.target();
  switch (step) {
    case 1:
      return learner.carry(piece, places.origin);
    case 3:
    case 10:
      return learner.carry(piece, piece.position - Point{90, 0});
    case 14:
      return learner.carry(piece, piece.position + Point{90, 0});
    case 4:
      return learner.carry(piece, freeSite(learner, piece.picture, bindingSites(learner.screen())));
    case 5:
      return learner.carry(piece, places.leadingStart);
    case 7:
    case 8:
    case 9:
      return moveInBasePairingPanel(learner, NucleicAcid::DNA);
    case 11:
      return learner.carry(piece, freeSite(learner, piece.picture, {right, left}));
    case 12:
      return learner.drag(piece.grip, freeSite(learner, piece.picture, {right, left}));
    case 13:
      return learner.carry(piece, freeSite(learner, piece.picture, {right + onPrimer, left + onPrimer}));
    case 15:
    case 19:
      return learner.carry(piece, left);
    case 16:
      return learner.drag(piece.grip, left);
    case 17:
      return learner.carry(piece, right);
    case 18:
      return learner.drag(piece.grip, right);
    case 21:
      return learner.carry(piece, piece.position - Point{0, 100});
    default:
      return learner.tap(piece.grip);
  }
}

}  // namespace corvalis
