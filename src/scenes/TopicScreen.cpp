#include "scenes/TopicScreen.h"

namespace corvalis {

TopicScreen::TopicScreen(const Shell& shell) : AppScene(shell) {
  services.setMusicVolume();
  addBackdrop("img/background.png");
  for (const Topic& topic : topics) {
    addButton({"button" + topic.category,
               topic.pictures + "Button.png",
               topic.pictures + "ButtonOver.png",
               {311, 48}},
              {screen.right - 155.5, screen.centerY + 20 + 63.6 * (topic.number - 2)},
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
  Group& cross = with(add<Group>(at), {.alpha = setting ? 0 : 1});
  cross.add<Line>(Point{-11, 11}, Point{11, -11}, 6, white);
  cross.add<Line>(Point{-10, 10}, Point{10, -10}, 4, black);
  addButton(look, at, [this, &setting, &cross] {
    setting = !setting;
    cross.alpha = setting ? 0 : 1;
    services.setMusicVolume();
  });
  cross.toFront();
}

}  // namespace corvalis
