// The step machine of every lesson and exercise, and the one way of going back.
//
// Each step is a turn of the Animator: what it arms or awaits ends with it, and its tweens run on. When a
// step begins, a snapshot is taken; going back restores that snapshot and runs the step again.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "content/Snapshot.h"
#include "engine/Text.h"

namespace corvalis {

/// Entry n is shown during step n. A step beyond the last entry shows nothing.
using Captions = std::span<const std::string_view>;

class Activity : public Content, public EventSource<ContentEvent> {
public:
  /// From 1.
  [[nodiscard]] int getStep() const { return step_; }
  [[nodiscard]] int stepCount() const { return static_cast<int>(steps_.size()); }

  /// Hands the caption over to the host, which shows it above everything else.
  Text& putCaptionOn(Group& view) { return view.adopt(std::move(ownCaption_)); }

protected:
  /// Step 1 runs a millisecond from now, when the host has had time to listen.
  Activity(const Context& given, Captions captions, Size captionBox);

  /// Appends a step: a member function of the activity, and what it is to be called with.
  template <typename Self, typename... Parameters, typename... Arguments>
  void addStep(void (Self::*step)(Parameters...), Arguments... arguments) {
    steps_.emplace_back([this, step, arguments...] { (static_cast<Self*>(this)->*step)(arguments...); });
  }
  /// Appends a step in which only the caption changes.
  void addCaptionOnlyStep() {
    steps_.emplace_back([] {});
  }

  void advance();
  void goBackTo(int step);

  /// Shows `forNow` in place of the step's caption until `showCaption`, for a step whose caption names what
  /// is still to come into view.
  void holdCaption(std::string_view forNow) { textLabel.setText(forNow); }
  void showCaption();

  /// Whether the learner has come back to this step, for the few steps that then start differently.
  [[nodiscard]] bool isRevisited() const { return isRevisited_; }

  /// Locks the arrows until `unlock`.
  void lock();

  /// Lifts the latest lock: `fadeIn(...).then(unlock)`, or `unlock()`. As a completion it outlasts its step,
  /// but not the next lock.
  Listener unlock;

private:
  virtual void signalLock() = 0;
  virtual void signalUnlock() = 0;

  void onRemoved() override;
  void renewUnlock();
  void run(int step, bool isRevisited);

  std::unique_ptr<Text> ownCaption_;  ///< Until the host takes it.
  Text& textLabel;
  Captions captions_;
  std::vector<Callback> steps_;
  std::vector<Snapshot> starts_;  ///< Of the steps up to the present one.
  int step_ = 1;
  bool isRevisited_ = false;
  Lifetime lock_;
};

}  // namespace corvalis
