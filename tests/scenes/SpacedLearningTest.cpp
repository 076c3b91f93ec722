// The chain of lesson, break, exercise, break, test and score.
#include <gmock/gmock.h>

#include <regex>

#include "scenes/SmallTopics.h"

namespace corvalis {
namespace {

struct SpacedLearning : testing::Test {
  Learner learner{withSmallTopics()};

  // The last argument opens the lesson as part of the spaced chain, so its end leads to a break
  // and not back to the menu.
  void reachFirstBreak(int topic) {
    openLesson(learner, topic, true);
    finishLesson(learner);
    learner.waitForScene(breakScreen);
  }

  // Time passes while the app is suspended; the short wait afterwards lets it run again and notice
  // how much has gone by.
  void pass(int seconds) {
    learner.suspend(seconds);
    learner.wait(40);
  }

  void sitOutBreakAndContinue(const std::string& next) {
    // 600 seconds is the whole break, so the alarm is sounding when the app wakes, and Continue
    // has to silence it.
    pass(600);
    EXPECT_EQ(learner.platform.channels[10].sound, "sound/alarm.mp3");
    EXPECT_EQ(learner.platform.channels[10].repeats, 4);
    learner.tap("img/continue.png");
    EXPECT_FALSE(learner.platform.isHeard(10));
    learner.waitForScene(next);
  }

  void reachSecondBreak(int topic) {
    reachFirstBreak(topic);
    sitOutBreakAndContinue(topicOf(learner, topic).exerciseScene());
    // Restarting in the middle of the chain must not drop out of it: the exercise still ends in a
    // break.
    chooseFromMenuBar(learner, MenuItem::Restart);
    learner.settle();
    doSmallExercise(learner);
    learner.tap("img/End.png");
    learner.waitForScene(breakScreen);
  }
};

TEST_F(SpacedLearning, LeadsThroughEveryTopicToItsScoreAndSurvivesRestart) {
  for (const Topic& topic : learner.topics) {
    reachSecondBreak(topic.number);
    sitOutBreakAndContinue(topic.testScene());
    takeSmallTest(learner, 0);
    EXPECT_TRUE(learner.reads(topic.testTitle + " 100 %"));
    learner.tap("img/done.png");
  }
}

TEST_F(SpacedLearning, TheClockRunsDownThenUpAndContinueWorksOnlyInBetween) {
  openLesson(learner, replication, true);
  finishLesson(learner);
  learner.waitUntil("the break", [this] { return learner.reads("10:00"); });
  // From here a frame lasts a second, in step with the clock's readings.
  learner.frameLength = 1000;
  // The waits add up: 1, 60, 61 and 599 seconds into the break leave 09:59, 09:00, 08:59 and
  // 00:01.
  for (const auto& [seconds, reading] :
       {std::pair{1, "09:59"}, {59, "09:00"}, {1, "08:59"}, {538, "00:01"}}) {
    learner.wait(seconds * 1000);
    EXPECT_TRUE(learner.reads(reading)) << reading;
  }
  // With a second still to go, Continue must do nothing, and the clock runs on to 00:00.
  learner.tap("img/continue.png");
  EXPECT_FALSE(learner.platform.isHeard(10));
  learner.wait(1000);
  EXPECT_TRUE(learner.reads("00:00"));
  EXPECT_TRUE(learner.platform.isHeard(10));
  // After the end the clock counts up, so 599 seconds later it reads 09:59 with Continue still
  // offered; the 600th second times out and leads to the topic's menu.
  learner.wait(599'000);
  EXPECT_TRUE(learner.reads("09:59"));
  EXPECT_EQ(learner.opacityOf("img/continue.png"), 1);
  learner.wait(1000);
  learner.waitForScene("scene03MenuScreen");
}

TEST_F(SpacedLearning, ALongSuspensionEndsTheBreakButOnlyASecondOneTimesOut) {
  reachSecondBreak(translation);
  // An hour is longer than the break and the time allowed after it together, yet waking only ends
  // the break: counting up starts at 00:00 on return. Only the second absence uses up that time,
  // and the clock stops at 10:00.
  pass(3600);
  EXPECT_TRUE(learner.reads("00:00"));
  EXPECT_FALSE(learner.app.navigator().isChanging());
  pass(3600);
  EXPECT_TRUE(learner.reads("10:00"));
  learner.waitForScene("scene03MenuTranslationScreen");
}

TEST_F(SpacedLearning, AWallClockSetBackLengthensTheBreakUntilItTimesOut) {
  // Reads the clock off the screen as seconds, so 08:59 gives 8 * 60 + 59 = 539.
  const auto secondsLeft = [this] {
    std::smatch clock;
    const std::string words = learner.words();
    EXPECT_TRUE(std::regex_search(words, clock, std::regex(R"((\d\d):(\d\d))"))) << words;
    return 60 * std::stoi(clock[1]) + std::stoi(clock[2]);
  };
  reachFirstBreak(transcription);
  const int before = secondsLeft();
  // The break follows the wall clock: two minutes back means two minutes more to wait. The
  // tolerance of 1 covers a second that ticks over in between.
  learner.platform.wallMilliseconds -= 120'000;
  learner.wait(40);
  EXPECT_NEAR(secondsLeft(), before + 120, 1);
  EXPECT_EQ(learner.scene(), breakScreen);
  // Now the clock is 620 seconds back in all, more than a whole break, and the screen gives up
  // waiting and leaves for the menu.
  learner.platform.wallMilliseconds -= 500'000;
  learner.wait(40);
  EXPECT_TRUE(learner.app.navigator().isChanging());
  learner.waitForScene("scene03MenuTranscriptionScreen");
}

TEST_F(SpacedLearning, ContinueHeldWhenTheBreakTimesOutSpringsBackAndChoosesNothing) {
  reachFirstBreak(replication);
  pass(600);
  learner.wait(2000);
  const Point continueButton = learner.placeOf("img/continue.png");
  learner.press(continueButton);
  learner.wait(20);
  EXPECT_EQ(learner.opacityOf("img/continuePushed.png"), 1);
  // The time runs out with the finger still down. The button must spring back by itself, and the
  // lift that comes later, on the menu, must not choose anything there.
  pass(600);
  ASSERT_TRUE(learner.app.navigator().isChanging());
  EXPECT_EQ(learner.opacityOf("img/continuePushed.png"), 0);
  learner.waitForScene("scene03MenuScreen");
  learner.lift(continueButton);
  learner.wait(1000);
  EXPECT_EQ(learner.scene(), "scene03MenuScreen");
  EXPECT_FALSE(learner.app.navigator().isChanging());
}

TEST_F(SpacedLearning, TheFirstChoiceCountsEvenIfItsTouchIsCancelled) {
  openMenu(learner, replication);
  learner.tap("img/learnButton.png");
  learner.wait(300);
  // The instruction screen is still coming in, so this early tap must not count as the choice.
  learner.tap("img/NO.png");
  learner.waitForScene(instructionScreen);
  learner.press(learner.placeOf("img/YES.png"));
  EXPECT_TRUE(learner.sees("img/YESOver.png"));
  // YES has been chosen on the press, so neither the cancelled touch nor the NO after it may undo
  // it; the break after the lesson proves that the chain was chosen.
  learner.cancel({});
  learner.tap("img/NO.png");
  learner.waitForScene("scene05LearnScreen");
  finishLesson(learner);
  learner.waitForScene(breakScreen);
}

}  // namespace
}  // namespace corvalis
