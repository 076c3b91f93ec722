// Two equal pictures side by side. The learner turns the right one with a finger, by half a turn.
#pragma once

#include <vector>

#include "content/Question.h"

namespace corvalis {

class RotateQuestion : public Question {
public:
  /// Lettering on the picture. It goes round with it, but stays upright.
  struct Word {
    std::string_view text;
    Point at;  ///< From the picture's centre.
    double size;
    /// What it reads while the picture is turned by more than a quarter, if that differs: a group whose bond
    /// then comes in from its other side, as "HO" becomes "OH".
    std::string_view turned = {};
  };

  struct Entry {
    Prompt prompt;
    std::string_view picture;
    Size size;
    std::vector<Word> words;
  };

  RotateQuestion(const Context& given, const Entry& entry);

private:
  /// Returns its words.
  static Nodes draw(Group& holder, const Entry& entry);
  void rotateObj(const Touch& touch);
  void judge();
  /// `sunk` is how far below its start it comes to lie.
  void turnTo(double angle, double sunk = 0);
  void turnBack(Timing timing);

  Group& reference_ = group(fromCenter(-120, 0), shown);
  Group& piece_ = group(fromCenter(120, 0), shown);
  Nodes words_;                  ///< Of the piece,
  std::vector<Word> lettering_;  ///< and what they say.
  int touchId_ = 0;              ///< Of the touch that holds the piece,
  double grabbedAt_ = 0;         ///< and the piece's rotation when that began.
};

}  // namespace corvalis
