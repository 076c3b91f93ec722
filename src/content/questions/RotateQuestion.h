// Two equal pictures side by side. The learner turns the right one with a finger, by half a turn.
#pragma once

#include "content/Question.h"

namespace corvalis {

class RotateQuestion : public Question {
public:
  struct Entry {
    Prompt prompt;
    Figure reference;
    Figure turnable;
  };

  RotateQuestion(const Context& given, const Entry& entry);

private:
  void rotateObj(const Touch& touch);
  void judge();

  Shape& piece_;
  const Change start_{.y = piece_.y, .rotation = 0};
  int touchId_ = 0;       ///< Of the touch that holds the piece,
  double grabbedAt_ = 0;  ///< and the piece's rotation when that began.
};

}  // namespace corvalis
