// The scripted learner's touches, recorded so that they can be played to an app without her: time is exact,
// so an app with the same seed goes the same way at any frame rate.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "learner/Learner.h"

namespace corvalis {

class Tape {
public:
  /// Of what she does from where she stands.
  Tape(std::string name, Learner& learner, const Callback& walk);

  [[nodiscard]] const std::string& name() const { return name_; }

  /// Plays all of it to an app that stands where hers did, in frames of at most `frameLength()`
  /// milliseconds. `runFrame` has to call `touch` and then let `elapsed` pass. Throws if the app goes astray.
  void play(MainClass& app, const std::function<int()>& frameLength,
            const std::function<void(const Callback& touch, int elapsed)>& runFrame) const;

private:
  struct Input {
    std::int64_t time;
    TouchPhase phase;
    Point at;
    std::string scene;
  };

  std::string name_;
  std::vector<Input> inputs_;
  std::int64_t end_;
};

/// To be played in this order.
struct Tapes {
  std::vector<Tape> activities;  ///< Each from the topic screen and back to it.
  std::vector<Tape> restarts;    ///< Ten at a time, of a lesson.
  std::vector<Tape> toBreak;
};

[[nodiscard]] Tapes recordTapes(Size display, std::uint64_t seed);

}  // namespace corvalis
