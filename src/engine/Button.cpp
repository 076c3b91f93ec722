/*
 * Turns the touches that reach a two-picture node into press and release actions. The handler set
 * in the constructor keeps the id of one touch and passes that touch alone to follow, which swaps
 * the pictures and runs the actions.
 */
#include "engine/Button.h"

namespace corvalis {

Button::Button(Stage& stage, const ButtonLook& look, Point at, ButtonActions actions)
    : Animator(stage),
      id(look.id),
      actions_(std::move(actions)),
      normal_(add<Image>(look.normal, look.size)) {
  apply({.at = at});
  if (!look.pressed.empty()) pressed_ = &with(add<Image>(look.pressed, look.size), {.alpha = 0});
  onTouch(*this, [this](const Touch& touch) {
    if (touch.phase == TouchPhase::Began) heldBy_ = touch.id;
    if (touch.id != heldBy_) return false;
    follow(touch);
    return true;
  });
}

void Button::follow(const Touch& touch) {
  const bool isInside = normal_.bounds().contains(toContent().inverse()(touch.at));
  const bool isOver = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  if (pressed_ != nullptr) {
    pressed_->alpha = !isOver && (isInside || actions_.actsAnywhere) ? 1 : 0;
    // One picture stands at alpha 1 while the other is at 0, so the group's hit test still finds a
    // child that is shown.
    normal_.alpha = 1 - pressed_->alpha;
  }
  if (touch.phase == TouchPhase::Began) {
    stage().touches().setFocus(*this);
    actions_.onPress();
  } else if (isOver && (actions_.actsAnywhere || (isInside && touch.phase == TouchPhase::Ended))) {
    actions_.onRelease();
  }
}

}  // namespace corvalis
