// The learner's moves in the translation exercise.
#include "learner/Moves.h"
#include "learner/Walks.h"

namespace corvalis {
namespace {

/// The three cycles of elongation by hand, and the steps of each in order.
constexpr int firstCycleStep = 6;
constexpr int lastCycleStep = 26;
enum CycleStep { Choose, Select, Break, Carry, Join, Move, Release, CycleLength };

/// From the left edge and the centre line, as the ribosome is placed.
Point fromLeft(const Learner& learner, double dx, double dy) {
  return {learner.screen().left + dx, learner.screen().centerY + dy};
}

void tapTarget(Learner& learner) {
  learner.tap(learner.target().grip);
}

/// For the pieces that are judged by where the finger is.
void dragTarget(Learner& learner, Point to, const std::string& picture = {}) {
  learner.drag(learner.target(picture).grip, to);
}

void pushRight(Learner& learner, double by) {
  dragTarget(learner, learner.target().grip + Point{by, 0});
}

void moveInCycle(Learner& learner, int step) {
  const int tRNA = 2 + (step - firstCycleStep) / CycleLength;
  switch ((step - firstCycleStep) % CycleLength) {
    case Choose:
      return dragTarget(learner, fromLeft(learner, 184, -36), "img/trna" + std::to_string(tRNA) + ".png");
    case Carry:
      return dragTarget(learner, fromLeft(learner, 184, -86));
    case Move:
      return pushRight(learner, 30);
    default:
      return tapTarget(learner);
  }
}

}  // namespace

void moveInTranslation(Learner& learner, int step) {
  // A piece that was left under an arrow or the menu button is out of reach. Going back fetches it.
  if (learner.targets().empty()) return tapPrev(learner);
  if (step >= firstCycleStep && step <= lastCycleStep) return moveInCycle(learner, step);
  switch (step) {
    case 2:
      return pushRight(learner, 260);
    case 3:  // Under the cap, from where it slides along to the start codon.
      return learner.carry(learner.target(), fromLeft(learner, 98, 45));
    case 4:
      return dragTarget(learner, fromLeft(learner, 143, -36));
    case 5:
      return learner.carry(learner.target(), fromLeft(learner, 138, -50));
    case 28:
      return dragTarget(learner, fromLeft(learner, 184, -31));
    case 32:
      return dragTarget(learner, learner.screen().fromCenter(-120, -20));
    default:
      return tapTarget(learner);
  }
}

}  // namespace corvalis
