// The kinds of drag that the steps ask for.
#include <algorithm>

#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

Node* ReplicationInteract::targetUnder(const Node& piece, const Nodes& targets) {
  for (Node& target : targets) {
    if (isWithin(piece.position(), target.position(), dynamic_cast<const Shape&>(target).size))
      return &target;
  }
  return nullptr;
}

void ReplicationInteract::dragOnto(Node& piece, Node& target, Grip grip) {
  dockAll(piece, {.grip = grip, .comesToFront = true},
          [&target](Node& dropped) { return targetUnder(dropped, target) != nullptr; });
}

void ReplicationInteract::dockAll(const Nodes& pieces, Drag how,
                                  const std::function<bool(Node& piece)>& dock) {
  for (Node& piece : pieces) {
    how.onDrop = [this, &piece, pieces, dock](Point) {
      if (!dock(piece)) return;
      disarm(piece);
      const auto isLoose = [](const Node& each) { return each.takesTouches(); };
      if (std::none_of(pieces.begin(), pieces.end(), isLoose)) nextStep();
    };
    onDrag(piece, how);
  }
}

void ReplicationInteract::slide(Node& enzyme, Grip grip, const std::function<void(double)>& follow) {
  // It keeps the finger where it cannot follow, so that lifting the finger anywhere still ends the step.
  onDrag(enzyme, {.grip = grip,
                  .takesFocus = true,
                  .onMove = [follow](Point wanted) { follow(wanted.x); },
                  .onDrop = [this](Point) { nextStep(); }});
}

Change ReplicationInteract::inTheTray(double height) const {
  // The top edge of the parent strands, whose picture is 145 tall, 20 above the centre.
  const double dnaTop = screen.centerY - 20 - (145.0 / 2);
  constexpr double gap = 2;
  const double scale = std::min(1.0, (dnaTop - screen.top - (2 * gap)) / height);
  return {.at = Point{places.supply.x, std::min(places.supply.y, screen.top + gap + (height * scale / 2))},
          .scale = scale};
}

}  // namespace corvalis
