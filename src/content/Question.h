// One screen of a test. It keeps Next locked until it is solved.
#pragma once

#include <functional>
#include <memory>

#include "content/Content.h"

namespace corvalis {

/// Kept in tenths of a point, so that scores add up exactly.
struct Score {
  int tenths = 0;
};

class Question : public Content, public EventSource<ContentEvent> {
public:
  /// Nothing until the question is solved.
  [[nodiscard]] Score score() const { return score_; }

protected:
  explicit Question(const Context& given) : Content(given) {
    after(1).then([this] { dispatch(ContentEvent::LOCKNEXT); });
  }

  /// Sets the score, disarms every piece and unlocks Next.
  void solve(Score earned) {
    score_ = earned;
    beginTurn();
    dispatch(ContentEvent::UNLOCKNEXT);
  }

private:
  Score score_;
};

using QuestionFactory = std::function<std::unique_ptr<Question>(const Context&)>;

}  // namespace corvalis
