// A picture with several targets on it or beside it, of which the learner taps the correct one.
#pragma once

#include <optional>
#include <vector>

#include "content/Question.h"

namespace corvalis {

class HotspotQuestion : public Question {
public:
  struct Target {
    Figure figure;
    Point mark;  ///< Where its tick or cross shows, from the screen's centre.
  };

  /// What happens while a cross fades.
  enum class Counting {
    OncePerFade,  ///< Its own target counts no further mistake.
    TargetsRest,  ///< No target takes taps.
    EveryTap,
  };

  struct Entry {
    Prompt prompt;
    Ladder ladder = Ladder::TwoStep;
    std::vector<Figure> scenery;
    Target correct;
    std::vector<Target> wrong;
    TouchPhase actsWhen;
    Counting counting;
    std::optional<Point> clue{};  ///< What decides the matter; it is lit once the question is solved.
    /// Otherwise it all keeps to the middle of a wide screen.
    bool keepsToRightEdge = false;
  };

  HotspotQuestion(const Context& given, const Entry& entry);

private:
  void addTarget(Shape& target, Callback answer);
  void onGoodAnswer();
  void onBadAnswer(Cross& mark);

  TouchPhase actsWhen_;
  Counting counting_;
  Nodes tick_;
  Nodes clue_;
  bool isResting_ = false;
};

}  // namespace corvalis
