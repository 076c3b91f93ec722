// What the two screens of spaced learning share: a title, a column of text, a stopwatch and a row of buttons.
#pragma once

#include <string_view>

#include "scenes/AppScene.h"

namespace corvalis {

class SpacedLearningScreen : public AppScene {
protected:
  SpacedLearningScreen(const Shell& shell, std::string_view clockReading)
      : AppScene(shell),
        buttonRow(screen.bottom - (services.G_isIPad ? 37 : 28)),
        clock(add<Text>(clockReading, Point{412, 170}, TextStyle{.font = {23}, .color = {0.2, 0.9, 0.2}})) {
    addBackdrop("img/menuScreen.png");
    add<Text>("Spaced Learning", screen.fromCenter(0, -140), TextStyle{.font = {28}});
    add<Image>("img/QLMLogoWhite.png", Size{58, 47.25}, Point{screen.centerX - 180, buttonRow});
    add<Image>("img/timerBlank.png", Size{120, 160}, Point{410, 150});
    clock.toFront();
  }

  void addParagraph(std::string_view text, double top, double size = 14, Color color = black) {
    add<Text>(text, Point{190, top},
              TextStyle{.font = {size}, .color = color, .box = Size{320, 200}, .anchor = {0.5, 0}});
  }

  static constexpr Color red{1, 0, 0};

  const double buttonRow;
  Text& clock;
};

}  // namespace corvalis
