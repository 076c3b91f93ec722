// Virtual time, and the tweens and timers that run on it. All tweens are linear.
//
// Time is exact: whatever the steps in which it advances, every tween starts and ends at its own
// millisecond, lands on its target, and what its completion starts counts from that millisecond.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Node.h"

namespace corvalis {

/// Milliseconds.
struct Timing {
  int delay = 0;
  int duration = 0;
};

class Timeline {
public:
  using Id = std::uint64_t;

  [[nodiscard]] std::int64_t now() const { return now_; }

  /// Runs all that falls due, in order of time, and then the per-frame listeners.
  void advance(int elapsed);

  /// Once its delay has passed, a tween sets out from where the node then stands, and takes its properties
  /// away from any tween that was moving them. It dies with its node or its owner.
  Id start(Node& node, const Change& target, Timing timing, Watch owner);

  /// Completions run in the order in which they were added, even if the tween has lost its properties.
  void addCompletion(Id tween, Listener completion);

  /// Neither moves on nor completes. Does nothing to a tween that has ended.
  void cancel(Id tween);

  /// Changes the node at once, as a tween without delay or duration would.
  void set(Node& node, const Change& change);

  /// Takes the properties that `which` names away from the node's tweens, waiting or moving.
  void freeze(const Node& node, const Change& which);

  /// How the node will stand when its tweens have run out.
  [[nodiscard]] Pose destinationOf(const Node& node) const;

  void everyFrame(Listener listener) { frameListeners_.push_back(std::move(listener)); }

  /// Whether no tween or timer is left to run.
  [[nodiscard]] bool isIdle() const;

private:
  struct Track {
    double Pose::*property;
    double from;
    double to;
  };

  struct Tween {
    Id id;
    Node* node;
    Watch nodeLife;
    Watch owner;
    std::int64_t start;
    std::int64_t end;
    bool isMoving = false;
    std::vector<Track> tracks{};
    std::vector<Listener> completions{};

    [[nodiscard]] bool isAlive() const { return nodeLife.isAlive() && owner.isAlive(); }
    [[nodiscard]] std::int64_t due() const { return isMoving ? end : start; }
    void moveTo(std::int64_t time) const;
    void lose(double Pose::*property);
  };

  void moveTo(std::int64_t time);
  void begin(Tween& tween);
  void takeOver(const Node& node, double Pose::*property);

  std::int64_t now_ = 0;
  Id lastId_ = 0;
  std::vector<Tween> tweens_;  ///< In the order in which they were made.
  std::vector<Listener> frameListeners_;
};

}  // namespace corvalis
