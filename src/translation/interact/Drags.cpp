// The ways in which the exercise's pieces are dragged and judged.
#include "translation/interact/TranslationInteractNew.h"

namespace corvalis {

// A piece that is dropped within `box` of its dock is docked. Otherwise it glides back to where it is now, as
// it does from wherever it would lie out of reach.
void TranslationInteractNew::armDocking(Node& piece, Drag drag, Point dock, Size box,
                                        const Callback& onDocked, Docking docking) {
  drag.onDrop = [this, &piece, dock, box, onDocked, docking, home = piece.position()](Point) {
    if (isWithin(piece.position(), dock, box)) {
      if (docking == Docking::Snaps) place(piece, dock);
      onDocked();
    } else {
      glideBack(piece, home, {1, 500});
    }
  };
  if (drag.onMove) keepWithinReach(piece, drag);
  onDrag(piece, std::move(drag));
}

void TranslationInteractNew::armSubunit(Image& subunit, Point dock, Docking docking) {
  armDocking(subunit, {}, dock, subunit.size, nextStep, docking);
}

// A tRNA rides centred under the finger. So does the release factor, which is judged as if it were one.
void TranslationInteractNew::onDragTRNA(Node& piece, Point dock, const Callback& onDocked) {
  armDocking(piece, {.grip = Grip::CenterOnMove, .comesToFront = true}, dock, TRNAGroup::size, onDocked);
}

// A wrong tRNA rests in the A site for a moment, so that she can see the mismatch.
void TranslationInteractNew::onDragTRNAFake(Node& tRNA) {
  onDragTRNA(tRNA, scene.siteA, [this, &tRNA, home = tRNA.position()] { glideBack(tRNA, home, {500, 500}); });
}

// The piece follows the finger to the right only. The step ends when it is let go, or passes `farEnough`.
void TranslationInteractNew::armRightwardDrag(Node& piece, std::optional<double> farEnough,
                                              const Callback& onMoving) {
  const auto follow = [this, &piece, farEnough, onMoving](Point wanted) {
    if (wanted.x > piece.x) {
      if (onMoving) onMoving();
      set(piece, {.x = wanted.x});
    }
    if (farEnough && piece.x > *farEnough) nextStep();
  };
  onDrag(piece, {.onMove = follow, .onDrop = [this](Point) { nextStep(); }});
}

}  // namespace corvalis
