// One screen of a test. It keeps Next locked until it is solved, and scores less for every mistake.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "content/Content.h"
#include "content/Cross.h"
#include "engine/Text.h"

namespace corvalis {

/// Kept in tenths of a point, so that scores add up exactly.
struct Score {
  int tenths = 0;
};

/// What the first, second and third attempts earn. Later ones earn nothing.
enum class Ladder {
  TwoStep,    ///< 1, 0, 0
  ThreeStep,  ///< 1, 0.5, 0
  FourStep,   ///< 1, 0.6, 0.2
};

/// What a question asks, beginning with its number.
struct Prompt {
  std::string_view text;
  Size box{358, 52};
  double top = -110;  ///< From the screen's centre.
};

/// A picture that is there from the start, or without a path a grey rectangle.
struct Figure {
  std::string_view path{};
  Size size;
  Point at;  ///< From the screen's centre.
  double opacity = 1;
  /// -1 or 1 holds it at least `inset` in from the screen's left or right edge, for a mark or a fade that
  /// goes with the end of a strand which, on a narrow display, runs on past that edge.
  int edge = 0;
  double inset = 0;
};

class Question : public Content, public EventSource<ContentEvent> {
public:
  /// Nothing until the question is solved.
  [[nodiscard]] Score score() const { return score_; }

protected:
  Question(const Context& given, const Prompt& prompt, Ladder ladder);

  /// Where a place that is given from the screen's centre lies.
  [[nodiscard]] Point placeOf(Point offset) const { return screen.center() + offset; }

  // The cast. Places are from the screen's centre, and ticks and crosses wait unseen.
  Shape& figure(const Figure& what);
  Image& tick(Point at) { return picture("img/v.png", {32, 31}, placeOf(at)); }
  Cross& cross(Point at) { return add<Cross>(stage(), placeOf(at)); }

  void countMistake() { ++numberOfTrials_; }
  /// Disarms every piece, sets the score and unlocks Next. What is still moving runs to its end.
  void solve();

private:
  Ladder ladder_;
  int numberOfTrials_ = 1;  ///< The mistakes so far, and the attempt that is under way.
  Score score_;
};

using QuestionFactory = std::function<std::unique_ptr<Question>(const Context&)>;

/// An entry in a test: a kind of question, and what that kind needs to know.
template <typename Kind>
[[nodiscard]] QuestionFactory ask(typename Kind::Entry entry) {
  return
      [entry = std::move(entry)](const Context& context) { return std::make_unique<Kind>(context, entry); };
}

}  // namespace corvalis
