// The button in the top left corner and the strip that it drops: Restart, Info and Exit.
#pragma once

#include "content/Screen.h"
#include "engine/Animator.h"
#include "engine/Sprite.h"

namespace corvalis {

enum class MenuBarEvent { MENUBARBACK, MENUBARINFO, MENUBAREXIT };

class MenuBar : public Animator, public EventSource<MenuBarEvent> {
public:
  MenuBar(Stage& stage, const Screen& screen);

private:
  void addItem(Point at, const std::string& sequence, MenuBarEvent event);
  void toggle();
  bool choose(MenuBarEvent event);
  Cue fadeStrip(double opacity);

  Sprite& strip_;
  Image& button_;
  Group& items_;
  Cue fade_;
  bool hasChosen_ = false;
};

}  // namespace corvalis
