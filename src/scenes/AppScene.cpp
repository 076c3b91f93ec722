/*
 * Binds what the shell hands over to members that derived screens use, and builds on them two
 * kinds of clicking button and a delayed exit.
 */
#include "scenes/AppScene.h"

namespace corvalis {

AppScene::AppScene(const Shell& shell)
    : Scene(shell.context.stage),
      context(shell.context),
      screen(shell.context.screen),
      services(shell.services),
      navigator(shell.navigator),
      topics(shell.topics) {}

Button& AppScene::addButton(const ButtonLook& look, Point at, Callback action) {
  return add<Button>(stage(), look, at, ButtonActions{[this] { services.G_playClick(); }, std::move(action)});
}

Button& AppScene::addEagerButton(const ButtonLook& look, Point at, Callback action) {
  return add<Button>(stage(), look, at,
                     ButtonActions{[this] { services.G_playClick(); }, std::move(action), true});
}

void AppScene::leaveShortly(const std::string& scene, int fade, const SceneParameters& parameters) {
  visit([](Node& node) { node.clearTouchHandler(); });
  // Name, fade and parameters are captured by value, because the caller's references may be gone
  // when the delay ends.
  after(50).then([this, scene, fade, parameters] { navigator.gotoScene(scene, fade, parameters); });
}

}  // namespace corvalis
