/*
 * Silences the music, lays a white ground and wires the menu bar to restarting, information and
 * exit. Derived hosts call finish when their content is done, then leave or navigate once its cue
 * fires.
 */
#include "scenes/Host.h"

#include "interface/InfoWindow.h"

namespace corvalis {

Host::Host(const Shell& shell, const Topic& hosted)
    : AppScene(shell), topic(hosted), menuBar(add<MenuBar>(stage(), screen)) {
  services.pauseMusic();
  add<Rectangle>(backdropSize, screen.center(), white).toBack();
  listen(menuBar, MenuBarEvent::MENUBARBACK, [this] { navigator.restartScene(); });
  listen(menuBar, MenuBarEvent::MENUBARINFO, [this] { stage().add<InfoWindow>(stage(), screen); });
  listen(menuBar, MenuBarEvent::MENUBAREXIT, [this] { showMenuScreen(); });
}

Image& Host::addBottomBar() {
  return add<Image>("img/downBar.png", Size{380, 74}, Point{screen.centerX, screen.bottom - 37});
}

Cue Host::finish(const std::string& activity, Node& content) {
  services.G_analytics.logEventFunc(topic.category, activity, "Done");
  return fadeOut(content, {1, 1000});
}

// The break kind carries both the topic and the activity just done, so it is the one parameter the
// break screen needs.
void Host::leave(bool isSpaced, int breakKind) {
  if (isSpaced) {
    navigator.gotoScene(breakScreen, 400, {.dataKindOfTopicPause = breakKind});
  } else {
    navigator.gotoScene(topic.menuScene());
  }
}

}  // namespace corvalis
