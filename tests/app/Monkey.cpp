/*
 * Drives a Learner with moves drawn from one random generator: act() rolls for a habit, which then
 * draws its own points and waits. Points come from live targets, drawn marks or the whole visible
 * area, each falling back on the next when there is nothing to pick. Adding or reordering draws
 * changes what a given seed does.
 */
#include "app/Monkey.h"

#include <algorithm>

#include "learner/Moves.h"

namespace corvalis {

int hostedTopic(const Learner& learner) {
  for (const Topic& topic : learner.topics) {
    for (const std::string& scene : {topic.lessonScene(), topic.exerciseScene(), topic.testScene()}) {
      if (learner.scene() == scene) return topic.number;
    }
  }
  return 0;
}

// Needs a question on the stage. The first text with ". " at index 2 or less counts, so "12.
// Which" gives 12: stoi stops at the dot. A text without ". " yields npos, which is far above 2.
int questionNumber(Learner& learner) {
  int number = 0;
  learner.find<Question>()->visit([&number](Node& node) {
    const auto* text = dynamic_cast<const Text*>(&node);
    if (text != nullptr && number == 0 && text->text().find(". ") <= 2) number = std::stoi(text->text());
  });
  return number;
}

void Monkey::act() {
  const std::pair<int, Callback> habits[] = {
      {200, [this] { tapSomething(); }},
      {200, [this] { dragSomething(); }},
      {150, [this] { fidget(); }},
      {60, [this] { tapNext(learner_); }},
      {40, [this] { tapPrev(learner_); }},
      {80, [this] { beRightForOnce(); }},
      {5, [this] { useMenuBar(); }},
      {15, [this] { standBack(); }},
      {5, [this] { learner_.suspend(random_.between(1, 700)); }},
      {245, [this] { letTimePass(); }},
  };
  // The weights add up to 1000, so each roll lands on a habit. A roll of 450 leaves 250 after the
  // first, 50 after the second and -100 after the third, which is fidget().
  int roll = random_.between(1, 1000);
  for (const auto& [weight, habit] : habits) {
    roll -= weight;
    if (roll <= 0) return habit();
  }
}

// The finger goes first, so that no drag is under way when the buttons are tapped. Help is closed
// repeatedly until none is seen, and the menu strip last.
void Monkey::standBack() {
  learner_.cancel({});
  learner_.wait(500);
  while (learner_.sees("img/instruction.png")) {
    learner_.tap("img/backButton.png");
    learner_.wait(500);
  }
  if (learner_.sees("img/menu.png")) learner_.tap("img/mainMenuButton.png");
}

void Monkey::tapSomething() {
  learner_.tap(oneIn(3) ? anywhere() : onAPiece());
}

void Monkey::dragSomething() {
  learner_.press(oneIn(5) ? anywhere() : onAPiece());
  // The end is chosen before time may pass, so what was drawn there can have moved by the time the
  // finger arrives.
  const Point end = oneIn(3) ? anywhere() : nearSomething();
  if (oneIn(3)) learner_.slide(anywhere());
  if (oneIn(3)) letTimePass();
  learner_.slide(end);
  oneIn(6) ? learner_.cancel(end) : learner_.lift(end);
}

// Single phases in any order, as a faulty screen or a second finger may cause.
void Monkey::fidget() {
  // The range 0 to 3 has to match the number of touch phases.
  learner_.touch(static_cast<TouchPhase>(random_.between(0, 3)), oneIn(2) ? anywhere() : onAPiece());
}

void Monkey::useMenuBar() {
  if (hostedTopic(learner_) == 0) return;
  chooseFromMenuBar(learner_, oneIn(3) ? static_cast<MenuItem>(random_.between(0, 2)) : MenuItem::Info);
}

// The right move at the wrong moment: it gets further than chance would, and meets steps half way in.
void Monkey::beRightForOnce() {
  // Only Stuck is swallowed; other exceptions reach the test.
  try {
    if (learner_.find<Exercise>() != nullptr) moveInExercise(learner_, hostedTopic(learner_));
    if (learner_.find<Question>() != nullptr)
      moveInQuestion(learner_, hostedTopic(learner_), questionNumber(learner_));
  } catch (const Stuck&) {
    // The piece is not there yet.
  }
}

void Monkey::letTimePass() {
  // One time in three the frames are short, otherwise long. The length stays set for later waits
  // until something changes it.
  learner_.frameLength = random_.between(0, 2) == 0 ? random_.between(1, 40) : random_.between(100, 500);
  learner_.wait(learner_.frameLength * random_.between(1, 6));
}

Point Monkey::anywhere() {
  const Box visible = learner_.app.stage().visibleArea();
  return {visible.left + visible.width() * random_.between(0, 1000) / 1000,
          visible.top + visible.height() * random_.between(0, 1000) / 1000};
}

// The last index is size - 1 because between() includes both ends.
Point Monkey::onAPiece() {
  const std::vector<Target> targets = learner_.targets();
  if (targets.empty()) return nearSomething();
  return targets[random_.between(0, static_cast<int>(targets.size()) - 1)].grip;
}

Point Monkey::nearSomething() {
  const std::vector<Mark>& marks = learner_.frame().marks;
  if (marks.empty()) return anywhere();
  const Mark& mark = marks[random_.between(0, static_cast<int>(marks.size()) - 1)];
  // The mark's box is in its own coordinates, so its centre goes through the transform before it
  // is shifted by up to 12 each way and clamped to the visible area.
  const Point middle = mark.transform(mark.box.center());
  const Box visible = learner_.app.stage().visibleArea();
  return {std::clamp(middle.x + random_.between(-12, 12), visible.left, visible.right),
          std::clamp(middle.y + random_.between(-12, 12), visible.top, visible.bottom)};
}

}  // namespace corvalis
