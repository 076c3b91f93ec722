// What each kind of question counts as a mistake, and what it lets pass.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "learner/Moves.h"
#include "learner/Walks.h"
#include "translation/EndMarks.h"

namespace corvalis {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A learner with one question before her. Places are from the screen's centre.
class Candidate : public Learner {
public:
  Candidate(int topic, int number, Size display = displays::threeByTwo)
      : Learner(only(topic, number, display)), topic_(topic), number_(number) {
    openTest(*this, topic);
    settle();
  }

  [[nodiscard]] Point at(double dx, double dy) const { return screen().fromCenter(dx, dy); }
  void drop(const char* piece, double dx, double dy) { carry(target(piece), at(dx, dy)); }
  [[nodiscard]] double rotation() { return target().node->rotation; }

  /// Answers rightly from here on. In tenths.
  [[nodiscard]] int finalScore() {
    answerQuestion(*this, topic_, number_);
    return find<Question>()->score().tenths;
  }

private:
  static Setup only(int topic, int number, Size display) {
    Setup setup{.display = display};
    auto& questions = setup.topics.at(topic - 1).questions;
    questions = {questions.at(number - 1)};
    return setup;
  }

  int topic_;
  int number_;
};

constexpr const char* cross = "img/x.png";

TEST(ChoiceQuestion, CountsAWrongOptionOnceAndOnlyWhereTheFingerLifts) {
  Candidate learner(replication, 6);
  const Point a = learner.placeOf("img/a.png");
  learner.drag(learner.placeOf("img/b.png"), learner.at(0, 0));
  learner.drag(learner.at(0, 0), a);
  learner.tap(a);
  learner.settle();
  EXPECT_DOUBLE_EQ(learner.opacityOf("img/aTapp.png"), 0.2);
  EXPECT_EQ(learner.opacityOf("img/b.png"), 1);
  EXPECT_EQ(learner.finalScore(), 6);
}

// A choice question marks a wrong answer by fading it, and a part of the picture that is tapped wrongly
// fades as a wrong option's text does, with no cross on it, until the right part is found: then the molecule
// is whole again.
TEST(ChoiceQuestion, AWrongPartOfThePictureFadesUntilTheAnswerIsFound) {
  Candidate learner(translation, 2);
  for (const char* part : {"img/aminoacidH.png", "img/aminoacidHN.png", "img/aminoacidCOH.png"}) {
    learner.tap(learner.target(part).grip);
    for (int time = 0; time < 1500; time += 100) {
      learner.wait(100);
      for (const Sight& mark : learner.sightsOf(cross)) EXPECT_EQ(mark.opacity, 0) << part << " " << time;
    }
    learner.settle();
    EXPECT_DOUBLE_EQ(learner.opacityOf(part), 0.2);
  }
  learner.tap(learner.target("img/aminoacidR.png").grip);
  learner.settle();
  for (const char* part : {"img/aminoacidH.png", "img/aminoacidHN.png", "img/aminoacidCOH.png"})
    EXPECT_EQ(learner.opacityOf(part), 1) << part;
  EXPECT_EQ(learner.finalScore(), 0);
}

TEST(PartSelectQuestion, UnchoosingCountsNothingAndTheSharedCornerIsThePhosphates) {
  Candidate learner(replication, 1);
  learner.tap("img/pentose_up.png");
  learner.tap("img/pentose_down.png");
  EXPECT_FALSE(learner.sees("img/pentose_down.png"));
  learner.tap(learner.at(-120, -8));
  EXPECT_TRUE(learner.sees("img/P_down.png"));
  EXPECT_FALSE(learner.sees("img/pentose_down.png"));
  EXPECT_EQ(learner.finalScore(), 5);
}

// Amber means "look here" across the app. A wrong part, once chosen, is not marked so: it is ruled out, faded
// as a wrong option of the other questions is, while the phosphate glows green.
TEST(PartSelectQuestion, AChosenWrongPartIsRuledOutNotLitAmber) {
  const auto drawing = [](const std::string& name) {
    std::ifstream file(std::filesystem::path(RELEASE_FOLDER) / "svg" / (name + ".svg"));
    EXPECT_TRUE(file) << "scripts/build has not drawn " << name;
    return std::string{std::istreambuf_iterator<char>(file), {}};
  };
  for (const std::string part : {"pentose", "rest"}) {
    const std::string chosen = drawing(part + "_down");
    EXPECT_THAT(chosen, Not(HasSubstr("#ffc800"))) << part;
    EXPECT_THAT(chosen, HasSubstr("opacity=\"0.4\"")) << part;
    EXPECT_THAT(drawing(part + "_up"), Not(HasSubstr("opacity=\"0.4\""))) << part;
  }
  EXPECT_THAT(drawing("P_down"), HasSubstr("#2fa85a"));
}

TEST(TileDropQuestion, ATakenBoxCountsOnlyAgainstATileOfTheOtherRow) {
  Candidate learner(replication, 2);
  const Point home = learner.placeOf("img/TRectangle.png");
  learner.drop("img/ARectangle.png", 190, -50);
  // In the right-hand box it turns to point at its partner's box, across the bonds.
  EXPECT_FALSE(learner.sees("img/ARectangle.png"));
  EXPECT_EQ(learner.placeOf("img/ARectangleLeft.png"), learner.at(185, -58));
  for (const Point rejected : {Point{185, -58}, Point{0, 120}}) {
    learner.drop("img/TRectangle.png", rejected.x, rejected.y);
    learner.settle();
    EXPECT_EQ(learner.placeOf("img/TRectangle.png"), home);
  }
  learner.drop("img/CRectangle.png", 185, -58);
  learner.drop("img/TRectangle.png", 62, -58);
  EXPECT_EQ(learner.placeOf("img/TRectangle.png"), learner.at(62, -58));
  EXPECT_FALSE(learner.sees("img/TRectangleLeft.png"));
  learner.drop("img/CRectangle.png", 62, 44);
  learner.drop("img/GRectangle.png", 185, 44);
  EXPECT_EQ(learner.placeOf("img/GRectangleLeft.png"), learner.at(185, 44));
  EXPECT_EQ(learner.finalScore(), 6);
}

TEST(TileDropQuestion, ATileSnatchedFromTheWrongBinStaysSmallInTheRightOne) {
  Candidate learner(replication, 3);
  learner.drop("img/CRectangle.png", 110, 62);
  learner.drop("img/CRectangle.png", 203, -40);  // Beside the bin as it is drawn, but near enough.
  learner.settle();
  EXPECT_EQ(learner.placeOf("img/CRectangle.png"), learner.at(70, -30));
  EXPECT_NEAR(learner.sightsOf("img/CRectangle.png").back().box.width(), 0.7 * 102, 0.01);
  EXPECT_EQ(learner.finalScore(), 6);
}

// A test has no bottom bar: a tile may be left low on the screen, but not under the Next arrow.
TEST(TileDropQuestion, ACancelledTouchLeavesATileWhereItShowsWholeAndElseSendsItHome) {
  Candidate learner(replication, 2);
  const Screen& screen = learner.screen();
  for (const auto& [to, staysThere] : {std::pair{Point{screen.right - 40, screen.bottom - 45}, false},
                                       std::pair{Point{screen.left + 60, screen.bottom - 45}, true}}) {
    const Target tile = learner.target("img/GRectangle.png");
    learner.press(tile.grip);
    learner.slide(tile.grip + (to - tile.position));
    learner.cancel(tile.grip + (to - tile.position));
    learner.settle();
    EXPECT_EQ(learner.placeOf("img/GRectangle.png"), staysThere ? to : tile.position);
  }
  EXPECT_EQ(learner.finalScore(), 10);
}

TEST(RotateQuestion, JudgesByTheOrientationThatShows) {
  struct Case {
    double turn;
    std::optional<double> snapsTo;  ///< None if it solves.
    int score;
  };
  for (const Case& each : {Case{0, 0, 10},
                           {30, 0, 5},
                           {60, 90, 5},
                           {-130, -90, 5},
                           {260, -90, 5},
                           {140, {}, 10},
                           {180, {}, 10},
                           {-200, {}, 10}}) {
    SCOPED_TRACE(each.turn);
    Candidate learner(replication, 4);
    turnBy(learner, each.turn);
    ASSERT_EQ(canGoOn(learner), !each.snapsTo);
    if (each.snapsTo) {
      EXPECT_EQ(learner.rotation(), *each.snapsTo);
      learner.settle();
      EXPECT_EQ(learner.rotation(), 0);
    }
    EXPECT_EQ(learner.finalScore(), each.score);
  }
}

TEST(RotateQuestion, TheLetteringStaysUprightWhileThePictureTurnsAndTurnsBack) {
  Candidate learner(replication, 4);
  turnBy(learner, 80);
  learner.wait(800);
  turnBy(learner, 10);
  learner.wait(800);
  ASSERT_NE(learner.rotation(), 0);
  for (const Mark& mark : learner.frame().marks) {
    if (mark.kind != Mark::Kind::Text) continue;
    EXPECT_NEAR(bearing(mark.transform(Point{0, 0}), mark.transform(Point{1, 0})), 0, 0.01) << mark.content;
  }
}

// The 3' OH reads upright from the end of its bond, as "HO" with the bond at its right and, once the piece
// is turned over, as "OH" with the bond at its left.
TEST(RotateQuestion, TheThreePrimeHydroxylReadsFromItsBondEitherWayUp) {
  Candidate learner(replication, 4);
  const auto reading = [&learner](std::string_view words) {
    return std::ranges::count_if(learner.frame().marks, [&](const Mark& mark) {
      return mark.kind == Mark::Kind::Text && mark.content == words;
    });
  };
  EXPECT_EQ(reading("HO"), 2);
  turnBy(learner, 180);
  learner.settle();
  ASSERT_TRUE(canGoOn(learner));
  EXPECT_EQ(reading("HO"), 1);
  EXPECT_EQ(reading("OH"), 1);
}

TEST(RotateQuestion, ASweepAcrossTheLeftIsJudgedLikeAnyOther) {
  Candidate learner(replication, 4);
  learner.press(learner.at(120, 40));
  learner.slide(learner.at(80, 0));
  learner.lift(learner.at(113, -40));
  EXPECT_TRUE(canGoOn(learner));
}

TEST(RotateQuestion, ACancelledTouchPutsThePictureBackAndLetsGo) {
  Candidate learner(replication, 4);
  learner.press(learner.at(160, 0));
  learner.slide(learner.at(130, 40));
  learner.cancel(learner.at(130, 40));
  learner.drag(learner.at(0, 100), learner.at(130, 20));
  EXPECT_EQ(learner.rotation(), 0);
  EXPECT_EQ(learner.finalScore(), 10);
}

TEST(DragQuestions, ATapThatCatchesAPieceOnItsWayBackIsNoAnswer) {
  // The ribosome springs back quicker than a tile glides home.
  for (const auto& [topic, number, score, homeward] :
       {std::tuple{replication, 2, 6, 300}, {replication, 4, 5, 300}, {translation, 8, 0, 100}}) {
    SCOPED_TRACE(number);
    Candidate learner(topic, number);
    const Target piece = learner.target();
    errInQuestion(learner, topic, number);
    learner.wait(homeward);
    const Point caught = learner.target().position;
    ASSERT_TRUE(caught != piece.position || piece.node->rotation != 0) << "on its way back";
    learner.tap(caught);
    // Past the end of the mistake's cross, 1500 ms after it.
    learner.wait(1550 - homeward);
    EXPECT_FALSE(learner.sees(cross)) << "shown again";
    learner.settle();
    EXPECT_EQ(learner.target().position, piece.position);
    EXPECT_EQ(piece.node->rotation, 0);
    EXPECT_EQ(learner.finalScore(), score);
  }
}

TEST(HotspotQuestion, WhileACrossFadesEachCountsInItsOwnWay) {
  struct Case {
    int topic;
    int number;
    double crossAfterSecondTap;
    bool canBeSolvedMeanwhile;
    int score;
  };
  for (const Case& each : {Case{replication, 5, 0.5, true, 0},
                           {replication, 11, 0.5, false, 0},
                           {transcription, 5, 0.5, false, 0},
                           {transcription, 8, 1, true, 2}}) {
    SCOPED_TRACE(each.number);
    Candidate learner(each.topic, each.number);
    errInQuestion(learner, each.topic, each.number);
    learner.wait(1000);
    errInQuestion(learner, each.topic, each.number);
    learner.wait(1);
    EXPECT_NEAR(learner.opacityOf(cross), each.crossAfterSecondTap, 0.01);
    moveInQuestion(learner, each.topic, each.number);
    EXPECT_EQ(canGoOn(learner), each.canBeSolvedMeanwhile);
    EXPECT_EQ(learner.finalScore(), each.score);
    EXPECT_FALSE(learner.sees(cross));
  }
}

// Each mark of the question of the polymerase's way stands under its own arrow, clear of both.
TEST(HotspotQuestion, EachArrowsMarkStandsClearUnderItsOwnArrow) {
  for (const Size display : displays::all) {
    Candidate learner(transcription, 5, display);
    const Box left = learner.sightsOf("img/arrowLeftDNA.png").at(0).box;
    const Box right = learner.sightsOf("img/arrowRightDNA.png").at(0).box;
    learner.tap("img/arrowRightDNA.png");
    const Box mistake = learner.sightsOf(cross).at(0).box;
    learner.settle();
    learner.tap("img/arrowLeftDNA.png");
    const Box tick = learner.sightsOf("img/v.png").at(0).box;
    for (const auto& [mark, own] : {std::pair{mistake, right}, std::pair{tick, left}}) {
      EXPECT_TRUE(mark.intersection(left).isEmpty()) << display.width;
      EXPECT_TRUE(mark.intersection(right).isEmpty()) << display.width;
      EXPECT_GT(mark.center().x, own.left + own.width() / 4) << display.width;
      EXPECT_LT(mark.center().x, own.right - own.width() / 4) << display.width;
      EXPECT_LE(mark.bottom, learner.screen().bottom) << display.width;
    }
  }
}

TEST(HotspotQuestion, SomeAnswerAsTheFingerLandsAndSomeAsItLifts) {
  Candidate early(transcription, 5);
  early.press(early.placeOf("img/arrowLeftDNA.png"));
  EXPECT_TRUE(canGoOn(early));

  Candidate late(replication, 11);
  late.drag(late.placeOf("img/parentStrandUp.png"), late.placeOf("img/parentStrandDown.png"));
  EXPECT_TRUE(canGoOn(late));
  EXPECT_EQ(late.finalScore(), 10);
}

TEST(LabelDropQuestion, LabelsRestAfterAMistakeAndAPlacedOneStaysPut) {
  Candidate learner(transcription, 4);
  learner.drop("img/template.png", 85, -60);
  learner.drop("img/coding.png", 80, -55);
  learner.wait(1480);
  EXPECT_THAT(learner.targets(), testing::IsEmpty());
  learner.wait(20);
  ASSERT_EQ(learner.targets().size(), 1U);
  EXPECT_EQ(learner.target().position, learner.at(-115, 95));
  EXPECT_EQ(learner.placeOf("img/template.png"), learner.at(80, -55));
  EXPECT_EQ(learner.finalScore(), 0);
}

// The names wait below the DNA, clear of it, and each strand's ends are marked on the screen beside the DNA's
// fades, the left ones by the screen's edge where the DNA runs on past it.
TEST(LabelDropQuestion, TheNamesWaitClearOfTheDnaWhoseEndsAreMarkedOnScreen) {
  for (const Size display : displays::all) {
    Candidate learner(transcription, 4, display);
    const Box scene = learner.sightsOf("img/background4.png").at(0).box;
    const double unit = scene.height() / 168;
    const double dnaBottom = scene.center().y + 30 * unit;  // The DNA's axis runs through the middle.
    for (const char* name : {"img/coding.png", "img/template.png"})
      EXPECT_GT(learner.sightsOf(name).at(0).box.top, dnaBottom) << name;
    for (const char* mark : {"img/prime5dna.png", "img/prime3dna.png"}) {
      const std::vector<Sight> marks = learner.sightsOf(mark);
      ASSERT_EQ(marks.size(), 2U) << mark;
      for (const Sight& sight : marks) {
        EXPECT_GE(sight.box.left, learner.screen().left) << mark;
        EXPECT_LE(sight.box.right, learner.screen().right) << mark;
        // Where the DNA fades out, or where it runs off the screen.
        const double dnaEnd = std::min(scene.width(), learner.screen().right - learner.screen().left) / 2;
        EXPECT_NEAR(std::abs(sight.box.center().x - scene.center().x), dnaEnd - 10 * unit, 6 * unit)
            << mark << " by the DNA's end";
      }
    }
  }
}

TEST(LabelDropQuestion, ASiteCountsOncePerFadeAndNotOnceItIsFilled) {
  Candidate learner(translation, 7);
  learner.drop("img/ACircle.png", 11, 0);
  learner.drop("img/ECircle.png", 11, 30);
  learner.drop("img/ECircle.png", -40, 20);  // Caught before it glides home.
  learner.settle();
  EXPECT_EQ(learner.placeOf("img/ECircle.png"), learner.at(-40, 0));
  learner.drop("img/PCircle.png", -40, 0);
  learner.drop("img/ACircle.png", 150, 0);
  EXPECT_FALSE(learner.sees(cross));
  EXPECT_EQ(learner.finalScore(), 5);
}

TEST(LabelDropQuestion, ATapOnALabelThatGlidesOverAnotherSiteDropsNothingThere) {
  Candidate learner(translation, 7);
  learner.drop("img/ECircle.png", 62, 0);
  learner.wait(600);
  ASSERT_NEAR(learner.placeOf("img/ECircle.png").x, learner.at(11, 0).x, 5) << "over the P site";
  learner.tap("img/ECircle.png");
  learner.settle();
  EXPECT_EQ(learner.placeOf("img/ECircle.png"), learner.at(-200, -10));
  EXPECT_EQ(learner.finalScore(), 5);
}

// The mRNA that the ribosome reads runs on through it and out beyond both its sides, with 5' and 3' at its
// ends.
TEST(LabelDropQuestion, TheMRNARunsThroughTheRibosomeAndOn) {
  for (const Size display : displays::all) {
    Candidate learner(translation, 7, display);
    const Box ribosome = learner.sightsOf("img/rybosome.png").at(0).box;
    const std::vector<Sight> strand = learner.sightsOf("img/strandThroughRibosome.png");
    ASSERT_EQ(strand.size(), 1U);
    const Box bar = strand[0].box;
    EXPECT_LT(bar.left, ribosome.left - 20);
    EXPECT_GT(bar.right, ribosome.right + 20);
    const Box prime5 = learner.sightsOf("img/prime5.png").at(0).box;
    const Box prime3 = learner.sightsOf("img/prime3.png").at(0).box;
    EXPECT_LE(prime5.right, bar.left);
    EXPECT_GT(prime5.right, bar.left - 8);
    EXPECT_GE(prime3.left, bar.right);
    EXPECT_LT(prime3.left, bar.right + 8);
  }
}

TEST(SlideQuestion, NeitherATapNorASlideBackToTheStartIsAnAnswerAndTheRibosomeKeepsWithinReach) {
  const char* const ribosome = "img/rybosome.png";
  Candidate learner(translation, 8);
  learner.tap(ribosome);
  EXPECT_FALSE(canGoOn(learner));
  learner.press(learner.at(0, 34));
  learner.slide(learner.at(20, 34));
  learner.slide(learner.at(0, 34));
  learner.lift(learner.at(0, 34));
  EXPECT_FALSE(canGoOn(learner));
  EXPECT_FALSE(learner.sees(cross));
  learner.press(learner.at(-40, 34));
  learner.slide(learner.at(60, 60));
  EXPECT_NEAR(learner.placeOf(ribosome).x, learner.at(42, 34).x, 2);
  learner.lift(learner.at(60, 60));
  EXPECT_EQ(learner.finalScore(), 10);
  EXPECT_EQ(learner.placeOf(ribosome), learner.at(44, 34));
}

// Let go on the side of the 5' end, the ribosome is back over its tRNAs, each in its site as before, while
// the cross still shows.
TEST(SlideQuestion, AWrongSlideSpringsBackOntoTheTransferRnasWhileTheCrossShows) {
  const char* const ribosome = "img/rybosome.png";
  Candidate learner(translation, 8);
  const Point home = learner.placeOf(ribosome);
  learner.press(learner.at(0, 34));
  learner.slide(learner.at(-40, 34));
  learner.lift(learner.at(-40, 34));
  learner.wait(250);
  EXPECT_EQ(learner.placeOf(ribosome), home);
  EXPECT_EQ(learner.opacityOf(cross), 1);
}

// The cross of a move toward 5' and the tick of one toward 3' each show beside the ribosome, on the side of
// the end that it was moved toward.
TEST(SlideQuestion, EachMarkShowsBesideTheRibosomeOnTheSideItWasMovedTo) {
  const char* const ribosome = "img/rybosome.png";
  for (const Size display : displays::all) {
    Candidate learner(translation, 8, display);
    learner.press(learner.at(0, 34));
    learner.slide(learner.at(-60, 34));
    const Box movedLeft = learner.sightsOf(ribosome).at(0).box;
    learner.lift(learner.at(-60, 34));
    const Box mistake = learner.sightsOf(cross).at(0).box;
    EXPECT_LE(mistake.right, movedLeft.left);
    EXPECT_LT(movedLeft.left - mistake.right, 10);
    EXPECT_LT(distance(mistake.center(), learner.placeOf("img/wayTo5.png")),
              distance(mistake.center(), learner.placeOf("img/wayTo3.png")));
    learner.settle();
    learner.press(learner.at(0, 34));
    learner.slide(learner.at(60, 34));
    learner.lift(learner.at(60, 34));
    learner.settle();
    const Box movedRight = learner.sightsOf(ribosome).at(0).box;
    const Box tick = learner.sightsOf("img/v.png").at(0).box;
    EXPECT_GE(tick.left, movedRight.right);
    EXPECT_LT(tick.left - movedRight.right, 10);
    EXPECT_LE(tick.right, learner.screen().right);
  }
}

TEST(SnapshotQuestions, TheChainsAminoAcidsAreJoinedByPeptideBonds) {
  for (const int number : {8, 9}) {
    Candidate learner(translation, number);
    expectChainBonded(learner, "in question " + std::to_string(number));
  }
}

// The tick of the answer stands clear of every amino acid, so that none of their names is hidden.
TEST(SnapshotQuestions, TheTickOfTheAminoAcidStandsClearOfEveryBall) {
  Candidate learner(translation, 9);
  learner.tap("img/ballgly.png");
  learner.settle();
  ASSERT_EQ(learner.finalScore(), 10);
  const Box tick = learner.sightsOf("img/v.png").at(0).box;
  for (const char* const ball : {"img/ballmet.png", "img/ballgly.png", "img/greyile.png"}) {
    const Box seen = learner.sightsOf(ball).at(0).box;
    const Point center = seen.center();
    const Point nearest{std::clamp(center.x, tick.left, tick.right),
                        std::clamp(center.y, tick.top, tick.bottom)};
    EXPECT_GE(distance(nearest, center), seen.width() / 2 - 1) << ball;
  }
}

TEST(SnapshotQuestions, TheSitesTakeTapsOnlyOnceACrossHasFaded) {
  Candidate learner(translation, 9);
  const auto tapPSite = [&learner] {
    learner.tap("img/trna2.png");
    return canGoOn(learner);
  };
  EXPECT_FALSE(tapPSite());
  learner.tap("img/greyile.png");
  learner.wait(1000);
  EXPECT_FALSE(tapPSite());
  learner.settle();
  learner.tap("img/trna1.png");
  learner.wait(1000);
  EXPECT_EQ(learner.placeOf(cross), learner.at(-37, -50));
  EXPECT_FALSE(tapPSite());
  learner.settle();
  EXPECT_TRUE(tapPSite());
}

TEST(SnapshotQuestions, ACrossThatOutlastsTheAnswerFadesAndArmsNothing) {
  Candidate learner(translation, 9);
  learner.tap("img/greyile.png");
  learner.tap("img/ballgly.png");
  EXPECT_EQ(learner.finalScore(), 0);
  EXPECT_FALSE(learner.sees(cross));
  EXPECT_THAT(learner.targets(), testing::IsEmpty());
}

TEST(SnapshotQuestions, TheAnswerLightsThePSiteUpWhiteBehindItsTransferRna) {
  const char* const pSite = "img/trna2.png";
  Candidate learner(translation, 9);
  // Between the ribosome and the tRNA, so that the one is hidden and the other still shows.
  const auto isLitBehindTheTransferRna = [&learner, pSite](Point spot) {
    bool isOverTheRibosome = false;
    for (const Mark& mark : learner.frame().marks) {
      const bool isPicture = mark.kind == Mark::Kind::Picture;
      if (isPicture && mark.content == pSite) return false;
      if (isPicture && mark.content == "img/rybosome.png") isOverTheRibosome = true;
      if (isOverTheRibosome && !isPicture && mark.color == white && mark.transform(mark.box).contains(spot))
        return true;
    }
    return false;
  };
  const Box outline = learner.sightsOf(pSite).back().box;
  const Point center = outline.center();
  const std::vector<Point> spots{
      {center.x, outline.top + 4}, center, {center.x, outline.bottom - 3}, {outline.left + 2, center.y}};
  for (const Point spot : spots) EXPECT_FALSE(isLitBehindTheTransferRna(spot));
  learner.tap("img/ballgly.png");
  for (const Point spot : spots) EXPECT_TRUE(isLitBehindTheTransferRna(spot)) << spot.x << ", " << spot.y;
  EXPECT_EQ(learner.opacityOf("img/v.png"), 1);
  EXPECT_EQ(learner.opacityOf("img/ballgly.png"), 1);
  EXPECT_EQ(learner.finalScore(), 10);
}

// Met is held by the tRNA in the P site, through Gly: it stands straight above that tRNA, and not half over
// the one in the E site, and the tick stands on Gly alone, clear of every tRNA and the marks of its ends.
TEST(SnapshotQuestions, TheChainStandsOnThePSitesTransferRnaAndTheTickOnItsAminoAcid) {
  Candidate learner(translation, 9);
  const auto nearest = [&learner](Point to, const std::vector<std::string>& pictures) {
    return *std::min_element(pictures.begin(), pictures.end(), [&](const auto& a, const auto& b) {
      return distance(learner.placeOf(a), to) < distance(learner.placeOf(b), to);
    });
  };
  const Point met = learner.placeOf("img/ballmet.png");
  EXPECT_NEAR(met.x, learner.placeOf("img/trna2.png").x, 1);
  EXPECT_LT(met.y, learner.placeOf("img/ballgly.png").y);
  learner.tap("img/ballgly.png");
  EXPECT_EQ(nearest(learner.placeOf("img/v.png"), {"img/ballmet.png", "img/ballgly.png", "img/greyile.png"}),
            "img/ballgly.png");
  const Box tick = learner.sightsOf("img/v.png").at(0).box;
  for (const char* tRNA : {"img/trna1.png", "img/trna2.png", "img/trna3.png"})
    EXPECT_TRUE(tick.intersection(learner.sightsOf(tRNA).at(0).box).isEmpty()) << tRNA;
  // It stands on Gly's ball, and on no other as much, so that it cannot be read as marking a neighbour.
  const auto overlap = [&learner, &tick](const char* ball) {
    const Box shared = tick.intersection(learner.sightsOf(ball).at(0).box);
    return shared.isEmpty() ? 0.0 : shared.width() * shared.height();
  };
  EXPECT_GT(overlap("img/ballgly.png"), 0);
  for (const char* other : {"img/ballmet.png", "img/greyile.png"})
    EXPECT_LT(overlap(other), overlap("img/ballgly.png")) << other;
}

TEST(SnapshotQuestions, TheLastSiteQuestionLeavesTheSitesUnletteredAndMarksTheStrandsEndsAtTheScreensEdges) {
  Candidate learner(translation, 10);
  // The lettered subunits would print the answer to the learner who has just placed those letters.
  for (const char* const lettered : {"img/ribosomeTop.png", "img/ribosomeDown.png"})
    EXPECT_FALSE(learner.sees(lettered)) << lettered;
  // The strand runs on past both edges of the screen, so its ends are marked at those edges.
  EXPECT_LT(learner.sightsOf("img/mRNApart1.png").at(0).box.left, learner.screen().left);
  EXPECT_GT(learner.sightsOf("img/mRNApart2.png").at(0).box.right, learner.screen().right);
  EXPECT_NEAR(learner.sightsOf("img/wayTo5.png").at(0).box.left, learner.screen().left, 6);
  EXPECT_NEAR(learner.sightsOf("img/wayTo3.png").at(0).box.right, learner.screen().right, 6);
}

// The other site question draws the strand from its capped 5' end, which is marked, and it runs on past the
// right edge towards its 3' end.
TEST(SnapshotQuestions, TheBondQuestionMarksTheStrandsDrawnEndAndTheWayToTheOther) {
  Candidate learner(translation, 9);
  EXPECT_TRUE(learner.sees("img/prime5.png"));
  EXPECT_TRUE(learner.sees("img/wayTo3.png"));
  EXPECT_FALSE(learner.sees("img/wayTo5.png"));
  expectEndsMarkedTruly(learner, "question 9");
}

// Both site questions draw a tRNA in each of the E, P and A sites at once, and each says why the spent one
// is still there.
TEST(SnapshotQuestions, EachSaysWhyTheSpentTRNAIsStillThere) {
  const struct {
    int number;
    int firstTRNA;
    std::string_view why;
  } questions[] = {{9, 1, "A spent tRNA may stay in the E site until the next one arrives."},
                   {10, 4, "A spent tRNA may stay until the next one arrives."}};
  for (const auto& [number, first, why] : questions) {
    Candidate learner(translation, number);
    for (int tRNA = first; tRNA < first + 3; ++tRNA)
      EXPECT_TRUE(learner.sees("img/trna" + std::to_string(tRNA) + ".png")) << number;
    EXPECT_TRUE(learner.reads(std::string(why))) << number;
  }
}

// Where the strand runs on past an edge of the screen, it fades out towards that edge, beside the mark of the
// end that lies beyond: no mark stands at a strand cut off short.
TEST(StrandQuestions, TheStrandFadesOutWhereItRunsOnPastTheScreensEdges) {
  for (const int number : {8, 10}) {
    Candidate learner(translation, number);
    const std::vector<Mark>& marks = learner.frame().marks;
    const auto seen = [&marks](const std::string& picture) {
      return std::find_if(marks.begin(), marks.end(), [&picture](const Mark& mark) {
        return mark.kind == Mark::Kind::Picture && mark.content == picture && mark.color.alpha > 0;
      });
    };
    const auto strand = seen("img/mRNApart1.png");
    ASSERT_NE(strand, marks.end()) << number;
    const double strandY = strand->transform(strand->box).center().y;
    EXPECT_LT(strand->transform(strand->box).left, learner.screen().left) << number;
    for (const auto& [fade, edge] : {std::pair{"img/strandRunsOnLeft.png", learner.screen().left},
                                     std::pair{"img/strandRunsOnRight.png", learner.screen().right}}) {
      const auto over = seen(fade);
      ASSERT_NE(over, marks.end()) << number << " " << fade;
      EXPECT_GT(over, strand) << number << " " << fade;
      EXPECT_TRUE(over->transform(over->box).contains({edge, strandY})) << number << " " << fade;
    }
    expectEndsMarkedTruly(learner, "question " + std::to_string(number));
  }
}

TEST(SnapshotQuestions, EveryWrongTransferRnaCountsAndTheSpentOneLeavesEmpty) {
  Candidate learner(translation, 10);
  EXPECT_FALSE(learner.sees("img/greyval.png"));
  learner.tap("img/trna5.png");
  learner.tap("img/ballglu.png");
  EXPECT_EQ(learner.finalScore(), 0);
  for (const Sight& spent : learner.sightsOf("img/trna4.png"))
    EXPECT_LT(spent.box.right, learner.screen().left);
}

// Grey is the colour of an amino acid still waiting on its tRNA; the chain's newest wears its own colour.
TEST(SnapshotQuestions, TheChainsNewestAminoAcidIsDrawnInItsChainColour) {
  Candidate learner(translation, 10);
  EXPECT_TRUE(learner.sees("img/ballglu.png"));
  EXPECT_FALSE(learner.sees("img/greyglu.png"));
  EXPECT_TRUE(learner.sees("img/greygln.png"));
}

}  // namespace
}  // namespace corvalis
