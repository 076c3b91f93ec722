// What the hosts of lessons, exercises and tests have in common: a white ground and the menu bar.
#pragma once

#include "interface/Arrow.h"
#include "interface/MenuBar.h"
#include "scenes/AppScene.h"

namespace corvalis {

class Host : public AppScene {
protected:
  Host(const Shell& shell, const Topic& hosted);

  Image& addBottomBar();

  /// Reports `activity` as done and fades `content` out. The cue is the end of that fade.
  Cue finish(const std::string& activity, Node& content);

  /// Leads on to the break of this kind if spaced learning is on, and else back to the topic's menu.
  void leave(bool isSpaced, int breakKind);

  /// Exit has been chosen on the menu bar.
  virtual void showMenuScreen() { navigator.gotoScene(topicScreen); }

  const Topic& topic;
  MenuBar& menuBar;
};

}  // namespace corvalis
