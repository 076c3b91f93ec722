// The topic screen, the menus and the results screen, with their sounds.
#include <gmock/gmock.h>

#include "scenes/SmallTopics.h"

namespace corvalis {
namespace {

using testing::Contains;

TEST(Screens, MusicPlaysOnTheMenusOnlyAndComesBackAfterAnActivity) {
  Learner learner(withSmallTopics());
  // The music sets in 400 ms after the start, so it is checked on both sides of that moment.
  learner.wait(399);
  EXPECT_FALSE(learner.platform.isHeard(1));
  learner.wait(1);
  EXPECT_TRUE(learner.platform.isHeard(1));
  openExercise(learner, replication);
  EXPECT_FALSE(learner.platform.isHeard(1));
  EXPECT_THAT(learner.platform.console, Contains("Analytics: Replication --> Interaction --> Start --> nil"));
  // Leaving by the menu bar, not by finishing, must bring the music back too.
  chooseFromMenuBar(learner, MenuItem::Exit);
  learner.settle();
  EXPECT_TRUE(learner.platform.isHeard(1));
}

TEST(Screens, TheTopicCardsComeInFromTheEdgeOrWhereTheBackdropEndsShortOfItEndWhole) {
  // The flag tells whether a card ends short of the visible right edge. At 2400 by 1080 the
  // display is wider than 16:9, and there the card must show its whole right side; on the other
  // two it reaches the edge or runs past it.
  const std::pair<Size, bool> cases[] = {
      {displays::threeByTwo, false}, {displays::sixteenByNine, false}, {{2400, 1080}, true}};
  for (const auto& [display, isWhole] : cases) {
    Learner learner(display);
    learner.waitForScene(topicScreen);
    const Box visible = learner.platform.viewport().visibleArea();
    for (const char* card : {"img/replicationButton.png", "img/translationButton.png"}) {
      const Box shown = learner.sightsOf(card).at(0).box;
      EXPECT_EQ(shown.right < visible.right, isWhole) << display.width << ' ' << card;
      EXPECT_GT(shown.left, 160) << display.width << ' ' << card;
    }
  }
}

TEST(Screens, TheSwitchesLastForTheRun) {
  Learner learner(withSmallTopics());
  learner.settle();
  // Whole frames are compared, so the switches must look the same after a visit to another screen,
  // and nothing else on the topic screen may have changed either.
  const Frame allOn = learner.frame();
  learner.tap("img/musicOn.png");
  learner.tap("img/soundOn.png");
  const Frame allOff = learner.frame();
  EXPECT_NE(allOff, allOn);

  openMenu(learner, translation);
  learner.tap("img/backButton.png");
  learner.settle();
  EXPECT_EQ(learner.frame(), allOff);
  EXPECT_FALSE(learner.platform.isHeard(1));
  learner.tap("img/musicOn.png");
  learner.tap("img/soundOn.png");
  EXPECT_TRUE(learner.platform.isHeard(1));
  // This counts over the whole run, so a click played while the sound was switched off would push
  // it past two.
  EXPECT_THAT(learner.platform.soundsStarted, Contains("sound/buttonsound.wav").Times(2));
}

TEST(Screens, AButtonActsOnlyIfTheFingerIsLiftedOnIt) {
  Learner learner(withSmallTopics());
  learner.settle();
  // The finger goes down on one button and up on another; neither may act, so the app neither
  // exits nor opens the translation menu.
  learner.drag(learner.placeOf("img/exit.png"), learner.placeOf("img/translationButton.png"));
  learner.settle();
  EXPECT_FALSE(learner.platform.wasAskedToExit);
  EXPECT_EQ(learner.scene(), topicScreen);
  learner.tap("img/exit.png");
  EXPECT_TRUE(learner.platform.wasAskedToExit);
}

TEST(Screens, AppleDevicesHaveNoExitButtonAndAndroidSwallowsTheBackKey) {
  Learner apple(withSmallTopics({"iPhone OS", "iPad", true}));
  Learner android(withSmallTopics({"Android", "phone", false}));
  EXPECT_FALSE(apple.sees("img/exit.png"));
  EXPECT_TRUE(android.sees("img/exit.png"));
  // The result tells whether the app took the key: Android's back key is taken only when the
  // second field is true, and on Apple devices it is left alone.
  EXPECT_TRUE(android.app.onKey({"back", true}));
  EXPECT_FALSE(android.app.onKey({"back", false}));
  EXPECT_FALSE(apple.app.onKey({"back", true}));
}

TEST(Screens, TheResultIsSharedWithThePictureOnlyIfThatWasWritten) {
  for (const bool canWrite : {true, false}) {
    Learner learner(withSmallTopics());
    // This makes writing the picture fail in the second pass; the mail must still go out, with the
    // same text but nothing attached.
    learner.platform.canWriteDocuments = canWrite;
    openTest(learner, replication);
    takeSmallTest(learner, 3);
    // A drag that ends off the button sends nothing, while the tap below still sends after Done
    // has been tapped, so exactly one mail is expected.
    learner.drag(learner.placeOf("img/emailBase.png"), {10, 10});
    learner.tap("img/done.png");
    learner.tap("img/emailBase.png");

    ASSERT_EQ(learner.platform.emails.size(), 1);
    const Email& email = learner.platform.emails.front();
    EXPECT_EQ(email.subject, "QLM Biology - Download for iPhone & Android");
    EXPECT_EQ(email.plainBody(),
              "I just scored 88 % on the QLM Biology: Corvalis! Download for iPhone & Android at\n" +
                  builtSettings().makerAddress);
    // A missing attachment becomes the word "none", so both passes can share one comparison.
    EXPECT_EQ(email.attachedPicture.value_or("none"), canWrite ? "Icon.png" : "none");
  }
}

TEST(Screens, DoneActsWhenTheSystemTakesItsTouchAway) {
  Learner learner(withSmallTopics());
  openTest(learner, replication);
  takeSmallTest(learner, 0);
  learner.press(learner.placeOf("img/done.png"));
  // Unlike a finger that slides off, a touch cancelled by the system counts as a choice here: the
  // change of screen is under way within 100 ms.
  learner.app.cancelTouch();
  learner.wait(100);
  EXPECT_TRUE(learner.app.navigator().isChanging());
  learner.waitForScene(topicScreen);
}

}  // namespace
}  // namespace corvalis
