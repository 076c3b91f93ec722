// Explains spaced learning before a lesson, and asks whether the learner wants it.
#pragma once

#include "scenes/SpacedLearningScreen.h"

namespace corvalis {

class InstructionScreen : public SpacedLearningScreen {
public:
  InstructionScreen(const Shell& shell, const SceneParameters& parameters);
};

}  // namespace corvalis
