/*
 * Turns verbs such as fading, blinking and pulsing into tweens on the stage's timeline. The timed
 * ones all come down to tween, which starts one tween for each node and returns the Cue of the
 * last, so that a completion runs once and not once per node. Tweens are watched by one lifetime,
 * completions and touch handlers by another, so a turn can end while its tweens run on.
 */
#include "engine/Animator.h"

namespace corvalis {

Cue Cue::then(Listener listener) {
  // A Cue made from no nodes has no timeline, so its listener is dropped and never runs.
  if (timeline_ != nullptr) timeline_->addCompletion(tween_, std::move(listener));
  return *this;
}

void Cue::cancel() {
  if (timeline_ != nullptr) timeline_->cancel(tween_);
}

void Animator::halt() {
  // Renewed, not ended as in onRemoved, so new tweens can start right away.
  tweens_.renew();
  turn_.renew();
}

void Animator::set(const Nodes& nodes, const Change& change) {
  for (Node& node : nodes) stage_.timeline().set(node, change);
}

void Animator::bringToFront(const Nodes& nodes) {
  for (Node& node : nodes) node.toFront();
}

Cue Animator::tween(const Nodes& nodes, const Change& target, Timing timing) {
  Cue last;
  for (Node& node : nodes) {
    last = {stage_.timeline(), stage_.timeline().start(node, target, timing, tweens_.watch()), turn_.watch()};
  }
  return last;
}

Cue Animator::tweenFrom(const Nodes& nodes, const Change& origin, Timing timing) {
  Cue last;
  for (Node& node : nodes) {
    const auto keep = [](bool isNamed, double value) {
      return isNamed ? std::optional(value) : std::nullopt;
    };
    // Read before the node is put at the origin, and only for what the origin names: a node at x =
    // 40 with an origin of x = 0 jumps to 0 and tweens back to 40.
    const Change home{.x = keep(origin.at || origin.x, node.x),
                      .y = keep(origin.at || origin.y, node.y),
                      .xScale = keep(origin.scale || origin.xScale, node.xScale),
                      .yScale = keep(origin.scale || origin.yScale, node.yScale),
                      .rotation = keep(origin.rotation.has_value(), node.rotation),
                      .alpha = keep(origin.alpha.has_value(), node.alpha),
                      .maskX = keep(origin.maskX.has_value(), node.maskX),
                      .maskWidth = keep(origin.maskWidth.has_value(), node.maskWidth)};
    set(node, origin);
    last = tween(node, home, timing);
  }
  return last;
}

Cue Animator::crossFade(const Nodes& from, const Nodes& to, Timing timing) {
  fadeOut(from, timing);
  return fadeIn(to, timing);
}

Cue Animator::blink(const Nodes& nodes, std::initializer_list<double> opacities, Timing timing) {
  Cue last;
  for (const double opacity : opacities) {
    last = fadeTo(nodes, opacity, timing);
    // Queues the next fade behind this one: a delay of 100 and a duration of 200 start them at
    // 100, 300 and 500.
    timing.delay += timing.duration;
  }
  return last;
}

Cue Animator::pulse(const Nodes& nodes, const Change& dip, int beats, Timing timing) {
  Cue last;
  for (int leg = 0; leg < 2 * beats; ++leg) {
    // Even legs dip and odd ones come back, so 2 beats make 4 legs.
    last = tween(nodes, leg % 2 == 0 ? dip : Change{.scale = 1, .alpha = 1}, timing);
    timing.delay += timing.duration;
  }
  return last;
}

void Animator::stop(const Nodes& nodes) {
  for (const Node& node : nodes) stage_.timeline().freeze(node, {.at = Point{}, .rotation = 0});
}

void Animator::disarm(const Nodes& nodes) {
  for (Node& node : nodes) node.clearTouchHandler();
}

void Animator::onRemoved() {
  tweens_.end();
  turn_.end();
}

void Animator::onPhase(TouchPhase phase, Node& node, Callback callback) {
  onTouch(node, [phase, act = std::move(callback)](const Touch& touch) {
    if (touch.phase == phase) act();
    return touch.phase == phase;
  });
}

}  // namespace corvalis
