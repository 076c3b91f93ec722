// The learner's moves in the transcription exercise.
#include "learner/Moves.h"
#include "learner/PanelMoves.h"
#include "learner/Walks.h"

namespace corvalis {
namespace {

/// A piece that she has left under a button is out of reach until she goes back.
void dockLoosePiece(Learner& learner) {
  // Only the topmost loose piece is moved in one call. The cap goes to the right, the tail to the
  // left and whatever else is loose close to the centre.
  const std::vector<Target> loose = learner.targets();
  if (loose.empty()) return tapPrev(learner);
  const Screen& screen = learner.screen();
  const Target& piece = loose.front();
  if (piece.picture == "img/cap.png") return learner.carry(piece, screen.fromCenter(165, -19));
  if (piece.picture == "img/tail.png") return learner.carry(piece, screen.fromCenter(-183, -20));
  learner.carry(piece, screen.fromCenter(-10, -10));
}

void dropOnLeftmostIntron(Learner& learner) {
  const std::vector<Sight> introns = learner.sightsOf("img/intron.png");
  if (introns.empty()) throw learner.givesUp("an intron");
  // `sightsOf` lists from the bottom up, so this takes the intron drawn first. The piece is placed
  // 10 to the left of its centre and 60 above: for an intron at (300, 200) that is (290, 140).
  learner.carry(learner.target(), introns.front().box.center() - Point{10, 60});
}

// The distance is counted from the grip, negative to the left. `drag` stops the finger at the edge
// of the visible area.
void dragSideways(Learner& learner, double by) {
  const Point grip = learner.target().grip;
  learner.drag(grip, grip + Point{by, 0});
}

}  // namespace

// Steps that are not listed need only a tap on the topmost target.
void moveInTranscription(Learner& learner, int step) {
  if (step == 3) return learner.carry(learner.target(), learner.screen().fromCenter(141, -50));
  if (step == 4 || step == 11) return dockLoosePiece(learner);
  if (step >= 5 && step <= 7) return moveInBasePairingPanel(learner, NucleicAcid::RNA);
  if (step == 8) return dragSideways(learner, -100);
  if (step >= 12 && step <= 14) return dropOnLeftmostIntron(learner);
  if (step == 15) return dragSideways(learner, 200);
  learner.tap(learner.target().grip);
}

}  // namespace corvalis
