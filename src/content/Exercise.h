// A process that the learner carries out by hand. It advances itself; the host offers only Prev.
#pragma once

#include "content/Activity.h"

namespace corvalis {

class Exercise : public Activity {
public:
  /// Does nothing at step 1. Going back from the last step takes the End button away again.
  void prevStep() {
    if (getStep() == 1) return;
    if (getStep() == stepCount()) {
      lock();
      dispatch(ContentEvent::HIDEENDBUTTON);
    }
    goBackTo(stepBefore(getStep()));
  }

protected:
  using Activity::Activity;

  /// Ends the step: `onTap(enzyme, nextStep)`, or `nextStep()`.
  const Callback nextStep = [this] { advance(); };

  /// Sends a wrongly dropped piece home, with Prev locked until it is there.
  Cue glideBack(Node& piece, Point home, Timing timing) {
    lock();
    return moveTo(piece, home, timing).then(unlock);
  }

  /// Where Prev leads from `step`.
  [[nodiscard]] virtual int stepBefore(int step) const { return step - 1; }

private:
  void signalLock() override { dispatch(ContentEvent::LOCKPREV); }

  void signalUnlock() override {
    if (getStep() > 1) dispatch(ContentEvent::UNLOCKPREV);
  }
};

}  // namespace corvalis
