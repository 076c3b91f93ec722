// A group that moves things and listens to things: the verbs that every screen and step is written in.
//
// All that it starts dies with it. Its life is also cut into turns (a lesson's steps, a panel's stages):
// completions, timers, listeners and touch handlers last for the turn that made them, while tweens run on.
#pragma once

#include <initializer_list>

#include "engine/Events.h"
#include "engine/Nodes.h"
#include "engine/Stage.h"

namespace corvalis {

/// The end of a tween.
class Cue {
public:
  Cue() = default;
  Cue(Timeline& timeline, Timeline::Id tween, Watch turn)
      : timeline_(&timeline), tween_(tween), turn_(std::move(turn)) {}

  /// Runs `callback` then, unless the turn is over.
  Cue then(Callback callback) { return then(Listener{turn_, std::move(callback)}); }
  /// Runs `listener` then, if its own owner still lives.
  Cue then(Listener listener);

  /// The tween stops where it is and never completes.
  void cancel();

private:
  Timeline* timeline_ = nullptr;
  Timeline::Id tween_ = 0;
  Watch turn_;
};

class Animator : public Group {
public:
  explicit Animator(Stage& stage) : stage_(stage) {}

  /// Stops its tweens where they are, and ends the turn.
  void halt();

protected:
  [[nodiscard]] Stage& stage() const { return stage_; }

  // At once. These win over a tween that is moving the same property.
  void set(const Nodes& nodes, const Change& change);
  void show(const Nodes& nodes) { set(nodes, {.alpha = 1}); }
  void hide(const Nodes& nodes) { set(nodes, {.alpha = 0}); }
  void place(const Nodes& nodes, Point at) { set(nodes, {.at = at}); }
  /// In the order given, so the last ends on top.
  static void bringToFront(const Nodes& nodes);

  // Over time.
  Cue tween(const Nodes& nodes, const Change& target, Timing timing);
  /// Puts the nodes at `origin` at once and brings them back to how they stood.
  Cue tweenFrom(const Nodes& nodes, const Change& origin, Timing timing);
  Cue fadeIn(const Nodes& nodes, Timing timing) { return fadeTo(nodes, 1, timing); }
  Cue fadeOut(const Nodes& nodes, Timing timing) { return fadeTo(nodes, 0, timing); }
  Cue fadeTo(const Nodes& nodes, double opacity, Timing timing) {
    return tween(nodes, {.alpha = opacity}, timing);
  }
  Cue crossFade(const Nodes& from, const Nodes& to, Timing timing);
  Cue moveTo(const Nodes& nodes, Point to, Timing timing) { return tween(nodes, {.at = to}, timing); }
  /// Fades to each opacity in turn, each fade taking the timing's duration.
  Cue blink(const Nodes& nodes, std::initializer_list<double> opacities, Timing timing);
  /// Dips and comes back to full size and opacity, `beats` times, each way taking the timing's duration.
  Cue pulse(const Nodes& nodes, const Change& dip, int beats, Timing timing);
  /// A timer: `after(500).then(...)`.
  Cue after(int delay) { return tween(*this, {}, {delay, 0}); }
  /// No tween, waiting or moving, shifts or turns these any further. Their completions still come.
  void stop(const Nodes& nodes);

  // For this turn.
  void everyFrame(Callback callback) { stage_.timeline().everyFrame(thisTurn(std::move(callback))); }
  template <typename Event>
  void listen(EventSource<Event>& source, Event event, Callback callback) {
    source.addListener(event, thisTurn(std::move(callback)));
  }
  void onTouch(Node& node, TouchHandler handler) { node.setTouchHandler(turn_.watch(), std::move(handler)); }
  /// Acts when a touch begins on the node.
  void onTap(Node& node, Callback callback) { onPhase(TouchPhase::Began, node, std::move(callback)); }
  /// Acts when a touch ends on the node, wherever it began.
  void onRelease(Node& node, Callback callback) { onPhase(TouchPhase::Ended, node, std::move(callback)); }
  static void disarm(const Nodes& nodes);

  void beginTurn() { turn_.renew(); }
  [[nodiscard]] Listener thisTurn(Callback callback) const { return {turn_.watch(), std::move(callback)}; }

  void onRemoved() override;

private:
  void onPhase(TouchPhase phase, Node& node, Callback callback);

  Stage& stage_;
  Lifetime tweens_;
  Lifetime turn_;
};

}  // namespace corvalis
