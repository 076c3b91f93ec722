/*
 * Offers a topic's lesson, exercise and test, logging a "Start" for each before changing scene.
 * Learning passes through the instruction screen, where spaced learning is chosen; the other two
 * go directly to the topic's own scenes.
 */
#include "scenes/TopicMenu.h"

namespace corvalis {

TopicMenu::TopicMenu(const Shell& shell, const Topic& topic) : AppScene(shell) {
  // Hosts pause the music on entry, so coming back here is what brings it back.
  services.resumeMusic();
  addBackdrop("img/menuScreen.png", {1.2 * contentSize.width, 1.2 * contentSize.height});
  add<Image>(topic.pictures + "Title.png", Size{220, 35}, Point{screen.left + 140, screen.top + 22.5});
  add<Image>("img/arrowRounded.png", Size{218.4, 181}, screen.center());

  // The height follows from the width: 175 * 431 / 785 is about 96. The handlers keep a reference
  // to the topic, which must outlive this screen.
  addButton({"buttonLearning", "img/learnButton.png", "img/learnButtonOver.png", {175, 175.0 * 431 / 785}},
            screen.fromCenter(20, -55), [this, &topic] {
              services.G_analytics.logEventFunc(topic.category, "Learn", "Start");
              navigator.gotoScene(instructionScreen, 400, {.dataKindOfTopic = topic.number});
            });
  addButton(
      {"buttonInteract", "img/interactButton.png", "img/interactButtonOver.png", {175, 175.0 * 139 / 243}},
      screen.fromCenter(110, 30), [this, &topic] {
        services.G_analytics.logEventFunc(topic.category, "Interaction", "Start");
        // No parameters are passed, so `data` stays false and the exercise is entered with spaced
        // learning off.
        navigator.gotoScene(topic.exerciseScene());
      });
  addButton({"buttonTest", "img/testButton.png", "img/testButtonOver.png", {175, 175.0 * 474 / 659}},
            screen.fromCenter(-85, 50), [this, &topic] {
              services.G_analytics.logEventFunc(topic.category, "Test", "Start");
              navigator.gotoScene(topic.testScene());
            });
  addButton({"buttonBack", "img/backButton.png", "img/backButtonOver.png", {83, 27}},
            {screen.left + 71.5, screen.bottom - 25.5}, [this] { navigator.gotoScene(topicScreen); });
}

}  // namespace corvalis
