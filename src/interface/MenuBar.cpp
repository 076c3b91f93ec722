/*
 * Drops and folds a menu strip. Lifting a finger on the button switches the strip and its touch
 * areas together; lifting one on an area fades the strip and dispatches that area's event. The
 * strip itself only shows pictures, which the areas pick by sequence name.
 */
#include "interface/MenuBar.h"

namespace corvalis {

MenuBar::MenuBar(Stage& stage, const Screen& screen)
    : Animator(stage),
      strip_(add<Sprite>("img/menu.png", Size{166, 460}, Point{screen.left + 28.75, screen.top + 92.5},
                         std::vector<std::string>{"menuEmpty", "menuRestart", "menuInfo", "menuExit"})),
      button_(add<Image>("img/mainMenuButton.png", Size{46, 41}, Point{screen.left + 28, screen.top + 25.5})),
      items_(add<Group>(button_.position())) {
  strip_.apply({.scale = 0.25, .alpha = 0});
  strip_.isVisible = items_.isVisible = false;
  addItem({3, 37}, "menuRestart", MenuBarEvent::MENUBARBACK);
  addItem({3, 70}, "menuInfo", MenuBarEvent::MENUBARINFO);
  addItem({3, 103}, "menuExit", MenuBarEvent::MENUBAREXIT);
  onTouch(button_, [this](const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) toggle();
    return false;
  });
}

void MenuBar::addItem(Point at, const std::string& sequence, MenuBarEvent event) {
  onTouch(with(items_.add<Rectangle>(Size{34, 32}, at), {.alpha = unseen}),
          [this, sequence, event](const Touch& touch) {
            if (touch.phase == TouchPhase::Began) strip_.setSequence(sequence);
            // The beginning is left unclaimed, so the area under the finger as it lifts decides,
            // not the one where it came down.
            return touch.phase == TouchPhase::Ended && choose(event);
          });
}

void MenuBar::toggle() {
  const bool opens = !strip_.isVisible;
  strip_.isVisible = items_.isVisible = opens;
  hasChosen_ = false;
  fadeStrip(opens ? 1 : 0);
}

bool MenuBar::choose(MenuBarEvent event) {
  strip_.setSequence("menuEmpty");
  // The areas stay visible after a choice, so a second lift must not dispatch again before the
  // next toggle.
  if (hasChosen_) return false;
  hasChosen_ = true;
  fadeStrip(0).then([this] { strip_.isVisible = false; });
  dispatch(event);
  return true;
}

Cue MenuBar::fadeStrip(double opacity) {
  // Otherwise the hiding queued by a choice could strike a strip reopened within its 200 ms.
  fade_.cancel();
  return fade_ = fadeTo(strip_, opacity, {0, 200});
}

}  // namespace corvalis
