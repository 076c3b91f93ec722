// The help picture. It lies above the whole scene until its back button is touched, then removes itself.
#pragma once

#include "content/Screen.h"
#include "engine/Animator.h"

namespace corvalis {

class InfoWindow : public Animator {
public:
  InfoWindow(Stage& stage, const Screen& screen);

private:
  void close();
};

}  // namespace corvalis
