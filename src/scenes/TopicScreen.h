// The app's home: the three topics, the exit button and the switches for music and clicks.
#pragma once

#include "scenes/AppScene.h"

namespace corvalis {

class TopicScreen : public AppScene {
public:
  explicit TopicScreen(const Shell& shell);

  void onEnter() override { services.resumeMusic(); }

private:
  void addSwitch(const ButtonLook& look, Point at, bool& setting);
};

}  // namespace corvalis
