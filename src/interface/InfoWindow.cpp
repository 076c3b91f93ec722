#include "interface/InfoWindow.h"

#include "engine/Shapes.h"

namespace corvalis {

InfoWindow::InfoWindow(Stage& stage, const Screen& screen) : Animator(stage) {
  onTouch(add<Image>("img/instruction.png", backdropSize, screen.center()),
          [](const Touch&) { return true; });
  onTap(add<Image>("img/backButton.png", Size{83, 27}, screen.fromCenter(190, 90)), [this] { close(); });
  tweenFrom(*this, {.alpha = 0}, {0, 400});
}

void InfoWindow::close() {
  beginTurn();
  // Lifting this finger must not choose whatever lies under the button.
  stage().touches().abandonTouch();
  fadeOut(*this, {0, 200}).then([this] { remove(); });
}

}  // namespace corvalis
