/*
 * Lays out the explanation and turns the learner's YES or NO into the `data` flag with which the
 * topic's lesson scene is entered. The clock here is a still picture of a reading, as no timer is
 * started.
 */
#include "scenes/InstructionScreen.h"

namespace corvalis {

InstructionScreen::InstructionScreen(const Shell& shell, const SceneParameters& parameters)
    : SpacedLearningScreen(shell, "02:20") {
  clock.alpha = 0.75;
  addParagraph(
      "Learning builds new pathways between your neurons. They grow stronger if you rest for ten minutes and "
      "then use them again.",
      60);
  addParagraph("Spaced learning makes you take a ten-minute break after the lesson and after the exercise.",
               120);
  addParagraph("Your neurons will thank you!", 175, 16, red);
  addParagraph("To learn more about the science behind the method, visit " + services.settings.makerAddress,
               210);
  add<Text>("Enable spaced learning?", Point{210, buttonRow}, TextStyle{.font = {15}});

  // The lambdas copy this local string, since they run long after the constructor has returned.
  // The name already identifies the topic, so only the choice travels as a parameter.
  const std::string lesson = topicNumbered(parameters.dataKindOfTopic).lessonScene();
  addEagerButton({"YES", "img/YES.png", "img/YESOver.png", {77, 38}}, {screen.centerX + 100, buttonRow},
                 [this, lesson] { leaveShortly(lesson, 400, {.data = true}); });
  addEagerButton({"NO", "img/NO.png", "img/NOOver.png", {77, 38}}, {screen.centerX + 185, buttonRow},
                 [this, lesson] { leaveShortly(lesson, 400, {.data = false}); });
}

}  // namespace corvalis
