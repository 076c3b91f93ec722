/*
 * Moves node properties over time and calls listeners as it passes. start only queues a tween;
 * advance then steps from one due moment to the next, where a waiting tween begins or a moving one
 * ends and calls its completions. A tween that begins takes its properties from those already
 * moving on the same node, so no two moving tweens drive one property.
 */
#include "engine/Timeline.h"

#include <algorithm>

namespace corvalis {

void Timeline::Tween::moveTo(std::int64_t time) const {
  // From 100 to 300, time 150 gives 50 / 200 = 0.25. The test against end also keeps a tween
  // without duration from dividing by zero.
  const double share = time >= end ? 1 : static_cast<double>(time - start) / static_cast<double>(end - start);
  for (const Track& track : tracks) node->*track.property = std::lerp(track.from, track.to, share);
}

void Timeline::Tween::lose(double Pose::*property) {
  // Only the track goes. A tween left with none still runs to its end and calls its completions.
  std::erase_if(tracks, [property](const Track& track) { return track.property == property; });
}

void Timeline::advance(int elapsed) {
  const std::int64_t until = now_ + elapsed;
  while (true) {
    // Checked again at every step, since a completion may just have ended a life that a tween
    // depends on.
    std::erase_if(tweens_, [](const Tween& tween) { return !tween.isAlive(); });
    // Within one millisecond, ends come before starts.
    const auto next = std::min_element(tweens_.begin(), tweens_.end(), [](const Tween& a, const Tween& b) {
      // false sorts before true, so a moving tween reaches its target at 500 before another that
      // starts at 500 reads the value to start from.
      return std::pair(a.due(), !a.isMoving) < std::pair(b.due(), !b.isMoving);
    });
    if (next == tweens_.end() || next->due() > until) break;
    // Time stops at each due moment, so what a completion starts counts from there. In a frame
    // from 100 to 116, a tween that ends at 110 can start one of 4 milliseconds, which ends at 114
    // within the same frame.
    moveTo(next->due());
    if (!next->isMoving) {
      begin(*next);
      continue;
    }
    // Moved out, and the tween erased, before any of them runs: a completion may start or cancel
    // tweens, which would invalidate next.
    const std::vector<Listener> completions = std::move(next->completions);
    tweens_.erase(next);
    for (const Listener& completion : completions) completion();
  }
  moveTo(until);

  std::erase_if(frameListeners_, [](const Listener& listener) { return !listener.owner.isAlive(); });
  for (const Listener& listener : std::vector(frameListeners_)) listener();
}

Timeline::Id Timeline::start(Node& node, const Change& target, Timing timing, Watch owner) {
  Tween tween{.id = ++lastId_,
              .node = &node,
              .nodeLife = node.watch(),
              .owner = std::move(owner),
              .start = now_ + timing.delay,
              .end = now_ + timing.delay + timing.duration};
  Pose::forEachIn(target, [&](double Pose::*property, double to) {
    // The 0 is a placeholder until begin reads the real value, which may still change during the
    // delay.
    tween.tracks.push_back({property, 0, to});
  });
  tweens_.push_back(std::move(tween));
  return lastId_;
}

void Timeline::addCompletion(Id tween, Listener completion) {
  const auto found =
      std::find_if(tweens_.begin(), tweens_.end(), [tween](const Tween& each) { return each.id == tween; });
  if (found != tweens_.end()) found->completions.push_back(std::move(completion));
}

void Timeline::cancel(Id tween) {
  std::erase_if(tweens_, [tween](const Tween& each) { return each.id == tween; });
}

void Timeline::set(Node& node, const Change& change) {
  // Moving tweens must let go first, or their next step would overwrite the new value. Waiting
  // ones keep their tracks and will start from it.
  Pose::forEachIn(change, [&](double Pose::*property, double /*value*/) { takeOver(node, property); });
  node.apply(change);
}

void Timeline::freeze(const Node& node, const Change& which) {
  for (Tween& tween : tweens_) {
    if (tween.node != &node) continue;
    // Waiting tweens lose the property too, unlike in takeOver, so none of those queued now will
    // move it later.
    Pose::forEachIn(which, [&](double Pose::*property, double /*value*/) { tween.lose(property); });
  }
}

Pose Timeline::destinationOf(const Node& node) const {
  std::vector<const Tween*> own;
  for (const Tween& tween : tweens_) {
    if (tween.node == &node && tween.isAlive()) own.push_back(&tween);
  }
  // Later starts overwrite earlier ones below: x to 10 from time 0 and x to 30 from time 200 give
  // 30. Equal starts stay in the order they were queued.
  std::stable_sort(own.begin(), own.end(),
                   [](const Tween* a, const Tween* b) { return a->start < b->start; });
  Pose pose = static_cast<const Pose&>(node);
  for (const Tween* tween : own) {
    for (const Track& track : tween->tracks) pose.*track.property = track.to;
  }
  return pose;
}

bool Timeline::isIdle() const {
  return std::none_of(tweens_.begin(), tweens_.end(), [](const Tween& tween) { return tween.isAlive(); });
}

void Timeline::moveTo(std::int64_t time) {
  if (time == now_) return;
  now_ = time;
  for (const Tween& tween : tweens_) {
    if (tween.isMoving) tween.moveTo(time);
  }
}

void Timeline::begin(Tween& tween) {
  for (Track& track : tween.tracks) {
    // This tween is not marked as moving yet, so takeOver passes it by and leaves the tracks of
    // this loop alone.
    takeOver(*tween.node, track.property);
    track.from = tween.node->*track.property;
  }
  tween.isMoving = true;
  // A tween without duration reaches its target here at once; any other that begins on time is
  // still at its starting values.
  tween.moveTo(now_);
}

void Timeline::takeOver(const Node& node, double Pose::*property) {
  for (Tween& tween : tweens_) {
    if (tween.node == &node && tween.isMoving) tween.lose(property);
  }
}

}  // namespace corvalis
