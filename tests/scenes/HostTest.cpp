// The hosts of lessons, exercises and tests, with their menu bar.
#include <gmock/gmock.h>

#include "scenes/SmallTopics.h"

namespace corvalis {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so no state passes between tests; a test that
// loops keeps one learner, so what one pass leaves behind meets the next.
struct Hosts : testing::Test {
  Learner learner{withSmallTopics()};
};

TEST_F(Hosts, ALessonLoadsThenLocksTheArrowsWhileItMoves) {
  openMenu(learner, transcription);
  learner.tap("img/learnButton.png");
  learner.waitForScene(instructionScreen);
  learner.tap("img/NO.png");
  learner.wait(400);
  EXPECT_EQ(learner.words(), "Loading ...");
  learner.waitForScene("scene05LearnTranscriptionScreen");
  EXPECT_FALSE(learner.platform.isHeard(1));

  learner.wait(1000);
  // The fade's unlock has not run after 1000 ms, so this tap is ignored and the caption stays
  // "first"; one millisecond later Next works.
  tapNext(learner);
  EXPECT_EQ(learner.words(), "first");
  learner.wait(1);
  EXPECT_TRUE(canGoOn(learner));
  EXPECT_FALSE(canGoBack(learner));

  // The first tap enters step 2, where move() locks the arrows for 1000 ms, so the two taps after
  // it are ignored.
  tapNext(learner);
  tapNext(learner);
  tapPrev(learner);
  EXPECT_EQ(learner.words(), "second");
  EXPECT_EQ(learner.opacityOf("img/arrowRight.png"), 0.5);
}

TEST_F(Hosts, EndCoversNextUntilSheGoesBackAndFinishesTheLessonOnce) {
  openLesson(learner, replication);
  watchLessonUpTo(learner, 3);
  EXPECT_EQ(learner.opacityOf("img/End.png"), 1);
  EXPECT_FALSE(learner.sees("img/arrowRight.png"));

  // Going back runs move() again as a revisited step: it takes End away and starts its tween from
  // x = 200, not from the 300 where the piece had come to rest.
  tapPrev(learner);
  EXPECT_FALSE(learner.sees("img/End.png"));
  EXPECT_EQ(learner.placeOf(piece), pieceHome);

  watchLessonUpTo(learner, 3);
  tapNext(learner);
  learner.wait(501);
  // The lesson is already fading out, with the piece at half opacity, so neither arrow may act; a
  // second finish would add another Learn_Done to the list below.
  tapPrev(learner);
  tapNext(learner);
  EXPECT_EQ(learner.words(), "");
  EXPECT_EQ(learner.opacityOf(piece), 0.5);
  learner.waitForScene("scene03MenuScreen");
  EXPECT_THAT(learner.platform.analytics, ElementsAre("Replication Learn_Start", "Replication Learn_Done"));
}

TEST_F(Hosts, AnExerciseShowsEndOnlyWhenCompleteAndFinishesOnce) {
  openExercise(learner, translation);
  EXPECT_FALSE(canGoBack(learner));
  // Step 1 locks and never unlocks itself, so Next does nothing here; a tap on the piece is what
  // leads on.
  tapNext(learner);
  doSmallExercise(learner);
  EXPECT_TRUE(learner.sees("img/End.png"));

  tapPrev(learner);
  EXPECT_FALSE(learner.sees("img/End.png"));
  EXPECT_EQ(learner.placeOf(piece), pieceHome);

  // The drag comes at once, inside the 500 ms for which dragIt() stays locked: the lock holds the
  // arrows, not the piece.
  learner.drag(pieceHome, partlyRightSpot);
  learner.settle();
  tapNext(learner);
  tapPrev(learner);
  tapNext(learner);
  EXPECT_EQ(learner.words(), "third");
  learner.waitForScene("scene03MenuTranslationScreen");
  EXPECT_THAT(learner.platform.analytics,
              ElementsAre("Translation Interaction_Start", "Translation Interaction_Done"));
}

TEST_F(Hosts, ATestAddsScoresExactlyAndSkipsNoQuestion) {
  // Ten questions score 1 or 0.6 each: with 3 partly right, 7 + 3 * 0.6 = 8.8 of 10, shown as 88
  // %; with 10, 6 of 10, shown as 60 %.
  for (const auto& [partlyRight, shown] : {std::pair{0, "100 %"}, {3, "88 %"}, {10, "60 %"}}) {
    // The learner is shared by the three passes, and ElementsAre below accepts exactly one Start
    // and one Done.
    learner.platform.analytics.clear();
    openTest(learner, transcription);
    takeSmallTest(learner, partlyRight);
    EXPECT_TRUE(learner.reads(std::string("Corvalis: Transcription Test ") + shown)) << learner.words();
    EXPECT_THAT(learner.platform.analytics,
                ElementsAre("Transcription Test_Start", "Transcription Test_Done"));
    learner.tap("img/done.png");
  }
}

TEST_F(Hosts, RestartOrExitAsTheLastQuestionFadesDropsThatPass) {
  for (const MenuItem item : {MenuItem::Restart, MenuItem::Exit}) {
    openTest(learner, replication);
    for (int question = 0; question < 10; ++question) {
      learner.settle();
      learner.tap(partlyRightSpot);
      tapNext(learner);
    }
    learner.wait(500);
    // The tenth Next has set off the change to the results, and the menu's choice must win over
    // it.
    chooseFromMenuBar(learner, item);
    learner.settle();
    EXPECT_NE(learner.scene(), finalScreen);
    if (item == MenuItem::Exit) {
      EXPECT_EQ(learner.scene(), topicScreen);
      continue;
    }
    // Full marks now give 100 % only if the ten 0.6 answers of the dropped pass are forgotten.
    takeSmallTest(learner, 0);
    EXPECT_TRUE(learner.reads("Corvalis: DNA Replication Test 100 %")) << learner.words();
    learner.tap("img/done.png");
  }
}

TEST_F(Hosts, RestartInTheMiddleOfATweenStartsAfresh) {
  openLesson(learner, replication);
  watchStep(learner);
  tapNext(learner);
  learner.wait(100);
  chooseFromMenuBar(learner, MenuItem::Restart);
  EXPECT_EQ(learner.words(), "Loading ...");
  // The interrupted tween had 900 ms left, so an unlock that outlived the restart would have run
  // by now and opened Next.
  learner.wait(Navigator::defaultFade + 1000);
  EXPECT_FALSE(canGoOn(learner));
  learner.settle();
  EXPECT_EQ(learner.words(), "first");
  EXPECT_EQ(learner.sightsOf(piece).size(), 1);
  EXPECT_EQ(learner.placeOf(piece), pieceHome);
  EXPECT_FALSE(canGoBack(learner));
}

TEST_F(Hosts, ExitWithAPieceInTheHandOrDuringTheLastFadeLeadsHomeAndStaysThere) {
  for (const bool hasEnded : {false, true}) {
    openExercise(learner, replication);
    if (hasEnded) {
      doSmallExercise(learner);
      tapNext(learner);
      // The finished exercise is on its way to its menu by now; Exit has to replace that
      // destination, not merely come before it.
      learner.wait(900);
      chooseFromMenuBar(learner, MenuItem::Exit);
    } else {
      learner.tap(piece);
      learner.tap("img/mainMenuButton.png");
      // Tapping the piece has led to step 2, so this touch picks it up and is lifted over Exit on
      // the open strip. As dragIt() takes a drop at any point, the same lift could also count as a
      // drop.
      learner.drag(pieceHome, {31, 128});
    }
    learner.settle();
    EXPECT_EQ(learner.scene(), topicScreen);
    EXPECT_TRUE(learner.sees("img/background.png"));
    EXPECT_THAT(learner.platform.readyPictures, testing::Not(testing::Contains(piece)));
  }
}

TEST_F(Hosts, RestartWithAPieceInTheHandPutsItBackOnce) {
  openExercise(learner, replication);
  learner.tap(piece);
  learner.tap("img/mainMenuButton.png");
  // The lift falls on Restart while the piece is held; afterwards there must be one piece, at
  // home, and not a second one left from the old content.
  learner.drag(pieceHome, {31, 62.5});
  learner.settle();
  EXPECT_EQ(learner.scene(), "scene05InteractScreen");
  EXPECT_EQ(learner.words(), "first");
  EXPECT_EQ(learner.sightsOf(piece).size(), 1);
  EXPECT_EQ(learner.placeOf(piece), pieceHome);
}

TEST_F(Hosts, TheMenuStripHighlightsChoosesOnceAndIsInertWhenClosed) {
  const Point info{31, 95.5};
  // The strip's picture holds four frames side by side, so a crop starting at 0.5 gives 1 + 2 =
  // frame 3; 0 means that no strip is shown.
  const auto stripFrame = [this] {
    for (const Mark& mark : learner.frame().marks) {
      if (mark.content == "img/menu.png") return 1 + static_cast<int>(mark.crop.left * 4);
    }
    return 0;
  };
  openTest(learner, replication);
  // The strip is still closed, so a tap where its item will lie must do nothing.
  learner.tap(info);
  learner.tap("img/mainMenuButton.png");
  learner.wait(200);
  EXPECT_EQ(stripFrame(), 1);
  learner.press(info);
  // Lifting away from the item chooses nothing: the strip stays open, with the item still
  // highlighted.
  learner.lift({200, 200});
  EXPECT_EQ(stripFrame(), 3);

  learner.tap(info);
  // The second tap arrives while the strip is closing and must not bring up a second instruction
  // picture.
  learner.tap(info);
  learner.settle();
  EXPECT_EQ(stripFrame(), 0);
  EXPECT_EQ(learner.sightsOf("img/instruction.png").size(), 1);

  // The piece lies under the instructions. Had this tap reached it, the question would be solved
  // and Next would work once they are closed.
  learner.tap(pieceHome);
  learner.tap("img/backButton.png");
  learner.wait(200);
  EXPECT_FALSE(learner.sees("img/instruction.png"));
  EXPECT_FALSE(canGoOn(learner));
}

}  // namespace
}  // namespace corvalis
