// Runs a topic's exercise, with the Prev arrow and, when it is complete, the End button.
#pragma once

#include "scenes/Host.h"

namespace corvalis {

class ExerciseHost : public Host {
public:
  ExerciseHost(const Shell& shell, const Topic& hosted, bool isSpaced);

private:
  void onEndButton();

  bool isSpaced_;
  Exercise* exercise_;  ///< None once End has been touched.
};

}  // namespace corvalis
