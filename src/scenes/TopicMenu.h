// A topic's menu: Learn, Interact, Test and Back.
#pragma once

#include "scenes/AppScene.h"

namespace corvalis {

class TopicMenu : public AppScene {
public:
  TopicMenu(const Shell& shell, const Topic& topic);

  void onExit() override { services.stopAllSounds(); }
};

}  // namespace corvalis
