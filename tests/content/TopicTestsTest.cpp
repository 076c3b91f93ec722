// The three tests, each taken from its menu to the results screen.
#include <gmock/gmock.h>

#include <map>

#include "learner/Moves.h"
#include "learner/Walks.h"

namespace corvalis {
namespace {

using testing::IsEmpty;

/// The number of steps in each question's ladder.
const std::map<int, std::string> ladders{
    {replication, "344324444424444"}, {transcription, "4442242444"}, {translation, "44444432234"}};

/// Has her deal with each question by `work`, and returns when the results are there.
void takeTest(Learner& learner, int topic, const std::function<void(int number)>& work) {
  // It is set before the test is opened, so every step below runs at this frame length.
  learner.frameLength = 100;
  openTest(learner, topic);
  // The ladder has one digit per question, and callers index it by question number. A failed
  // assertion leaves only this helper, not the test that called it.
  ASSERT_EQ(topicOf(learner, topic).questions.size(), ladders.at(topic).size());
  for (int number = 1; number <= static_cast<int>(ladders.at(topic).size()); ++number) {
    SCOPED_TRACE("question " + std::to_string(number));
    learner.settle();
    work(number);
    tapNext(learner);
  }
  learner.waitForScene(finalScreen);
}

void expectTextsInTheClear(Learner& learner) {
  EXPECT_THAT(learner.overflowingTexts(), IsEmpty());
  // `back()` needs at least one arrow on the screen. If there are several, the last one counts.
  const Box next = learner.sightsOf("img/arrowRight.png").back().box;
  for (const Mark& mark : learner.frame().marks) {
    if (mark.kind != Mark::Kind::Text) continue;
    // The box is in the mark's own coordinates, so it is moved to the screen before it is
    // compared.
    const Box line = mark.transform(mark.box);
    EXPECT_LT(line.right, learner.screen().right - 8) << mark.content;
    EXPECT_TRUE(line.intersection(next).isEmpty()) << mark.content;
  }
}

struct TopicTest : testing::TestWithParam<int> {
  const int topic = GetParam();
};

TEST_P(TopicTest, IsLegibleAndGivesFullMarksOnEveryDisplay) {
  for (const Size display : displays::all) {
    Learner learner(display);
    takeTest(learner, topic, [&](int number) {
      // The space in front keeps " 1. " from being found inside "11. ".
      EXPECT_THAT(" " + learner.words(), testing::HasSubstr(" " + std::to_string(number) + ". "));
      expectTextsInTheClear(learner);
      EXPECT_FALSE(canGoOn(learner));
      answerQuestion(learner, topic, number);
      EXPECT_THAT(learner.targets(), IsEmpty()) << "a solved question is inert";
    });
    EXPECT_TRUE(learner.reads("100 %")) << learner.words();
  }
}

TEST_P(TopicTest, EachMistakeIsAStepDownTheQuestionsLadder) {
  // The ladder's digit picks the row and the number of mistakes the column: on a '3' one mistake
  // leaves 5 tenths and two leave none.
  const std::map<char, std::vector<int>> tenths{
      {'2', {10, 0, 0, 0}}, {'3', {10, 5, 0, 0}}, {'4', {10, 6, 2, 0}}};
  for (const int mistakes : {1, 2, 3}) {
    Learner learner;
    std::size_t sum = 0;
    takeTest(learner, topic, [&](int number) {
      answerQuestion(learner, topic, number, mistakes);
      const int earned = tenths.at(ladders.at(topic).at(number - 1)).at(mistakes);
      sum += earned;
      EXPECT_EQ(learner.find<Question>()->score().tenths, earned) << "after " << mistakes << " mistakes";
    });
    // The sum is in tenths, so the percentage is 10 * sum / questions, rounded down. Replication
    // with one mistake each earns 2 * 5 + 2 * 0 + 11 * 6 = 76 tenths, and 760 / 15 gives 50. The
    // space in front keeps "0 %" from matching the end of "50 %".
    EXPECT_TRUE(learner.reads(" " + std::to_string(10 * sum / ladders.at(topic).size()) + " %"))
        << learner.words();
  }
}

TEST_P(TopicTest, CanBeFinishedWhereverThePiecesWereLeft) {
  // Fixed seeds make a failure repeatable.
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    Learner learner;
    Random random(seed);
    takeTest(learner, topic, [&](int number) {
      for (int poke = 0; poke < 8 && !learner.targets().empty(); ++poke) {
        // The targets are fetched anew for each poke, since the one before may have changed them.
        const std::vector<Target> targets = learner.targets();
        const Point to{1.0 * random.between(0, 480), 1.0 * random.between(60, 320)};
        learner.press(targets.at(random.between(0, static_cast<int>(targets.size()) - 1)).grip);
        learner.slide(to);
        // Even pokes end in a release and odd ones in a cancelled touch, so both ways of leaving a
        // piece are tried.
        poke % 2 == 0 ? learner.lift(to) : learner.cancel(to);
        learner.wait(random.between(0, 900));
      }
      answerQuestion(learner, topic, number);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(, TopicTest, testing::Values(replication, transcription, translation));

}  // namespace
}  // namespace corvalis
