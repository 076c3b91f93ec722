// The automatic elongation, in the lesson and in the exercise, and the genetic code that it follows.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "biology/ModelMrna.h"
#include "content/ActivityChecks.h"
#include "translation/Pieces.h"

namespace corvalis {
namespace {

std::string tRNA(int number) {
  return "img/trna" + std::to_string(number) + ".png";
}

std::string ballOf(int number) {
  return "img/ball" + lowerCaseSymbolOf(insulin::aminoAcidNumber(number)) + ".png";
}

Point siteP(const Learner& learner) {
  return {learner.screen().left + 143, learner.screen().centerY - 36};
}

/// Where codon `number` is on the screen.
double codonX(Learner& learner, int number) {
  constexpr double beforeLastPiece = 694;
  const bool seesFirstPiece = learner.sees("img/mRNApart1.png");
  const double left = seesFirstPiece ? learner.sightsOf("img/mRNApart1.png")[0].box.left
                                     : learner.sightsOf("img/mRNApart3.png").at(0).box.left - beforeLastPiece;
  return left + insulin::codonX(number - 1);
}

/// Follows a run that has just begun with tRNA `first`, up to the millisecond before its end.
void expectSchedule(Learner& learner, int first) {
  const std::int64_t began = learner.now();
  const auto waitTill = [&](int time) { learner.wait(static_cast<int>(began + time - learner.now())); };
  const Point siteA = siteP(learner) + Point{41, 0};
  for (int number = first; number <= 22; ++number) {
    SCOPED_TRACE(tRNA(number));
    const int cycle = number - first;
    const int start = cycle < 5 ? 1000 + 4500 * cycle : 13000 + 2000 * cycle;
    const int move = cycle < 5 ? 1000 : 500;

    waitTill(start - 1);
    EXPECT_EQ(learner.sees(tRNA(number)), number == 3);
    waitTill(start + move - 1);
    EXPECT_NE(learner.placeOf(tRNA(number)), siteA);
    waitTill(start + 2 * move + 1);
    EXPECT_EQ(learner.placeOf(tRNA(number)), siteA);
    EXPECT_NEAR(codonX(learner, number), siteA.x, 0.5);
    EXPECT_NEAR(codonX(learner, number - 1), learner.placeOf(tRNA(number - 1)).x, 0.5);
    EXPECT_LT(distance(learner.placeOf(ballOf(number)), siteA - Point{0, 50}), 1.5);
    EXPECT_FALSE(canGoBack(learner));
  }
  learner.wait(499);
  EXPECT_FALSE(canGoBack(learner));
}

void expectChainComplete(Learner& learner) {
  EXPECT_TRUE(canGoBack(learner));
  learner.wait(501);
  EXPECT_EQ(learner.placeOf(tRNA(22)), siteP(learner));
  EXPECT_EQ(learner.placeOf(ballOf(22)), (siteP(learner) + Point{0, -50}));
  EXPECT_NEAR(codonX(learner, 23), siteP(learner).x + 41, 0.5);
  int balls = 0;
  bool isStrandDrawn = false;
  for (const Mark& mark : learner.frame().marks) {
    const bool isOnScreen = mark.transform(mark.box).bottom > learner.screen().top;
    balls += mark.content.starts_with("img/ball") ? 1 : 0;
    // The chain lies under the strand, so that it could hide none of its codons.
    isStrandDrawn = isStrandDrawn || mark.content.starts_with("img/mRNApart");
    EXPECT_FALSE(isStrandDrawn && mark.content.starts_with("img/ball")) << mark.content;
    EXPECT_FALSE(mark.content.starts_with("img/grey")) << mark.content;
    EXPECT_FALSE(isOnScreen && mark.content.starts_with("img/trna") && mark.content != tRNA(22))
        << mark.content;
  }
  EXPECT_EQ(balls, 22);
}

/// What the chain's balls cover in this frame that they must not: one another, the strand, the screen's edge,
/// the menu button, a tRNA other than the one a ball stands on, or an amino acid still on its tRNA.
std::vector<std::string> whatTheChainCovers(Learner& learner) {
  const Screen& screen = learner.screen();
  const Box visible{screen.left, screen.top, screen.right, screen.bottom};
  std::vector<Box> balls;
  std::vector<std::pair<std::string, Box>> others;
  for (const Mark& mark : learner.frame().marks) {
    if (mark.kind != Mark::Kind::Picture) continue;
    const Box box = mark.transform(mark.box);
    if (mark.content.starts_with("img/ball")) {
      balls.push_back(box);
    } else if (mark.content.starts_with("img/mRNApart") || mark.content.starts_with("img/trna") ||
               mark.content.starts_with("img/grey") || mark.content == "img/mainMenuButton.png") {
      others.emplace_back(mark.content, box);
    }
  }
  std::vector<std::string> covered;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    for (std::size_t j = i + 1; j < balls.size(); ++j) {
      // Neighbours may overlap a little, never so far as to hide a name.
      if (distance(balls[i].center(), balls[j].center()) < 20) covered.emplace_back("another amino acid");
    }
  }
  for (const Box& ball : balls) {
    if (ball.intersection(visible).size() != ball.size()) covered.emplace_back("the screen's edge");
    for (const auto& [picture, box] : others) {
      // The newest amino acid sits on the top of its tRNA, and amino acids are round.
      const bool standsOn = picture.starts_with("img/trna") && ball.bottom <= box.top + 4;
      const bool isRoundAndApart =
          picture.starts_with("img/grey") && distance(ball.center(), box.center()) >= ball.width();
      if (!ball.intersection(box).isEmpty() && !standsOn && !isRoundAndApart) covered.push_back(picture);
    }
  }
  return covered;
}

void beginExerciseRun(Learner& learner) {
  learner.frameLength = 100;
  openExercise(learner, translation);
  doExerciseUpTo(learner, translation, 26);
  learner.tap(learner.placeOf(tRNA(3)));
  learner.wait(1501);
  ASSERT_EQ(learner.step(), 27);
}

TEST(Elongation, KeepsItsScheduleInTheLesson) {
  Learner learner(displays::sixteenByNine);
  learner.frameLength = 100;
  openLesson(learner, translation);
  watchLessonUpTo(learner, 34);
  tapNext(learner);
  expectSchedule(learner, 3);
  learner.wait(1);
  expectChainComplete(learner);
}

TEST(Elongation, KeepsItsScheduleInTheExerciseAndLeadsOn) {
  Learner learner(displays::fourByThree);
  beginExerciseRun(learner);
  expectSchedule(learner, 5);
  learner.wait(1);
  EXPECT_EQ(learner.step(), 28);
  expectChainComplete(learner);
}

TEST(Elongation, TheChainCoversNothingAsItGrows) {
  watchLessonStepsOnEveryDisplay(translation, 31, 36, 100, [](Learner& lesson, Size display) {
    ASSERT_THAT(whatTheChainCovers(lesson), testing::IsEmpty()) << lesson.step() << " at " << display.width;
  });
  for (const Size display : displays::all) {
    Learner exercise(display);
    beginExerciseRun(exercise);
    while (exercise.step() == 27) {
      exercise.wait(100);
      ASSERT_THAT(whatTheChainCovers(exercise), testing::IsEmpty()) << "exercise at " << display.width;
    }
  }
}

/// How near its place on the strand an anticodon reads as pairing there: a base and a half.
constexpr double pairingReach = 20;

/// Every tRNA whose anticodon comes that near the strand stands over its own codon, as tRNA n pairs with
/// codon n: on its way in it passes over no other.
void expectAnticodonsNearOnlyTheirCodons(Learner& learner, const std::string& when) {
  const double pairedY = siteP(learner).y + TRNAGroup::anticodonOffset.y;
  const double strandLeft = codonX(learner, 1) - insulin::codonX(0);
  for (const Mark& mark : learner.frame().marks) {
    if (!mark.content.starts_with("img/trna") || mark.color.alpha <= 0) continue;
    const int number = std::stoi(mark.content.substr(std::string_view{"img/trna"}.size()));
    // However the tRNA turns, its anticodon turns with it.
    const Point anticodon = mark.transform(mark.box.center() + TRNAGroup::anticodonOffset);
    if (pairedY - anticodon.y >= pairingReach) continue;
    for (int codon = 1; codon <= 23; ++codon) {
      if (codon == number) continue;
      EXPECT_GE(std::abs(strandLeft + insulin::codonX(codon - 1) - anticodon.x), insulin::codonShift / 2)
          << mark.content << " over codon " << codon << ", " << pairedY - anticodon.y << " above it, "
          << when;
    }
  }
}

TEST(Elongation, EachTRNAComesDownOntoItsOwnCodonAndPassesOverNoOther) {
  for (const Size display : displays::all) {
    const std::string at = " at " + std::to_string(static_cast<int>(display.width));
    Learner lesson(display);
    lesson.frameLength = 100;
    openLesson(lesson, translation);
    watchLessonUpTo(lesson, 34);
    tapNext(lesson);
    lesson.frameLength = 50;
    while (!canGoBack(lesson)) {
      lesson.wait(50);
      expectAnticodonsNearOnlyTheirCodons(lesson, "in the lesson" + at);
    }

    Learner exercise(display);
    beginExerciseRun(exercise);
    exercise.frameLength = 50;
    while (exercise.step() == 27) {
      exercise.wait(50);
      expectAnticodonsNearOnlyTheirCodons(exercise, "in the exercise" + at);
    }
  }
}

TEST(Elongation, LeavesNoTraceAfterRestart) {
  const auto beginLessonRun = [](Learner& learner) {
    learner.frameLength = 100;
    openLesson(learner, translation);
    watchLessonUpTo(learner, 34);
    tapNext(learner);
  };
  for (const auto& begin : {std::function<void(Learner&)>{beginLessonRun}, std::function{beginExerciseRun}}) {
    Learner learner;
    begin(learner);
    learner.wait(30000);
    chooseFromMenuBar(learner, MenuItem::Restart);
    // Past the end that the old run would have reached.
    learner.wait(30000);
    EXPECT_EQ(learner.step(), 1);
    EXPECT_FALSE(canGoBack(learner));
    EXPECT_FALSE(learner.sees("img/ballmet.png"));
    EXPECT_FALSE(learner.sees("img/trna22.png"));
  }
}

// The ribosome adds each amino acid to the chain's carboxyl end, so the chain is read from its amino end, A1.
TEST(ModelMrna, CodesForMethionineAndTheAChainFromItsAminoEndAndThenStops) {
  std::string chain;
  for (const std::string_view codon : insulin::codons) {
    const std::optional<AminoAcid> acid = translate(codon);
    chain += acid ? static_cast<char>(*acid) : '*';
  }
  EXPECT_EQ(chain, "MGIVEQCCTSICSLYQLENYCN*");
  EXPECT_EQ(chain.substr(1, insulin::chainA.size()), insulin::chainA);
}

// The exercise offers its wrong tRNAs from those that bring the fifth amino acid and later ones.
TEST(ModelMrna, GivesNoWrongTRNATheAnticodonThatIsAskedFor) {
  const std::vector<std::string_view> wrongOnes(insulin::codons.begin() + 4, insulin::codons.end() - 1);
  for (std::size_t asked = 1; asked <= 3; ++asked)
    EXPECT_THAT(wrongOnes, testing::Not(testing::Contains(insulin::codons.at(asked))));
}

}  // namespace
}  // namespace corvalis
