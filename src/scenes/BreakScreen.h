// The enforced break: ten minutes down, the alarm, and ten minutes up in which to continue.
#pragma once

#include <memory>

#include "interface/TimerSeconds.h"
#include "scenes/SpacedLearningScreen.h"

namespace corvalis {

class BreakScreen : public SpacedLearningScreen {
public:
  BreakScreen(const Shell& shell, const SceneParameters& parameters);

private:
  void startClock(int direction);
  void stopClock();
  void printTime();
  void endBreak();
  void onContinue();

  bool isAfterLesson_;
  const Topic& topic_;
  Button& buttonContinue;
  std::unique_ptr<TimerSeconds> timer_;
};

}  // namespace corvalis
