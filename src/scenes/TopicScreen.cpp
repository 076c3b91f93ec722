/*
 * Builds the home screen in its constructor: the backdrop, a card for each topic, then a bottom
 * row with the exit button and two switches. Tapping a card goes to that topic's menu scene. The
 * switches get the settings in the services by reference, so a tap changes the setting itself and
 * not a copy.
 */
#include "scenes/TopicScreen.h"

namespace corvalis {

TopicScreen::TopicScreen(const Shell& shell) : AppScene(shell) {
  services.setMusicVolume();
  addBackdrop("img/background.png");
  // Each card comes in from the screen's right edge, with its rounded end out of sight; where the backdrop
  // ends short of the screen's edge, the whole card lies on it.
  constexpr Size card{341, 48};
  constexpr double tail = 30;
  constexpr double margin = 10;
  const bool isWhole = services.platform.device.viewport().endsShortOfSides();
  const double cardRight = isWhole ? screen.right - margin : screen.right + tail;
  for (const Topic& topic : topics) {
    // Topic 2 lies 20 below the screen's middle and the others 63.6 apart, so topic 1 is at 20 -
    // 63.6 = -43.6.
    addButton(
        {"button" + topic.category, topic.pictures + "Button.png", topic.pictures + "ButtonOver.png", card},
        {cardRight - card.width / 2, screen.centerY + 20 + 63.6 * (topic.number - 2)},
        [this, &topic] { navigator.gotoScene(topic.menuScene()); });
  }

  const double row = screen.bottom - 30;
  Device& device = services.platform.device;
  Button& exit = addButton({"buttonExit", "img/exit.png", "img/exitOver.png", {40, 40}},
                           {screen.left + 30, row}, [&device] { device.requestExit(); });
  exit.isVisible = !device.info().isApple;
  addSwitch({"btnSound", "img/soundOn.png", "", {40, 40}}, {screen.left + 130, row}, services.soundOn);
  addSwitch({"btnMusic", "img/musicOn.png", "", {40, 40}}, {screen.left + 80, row}, services.musicOn);
}

void TopicScreen::addSwitch(const ButtonLook& look, Point at, bool& setting) {
  // The cross means off: it shows while the setting is false.
  Group& cross = with(add<Group>(at), {.alpha = setting ? 0 : 1});
  cross.add<Line>(Point{-11, 11}, Point{11, -11}, 6, white);
  cross.add<Line>(Point{-10, 10}, Point{10, -10}, 4, black);
  addButton(look, at, [this, &setting, &cross] {
    setting = !setting;
    cross.alpha = setting ? 0 : 1;
    services.setMusicVolume();
  });
  // The button was added after the cross and would otherwise cover it.
  cross.toFront();
}

}  // namespace corvalis
