// Seeded random input, sent through the same path as a real finger's.
#pragma once

#include "learner/Walks.h"

namespace corvalis {

class Monkey {
public:
  Monkey(Learner& learner, Random& random) : learner_(learner), random_(random) {}

  /// One event: a tap, a drag or a part of one, a choice on the menu bar, a suspension or a frame.
  void act();

  /// Takes the finger off the screen and closes the help and the menu strip.
  void standBack();

private:
  void tapSomething();
  void dragSomething();
  void fidget();
  void useMenuBar();
  void beRightForOnce();
  void letTimePass();

  [[nodiscard]] bool oneIn(int chances) { return random_.between(1, chances) == 1; }
  [[nodiscard]] Point anywhere();
  /// On a live piece if there is one.
  [[nodiscard]] Point onAPiece();
  /// Close to something that is drawn, which is where targets are.
  [[nodiscard]] Point nearSomething();

  Learner& learner_;
  Random& random_;
};

/// The topic whose lesson, exercise or test is on the stage; 0 on the other screens.
[[nodiscard]] int hostedTopic(const Learner& learner);

/// The number with which the newest question's text begins.
[[nodiscard]] int questionNumber(Learner& learner);

}  // namespace corvalis
