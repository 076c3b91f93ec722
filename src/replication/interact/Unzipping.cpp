// Helicase opens the DNA.
#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

// The DNA appears, and the learner drags helicase to the origin.
void ReplicationInteract::bringHelicase() {
  lock();
  const Nodes opening{origin, parentalDna, labels, helicase};
  if (isRevisited()) show(opening);
  fadeIn(opening, {1000, 1000});
  armHelicase();
}

void ReplicationInteract::armHelicase() {
  const auto judge = [this](Point) {
    if (helicase.x > origin.x - origin.size.width) return nextStep();
    set(helicase, {.scale = 0.75});
    disarm(helicase);
    moveTo(helicase, helicaseHome, {1, 500}).then([this] { armHelicase(); });
  };
  onDrag(helicase, {.takesFocus = true, .onGrab = [this] { set(helicase, {.scale = 1}); }, .onDrop = judge});
}

// Helicase settles on the origin.
void ReplicationInteract::breakHydrogenBonds() {
  lock();
  place(helicase, origin.position());
  fadeOut({labels, origin}, {1, 1500}).then(unlock).then([this] { dispatch(ContentEvent::LEARNFINISH); });
}

}  // namespace corvalis
