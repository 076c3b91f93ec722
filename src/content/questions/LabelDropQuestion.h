// Labels that the learner drags to their own places on a picture.
#pragma once

#include <vector>

#include "content/Question.h"

namespace corvalis {

class LabelDropQuestion : public Question {
public:
  /// A label and the place where it belongs. All points are from the screen's centre.
  struct Pair {
    Figure label;
    Figure box;  ///< What a drop must hit. Its opacity may be 0.
    Point snap;
    Point tick;
    Point cross;
  };

  /// What happens while a cross fades.
  enum class Counting {
    LabelsRest,   ///< No label can be dragged.
    OncePerFade,  ///< Its box counts no further mistake. Nor does a box that holds its label.
  };

  struct Entry {
    Prompt prompt;
    Ladder ladder;
    std::vector<Figure> scenery;
    std::vector<Pair> pairs;
    Counting counting;
  };

  LabelDropQuestion(const Context& given, const Entry& entry);

private:
  struct Target {
    Shape& box;
    Point snap;
    Shape& label;
    Point start;  ///< Of the label.
    Image& tick;
    Cross& cross;
    Point grabbedAt{};  ///< Where the label stood when the latest touch took it.

    [[nodiscard]] bool isFilled() const { return tick.isShown(); }
  };

  void armLabels();
  void judge(const Target& own);
  void goHome(const Target& own);
  void accept(const Target& own);
  void reject(const Target& own, const Target& hit);

  Counting counting_;
  std::vector<Target> targets_;
};

}  // namespace corvalis
