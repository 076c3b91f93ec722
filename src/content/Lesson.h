// An animation that the learner pages through with Next and Prev.
#pragma once

#include <algorithm>

#include "content/Activity.h"

namespace corvalis {

class Lesson : public Activity {
public:
  void nextStep() { advance(); }

  /// At step 1 it replays the opening.
  void prevStep() { goBackTo(std::max(1, getStep() - 1)); }

  /// Takes the pictures away at once; nothing of the lesson acts afterwards.
  void destroy() { remove(); }

protected:
  using Activity::Activity;

private:
  void signalLock() override {
    dispatch(ContentEvent::LOCKNEXT);
    dispatch(ContentEvent::LOCKPREV);
  }

  void signalUnlock() override {
    dispatch(ContentEvent::UNLOCKNEXT);
    if (getStep() > 1) dispatch(ContentEvent::UNLOCKPREV);
  }
};

}  // namespace corvalis
