/*
 * Runs a break as two counts of 600 seconds, one down and one up. On each frame printTime reads
 * the timer, writes the clock and decides whether a limit has been reached. The end of the first
 * count shows the continue button and starts the second; the end of the second gives up and
 * returns to the topic's menu. The button leads to the exercise or the test, depending on the kind
 * of break passed in.
 */
#include "scenes/BreakScreen.h"

#include <algorithm>

namespace corvalis {
namespace {

constexpr int breakSeconds = 600;
constexpr int alarmChannel = 10;
constexpr const char* alarmSound = "sound/alarm.mp3";
constexpr Size continueSize{119, 49};

std::string twoDigits(std::int64_t number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

// Kind 3 is the break after topic 3's lesson, and 30 the one after its exercise, so the coding
// holds for topic numbers 1 to 9. isAfterLesson_ must stay declared before topic_, whose
// initializer reads it.
BreakScreen::BreakScreen(const Shell& shell, const SceneParameters& parameters)
    : SpacedLearningScreen(shell, "00:00"),
      isAfterLesson_(parameters.dataKindOfTopicPause < 10),
      topic_(topicNumbered(parameters.dataKindOfTopicPause / (isAfterLesson_ ? 1 : 10))),
      buttonContinue(add<Button>(
          stage(), ButtonLook{"buttonContinue", "img/continue.png", "img/continuePushed.png", continueSize},
          Point{410, buttonRow}, ButtonActions{.onRelease = [this] { onContinue(); }})) {
  addParagraph("Go ahead. Rest your neurons.", 60);
  addParagraph("The program will unlock in 10 minutes.", 100, 16, red);
  addParagraph(
      "Put this device down, and don't study anything else. Get up and move around: stretch, dance, or "
      "take a walk.",
      140);
  addParagraph("Don't wait longer than 20 minutes, or else you will have to start over!", 210, 14,
               {0, 0.25, 1});
  with(add<Image>("img/continue.png", continueSize, buttonContinue.position()), {.alpha = 0.3});
  buttonContinue.toFront();
  hide(buttonContinue);
  services.platform.audio.load(alarmSound);
  startClock(-1);
}

void BreakScreen::startClock(int direction) {
  stopClock();
  timer_ = std::make_unique<TimerSeconds>(stage().timeline(), services.platform.device);
  timer_->direct = direction;
  timer_->start();
  everyFrame([this] { printTime(); });
}

// printTime dereferences timer_ unchecked, so it must not run between this reset and the next
// startClock.
void BreakScreen::stopClock() {
  beginTurn();
  timer_.reset();
}

void BreakScreen::printTime() {
  const std::int64_t time = timer_->totalTime;
  // A suspension may carry the count far past its limit.
  const std::int64_t counted = std::clamp<std::int64_t>(time, -breakSeconds, breakSeconds);
  // Counting down, the total is negative: -61 gives 600 - 61 = 539 seconds, shown as 08:59.
  const std::int64_t seconds =
      timer_->direct < 0 ? breakSeconds + counted : std::max<std::int64_t>(counted, 0);
  clock.setText(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));

  if (time <= -breakSeconds) {
    endBreak();
  } else if (time >= breakSeconds) {
    stopClock();
    navigator.gotoScene(topic_.menuScene());
  }
}

void BreakScreen::endBreak() {
  // Must be read before startClock replaces the timer with one that counts up.
  const bool isFirstTime = timer_->direct < 0;
  if (isFirstTime) services.platform.audio.play(alarmSound, {.channel = alarmChannel, .repeats = 4});
  fadeIn(buttonContinue, {1, 2000});
  startClock(1);
}

void BreakScreen::onContinue() {
  services.platform.audio.stop(alarmChannel);
  services.G_playClick();
  stopClock();
  if (isAfterLesson_) {
    navigator.gotoScene(topic_.exerciseScene(), 400, {.data = true});
  } else {
    navigator.gotoScene(topic_.testScene());
  }
}

}  // namespace corvalis
