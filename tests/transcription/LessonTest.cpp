// The transcription lesson, as a learner pages through it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "biology/ModelGene.h"
#include "content/ActivityChecks.h"
#include "content/Colors.h"

namespace corvalis {
namespace {

constexpr const char* hintArrow = "img/arrowTranscription.png";

TEST(TranscriptionLesson, StepsUnlockOnTime) {
  const std::string captionOnly;
  const std::string neverLocked = "@3000 UNLOCKNEXT UNLOCKPREV";
  // clang-format off
  expectLessonSignals(transcription, {
      openingOf(7000),  lockedFor(9500),  lockedFor(4000),  lockedFor(4000), lockedFor(4001),  // 5
      captionOnly,      captionOnly,      lockedFor(14000), lockedFor(3600), lockedFor(3000),  // 10
      lockedFor(12000), lockedFor(10000), lockedFor(2000),  neverLocked,     captionOnly,      // 15
      lockedFor(6000),  captionOnly,      lockedFor(1001),  captionOnly,     lockedFor(3000),  // 20
      lockedFor(1001),  lockedFor(1001),  lockedFor(3000),  lockedFor(6500), lockedFor(3500),  // 25
      lockedFor(6502),  captionOnly,      lockedFor(4000),  lockedFor(3000), lockedFor(4000),  // 30
      captionOnly,      lockedFor(1001),  lockedFor(4000),  captionOnly,     lockedFor(4000),  // 35
      lockedFor(10001), lockedFor(11500),
      "LOCKNEXT LOCKPREV SHOWENDBUTTON @14000 UNLOCKNEXT UNLOCKPREV",
      "LOCKNEXT LOCKPREV SHOWENDBUTTON LEARNFINISH"});
  // clang-format on
}

TEST(TranscriptionLesson, CanBeFinishedOnEveryDisplay) {
  for (const Size display : displays::all) expectLessonPlaysThrough(transcription, display);
}

TEST(TranscriptionLesson, GoesBackFromEveryStep) {
  const Differences swinging{{4, {hintArrow}}, {5, {hintArrow}}, {6, {hintArrow}}, {7, {hintArrow}}};
  for (const Size display : displays::all) expectLessonGoesBack(transcription, display, swinging);
}

// In steps 5 and 6 the arrow swings at the nucleus's edge, at the mRNA that leaves it; in step 7, whose
// caption turns to translation, it swings up and down under the arrow from the mRNA to insulin.
TEST(TranscriptionLesson, HintArrowBouncesThroughItsStepsInBothDirections) {
  Learner learner;
  const auto expectFullSwing = [&learner] {
    // The arrow turns to translation within the first second of step 7.
    if (learner.step() == 7) learner.wait(1000);
    std::set<double> xs;
    std::set<double> ys;
    for (int waited = 0; waited < 2100; waited += 20) {
      learner.wait(20);
      xs.insert(learner.placeOf(hintArrow).x);
      ys.insert(learner.placeOf(hintArrow).y);
    }
    if (learner.step() != 7) {
      EXPECT_NEAR(*xs.begin(), 175, 0.2) << "step " << learner.step();
      EXPECT_NEAR(*xs.rbegin(), 185, 0.2) << "step " << learner.step();
      return;
    }
    const std::vector<Sight> translation = learner.sightsOf("img/arrowToInsulin.png");
    ASSERT_THAT(translation, testing::SizeIs(1));
    const Box& under = translation.front().box;
    EXPECT_NEAR(*xs.rbegin() - *xs.begin(), 0, 0.2);
    EXPECT_NEAR(*ys.rbegin() - *ys.begin(), 10, 0.2);
    EXPECT_GT(*xs.begin(), under.left);
    EXPECT_LT(*xs.begin(), under.right);
    EXPECT_GT(*ys.begin(), under.top);
    EXPECT_LT(*ys.rbegin(), under.bottom);
  };
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 7);
  expectFullSwing();

  watchLessonUpTo(learner, 8);
  EXPECT_TRUE(learner.app.stage().timeline().isIdle());
  for (int step = 7; step >= 5; --step) {
    tapPrev(learner);
    EXPECT_TRUE(canGoBack(learner)) << "step " << step << " is not replayed";
    expectFullSwing();
  }
}

TEST(TranscriptionLesson, ChromosomeElevenIsLiftedOutOfItsOwnPair) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 1);
  tapNext(learner);
  expectChromosome11LiftedOutOfItsPair(learner);
}

TEST(TranscriptionLesson, ChromosomeElevenGrowsOnlyOnceTheSetHasGone) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 1);
  tapNext(learner);
  expectChromosome11GrowsOnlyOnceTheSetHasGone(learner);
}

// Yellow lights the insulin gene in the step whose caption says so, and not in the one before, which speaks
// only of the genes' red and green bands.
TEST(TranscriptionLesson, TheInsulinGeneIsLitYellowOnlyOnceTheCaptionSaysSo) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 1);
  const auto litYellow = [&learner] {
    return std::ranges::any_of(learner.frame().marks, [](const Mark& mark) {
      return mark.kind == Mark::Kind::Rectangle && mark.color.alpha > 0.05 &&
             Color{mark.color.red, mark.color.green, mark.color.blue} == yellow;
    });
  };
  tapNext(learner);
  ASSERT_EQ(learner.step(), 2);
  for (int waited = 0; waited <= 10000; waited += 50) {
    EXPECT_FALSE(litYellow()) << "at " << waited << " ms";
    learner.wait(50);
  }
  tapNext(learner);
  learner.settle();
  EXPECT_TRUE(litYellow());
}

// The nucleus names its parts only once it has grown to its full size, over it, so that no name floats small
// over the cell that melts away around it.
TEST(TranscriptionLesson, TheNucleusNamesItsPartsOnlyOnceItHasGrown) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 10);
  tapNext(learner);
  double grown = 0;
  for (int waited = 0; waited < 12000; waited += 100) {
    learner.wait(100);
    const std::vector<Sight> nuclei = learner.sightsOf("img/openedNucleus.png");
    if (nuclei.empty()) continue;
    const Box nucleus = nuclei.front().box;
    grown = std::max(grown, nucleus.width());
    for (const Sight& names : learner.sightsOf("img/nucleusNames.png")) {
      EXPECT_NEAR(names.box.width(), nucleus.width(), 0.5) << waited;
      EXPECT_LT(distance(names.box.center(), nucleus.center()), 0.5) << waited;
    }
  }
  watchStep(learner);
  ASSERT_GT(grown, 0);
  EXPECT_EQ(learner.opacityOf("img/nucleusNames.png"), 1);
}

TEST(TranscriptionLesson, TheZoomIntoTheNucleusKeepsItInItsPlaceInTheCell) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 10);
  tapNext(learner);
  learner.wait(8000);
  // The cell melts away in the first 500 ms of the zoom, before the nucleus grows.
  for (int waited = 100; waited < 500; waited += 100) {
    learner.wait(100);
    const std::vector<Sight> cells = learner.sightsOf("img/cell.png");
    const std::vector<Sight> nuclei = learner.sightsOf("img/openedNucleus.png");
    ASSERT_FALSE(cells.empty() || nuclei.empty()) << waited;
    const Box cell = cells.front().box;
    const Box nucleus = nuclei.front().box;
    // In the cell's own picture, 246 units wide, the nucleus has a radius of 41 units at (-31, -14).
    const double scale = (cell.right - cell.left) / 246;
    const Point expected = cell.center() + Point{-31, -14} * scale;
    EXPECT_LT(distance(nucleus.center(), expected), 0.5) << waited;
    EXPECT_NEAR((nucleus.right - nucleus.left) / 223 * 107, 41 * scale, 0.5) << waited;
  }
}

// The beta cell, with its labels, keeps clear of the caption's bar on every screen, both while it stands at
// full size and while the view goes on into its nucleus.
TEST(TranscriptionLesson, TheBetaCellStaysAboveTheCaption) {
  constexpr double captionBarHeight = 74;
  for (const Size display : displays::all) {
    Learner learner(display);
    openLesson(learner, transcription);
    watchLessonUpTo(learner, 10);
    tapNext(learner);
    const double barTop = learner.screen().bottom - captionBarHeight;
    bool cellSeen = false;
    for (int waited = 0; waited < 12000; waited += 100) {
      learner.wait(100);
      for (const Sight& cell : learner.sightsOf("img/cell.png")) {
        if (cell.opacity == 0) continue;
        cellSeen |= cell.opacity == 1;
        EXPECT_LE(cell.box.bottom, barTop) << "at " << waited << " on " << display.width;
        EXPECT_GE(cell.box.top, learner.screen().top) << "at " << waited << " on " << display.width;
      }
    }
    EXPECT_TRUE(cellSeen) << display.width;
  }
}

// From the moment 35 puts the tail on, the pre-mRNA keeps its cap, its tail and the names of its ends, while
// 36 enlarges it and divides it into exons and introns.
TEST(TranscriptionLesson, ThePreMrnaKeepsItsCapTailAndEndsWhileItIsEnlarged) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 35);
  tapNext(learner);
  ASSERT_EQ(learner.step(), 36);
  const auto clearest = [&learner](std::initializer_list<const char*> pictures) {
    double most = 0;
    for (const char* picture : pictures)
      for (const Sight& sight : learner.sightsOf(picture)) most = std::max(most, sight.opacity);
    return most;
  };
  for (int waited = 0; waited < 5000; waited += 50) {
    learner.wait(50);
    EXPECT_GE(clearest({"img/cap.png"}), 0.5) << "the cap at " << waited;
    EXPECT_GE(clearest({"img/tailBasesUp.png", "img/tailInRow.png"}), 0.5) << "the tail at " << waited;
    EXPECT_GE(clearest({"img/prime3.png"}), 0.5) << "the 3' end at " << waited;
    EXPECT_GE(clearest({"img/prime5.png"}), 0.5) << "the 5' end at " << waited;
    // Once the strand has grown, the break that stands for the rest of it joins the tail to its end.
    if (waited + 50 < 2000) continue;
    EXPECT_GE(clearest({"img/strandBreak.png"}), 0.99) << "the break at " << waited;
    const std::vector<Sight> strand = learner.sightsOf("img/mRNAZoomed.png");
    const std::vector<Sight> join = learner.sightsOf("img/strandBreak.png");
    if (strand.empty() || join.empty()) continue;
    EXPECT_LT(join.front().box.top, strand.front().box.bottom) << "the break at " << waited;
    EXPECT_GT(join.front().box.bottom, strand.front().box.top) << "the break at " << waited;
  }
}

// Only the newest few nucleotides pair inside the polymerase; the older ones have left the template, and from
// the enzyme's back, and the 5' end lies above the DNA that has closed again.
TEST(TranscriptionLesson, RnaComplementsTheTemplateAndOnlyItsNewestEndStaysPaired) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 28);
  std::map<double, char> letters;
  std::map<double, double> heights;
  for (const char letter : {'A', 'C', 'G', 'U'}) {
    for (const auto& sight : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png")) {
      letters[sight.box.center().x] = letter;
      heights[sight.box.center().x] = sight.box.center().y;
    }
  }
  std::string fromLeft;
  for (const auto& [x, letter] : letters) fromLeft += letter;
  EXPECT_EQ(fromLeft, "GACCAUCGACCAU");
  EXPECT_NEAR(heights.begin()->second, 114, 0.01);
  const auto paired = std::count_if(heights.begin(), heights.end(), [](auto at) { return at.second == 114; });
  EXPECT_EQ(paired, modelGene::hybridLength);
  const std::vector<Sight> dna = learner.sightsOf("img/promoterDNA.png");
  ASSERT_THAT(dna, testing::SizeIs(1));
  // Its backbone, 10 below a nucleotide's middle, lies above the helix.
  EXPECT_LT(heights.rbegin()->second + 10, dna.front().box.top);
  // The 5' end, out of the enzyme, wears its cap, a nucleotide's width on along the strand.
  const std::vector<Sight> cap = learner.sightsOf("img/rnaCap.png");
  ASSERT_THAT(cap, testing::SizeIs(1));
  const Point fivePrimeEnd{letters.rbegin()->first, heights.rbegin()->second};
  EXPECT_NEAR(distance(cap.front().box.center(), fivePrimeEnd), modelGene::pitch, 1.5);
  EXPECT_GT(cap.front().box.center().x, fivePrimeEnd.x);
}

/// The RNA's nucleotides: those paired in the row, by their x, and those below it, on their way up to it.
struct RnaInBubble {
  std::set<double> paired;
  std::vector<Point> arriving;
};

RnaInBubble rnaInBubble(Learner& learner) {
  RnaInBubble rna;
  // They rise to the template base being read; behind it, the RNA has only ever drawn away from the template.
  const double behindReading =
      learner.placeOf("img/helicaseRNA.png").x + modelGene::readingX + modelGene::pitch;
  for (const char letter : {'A', 'C', 'G', 'U'}) {
    for (const auto& sight : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png")) {
      const Point at = sight.box.center();
      if (std::abs(at.y - 114) < 0.01) rna.paired.insert(at.x);
      // Those that have left the template lie lower too, behind the newest few, on their way out.
      if (at.y > 114.01 && at.x < behindReading) rna.arriving.push_back(at);
    }
  }
  return rna;
}

// Each nucleotide comes to the RNA from inside the polymerase, between the open strands, and rises straight
// to the template base that is read next, beyond the RNA's 3' end: it crosses no base that is already paired.
TEST(TranscriptionLesson, EachNucleotideArrivesInsideThePolymeraseAtTheFreeThreePrimeEnd) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 19);
  int seen = 0;
  for (int step = 20; step <= 28; ++step) {
    tapNext(learner);
    for (int waited = 0; waited < 7000; waited += 20) {
      learner.wait(20);
      const RnaInBubble rna = rnaInBubble(learner);
      const Point polymerase = learner.placeOf("img/helicaseRNA.png");
      // Left of every paired one: the 3' end is the RNA's leftmost.
      const double threePrimeEnd = rna.paired.empty() ? polymerase.x + 1e9 : *rna.paired.begin();
      for (const Point at : rna.arriving) {
        ++seen;
        const std::string when = "step " + std::to_string(step) + " at " + std::to_string(waited) + " ms";
        EXPECT_GE(at.x, polymerase.x + modelGene::openFrom) << when;
        EXPECT_LE(at.x, polymerase.x + modelGene::openTo) << when;
        // Close under the template that it pairs with: its backbone, 10 below its centre, stays nearer the
        // RNA's, 10 below the row, than the coding strand's bases, whose tips are about 82 below the row.
        EXPECT_LE(at.y, 114 + 36) << when;
        EXPECT_LE(at.x, threePrimeEnd - modelGene::pitch / 2) << when;
      }
    }
  }
  EXPECT_GT(seen, 100);
}

// Behind the polymerase the RNA comes out over the enzyme's back as a strand, its 5' end first, in the
// order in which it was made.
TEST(TranscriptionLesson, TheRnaLeavesTheEnzymeAsAStrandThatIsSeen) {
  Learner learner;
  openLesson(learner, transcription);
  for (const int step : {26, 28}) {
    watchLessonUpTo(learner, step);
    const Point polymerase = learner.placeOf("img/helicaseRNA.png");
    const std::vector<Mark>& marks = learner.frame().marks;
    const auto enzyme = std::find_if(marks.begin(), marks.end(),
                                     [](const Mark& mark) { return mark.content == "img/helicaseRNA.png"; });
    std::map<double, char> leftTemplate;  // By how far right each lies.
    for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
      if (!mark->content.starts_with("img/nucleotideStick")) continue;
      const Point at = mark->transform(mark->box).center();
      if (at.x < polymerase.x + modelGene::openTo) continue;
      leftTemplate[-at.x] = mark->content.at(std::string_view("img/nucleotideStick").size());
      EXPECT_GT(mark, enzyme) << "step " << step << ": under the enzyme at " << at.x;
    }
    std::string fromFivePrimeEnd;
    for (const auto& [x, letter] : leftTemplate) fromFivePrimeEnd += letter;
    std::string made;
    for (int index = 0; index < static_cast<int>(fromFivePrimeEnd.size()); ++index)
      made += letterOf(modelGene::transcriptAt(index));
    EXPECT_EQ(fromFivePrimeEnd, made) << "step " << step;
    EXPECT_GE(fromFivePrimeEnd.size(), step == 26 ? 2U : 7U) << "step " << step;
  }
}

// Out of the polymerase's back the RNA peels up and away: no nucleotide behind the enzyme lies across the
// helix that has closed there, as if it were still paired with the DNA.
TEST(TranscriptionLesson, TheRnaBehindThePolymeraseLiesClearAboveTheClosedHelix) {
  Learner learner;
  openLesson(learner, transcription);
  for (const int step : {26, 27, 28}) {
    watchLessonUpTo(learner, step);
    learner.settle();
    const double back =
        learner.placeOf("img/helicaseRNA.png").x + modelGene::wideOpenTo + modelGene::thinWall;
    const std::vector<Sight> dna = learner.sightsOf("img/promoterDNA.png");
    ASSERT_THAT(dna, testing::SizeIs(1));
    int behind = 0;
    for (const char letter : {'A', 'C', 'G', 'U'}) {
      for (const Sight& stick : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png")) {
        if (stick.box.center().x < back) continue;
        ++behind;
        // Its backbone, about 10 below the middle of its picture even where it is turned, above the helix.
        EXPECT_LT(stick.box.center().y + 8, dna.front().box.top + 1)
            << "step " << step << ", at " << stick.box.center().x;
      }
    }
    EXPECT_GT(behind, 0) << "step " << step;
  }
}

// As the polymerase moves on in the step that says the strands meet again behind it, the helix is closed
// right up to its back wall all the way: no open strand is ever drawn outside the enzyme, where it would read
// as a broken piece of DNA lying loose.
TEST(TranscriptionLesson, NothingOpenIsSeenBehindThePolymeraseAsItMovesOn) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 26);
  learner.settle();
  const double setOut = learner.placeOf("img/helicaseRNA.png").x;
  tapNext(learner);
  ASSERT_EQ(learner.step(), 27);
  for (int waited = 0; waited <= 3000; waited += 20) {
    const double back =
        learner.placeOf("img/helicaseRNA.png").x + modelGene::wideOpenTo + modelGene::thinWall;
    for (const Sight& open : learner.sightsOf("img/unwinded.png"))
      EXPECT_LE(open.box.right, back + 0.5) << "at " << waited << " ms, seen at " << open.opacity;
    learner.wait(20);
  }
  EXPECT_NEAR(learner.placeOf("img/helicaseRNA.png").x, setOut - modelGene::pitch, 0.01)
      << "it moves on by a base";
}

// The cap goes on the RNA's 5' end soon after that end has come out of the polymerase, in the step whose
// caption first names it, 27, well before the terminator; not before.
TEST(TranscriptionLesson, RnaGetsItsCapOnceItsFivePrimeEndLeavesThePolymerase) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 26);
  learner.settle();
  EXPECT_THAT(learner.sightsOf("img/rnaCap.png"), testing::IsEmpty());
  watchLessonUpTo(learner, 27);
  ASSERT_THAT(learner.sightsOf("img/rnaCap.png"), testing::SizeIs(1));
  EXPECT_EQ(learner.sightsOf("img/rnaCap.png").front().opacity, 1);
  // Going back takes it off again.
  tapPrev(learner);
  watchStep(learner);
  EXPECT_THAT(learner.sightsOf("img/rnaCap.png"), testing::IsEmpty());
}

// The RNA's ends are named on it: 5' beside the cap wherever the cap shows, and, once the polymerase has let
// go of the RNA, 3' beside its last nucleotide, at the far end of the row. Its two names stand on one line.
TEST(TranscriptionLesson, TheRnaNamesItsFivePrimeEndByTheCapAndItsThreePrimeEndOnceReleased) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(testing::Message() << display.width << "x" << display.height);
    Learner learner(display);
    openLesson(learner, transcription);
    const auto shownWords = [&learner](const std::string& text) {
      std::vector<Box> boxes;
      for (const Mark& mark : learner.frame().marks) {
        if (mark.kind == Mark::Kind::Text && mark.content == text && mark.color.alpha > 0.5)
          boxes.push_back(mark.transform(mark.box));
      }
      return boxes;
    };
    watchLessonUpTo(learner, 28);
    Box cap = learner.sightsOf("img/rnaCap.png").at(0).box;
    std::vector<Box> five = shownWords("5'");
    ASSERT_THAT(five, testing::SizeIs(1));
    EXPECT_GE(five[0].left, cap.right - cap.width() / 2);
    EXPECT_LE(five[0].left, cap.right + cap.width() / 2);
    EXPECT_NEAR(five[0].center().y, cap.center().y, cap.height() / 2);
    EXPECT_THAT(shownWords("3'"), testing::IsEmpty());

    watchLessonUpTo(learner, 29);
    cap = learner.sightsOf("img/rnaCap.png").at(0).box;
    double rowLeft = cap.left;
    for (const char base : std::string_view("ACGU"))
      for (const Sight& stick : learner.sightsOf(std::string("img/nucleotideStick") + base + ".png"))
        rowLeft = std::min(rowLeft, stick.box.left);
    five = shownWords("5'");
    const std::vector<Box> three = shownWords("3'");
    ASSERT_THAT(five, testing::SizeIs(1));
    ASSERT_THAT(three, testing::SizeIs(1));
    EXPECT_GE(five[0].left, cap.right - cap.width() / 2);
    EXPECT_LE(three[0].right, rowLeft + 2);
    EXPECT_GE(three[0].right, rowLeft - cap.width());
    EXPECT_NEAR(three[0].center().y, five[0].center().y, 1);
  }
}

// The factor guides the polymerase into place and stays on the TATA box, named beside it, while it binds;
// only then is the DNA opened, left of the factor, which stays. The polymerase lands cut open, at the size
// and place at which it opens the DNA, the closed helix seen through its window; it keeps them while the
// strands part inside it. Hurrying past the TATA box changes none of that.
TEST(TranscriptionLesson, TheFactorStaysOnTheTataBoxWhileThePolymeraseBindsAndOpensTheDnaBesideIt) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 13);
  tapNext(learner);
  learner.wait(200);
  tapNext(learner);
  learner.wait(200);
  SignalLog log(learner);
  tapNext(learner);
  learner.settle();
  EXPECT_EQ(log.take(), lockedFor(6000));
  const Point factor = learner.placeOf("img/transcriptionFactorNarrow.png");
  EXPECT_LT(distance(factor, learner.placeOf("img/tataName.png") + Point{38, -49}), 0.5);
  EXPECT_FALSE(learner.sees("img/tataBox.png"));
  EXPECT_FALSE(learner.sees("img/unwinded.png"));
  const std::vector<Sight> landed = learner.sightsOf("img/helicaseRNA.png");
  ASSERT_THAT(landed, testing::SizeIs(1));
  EXPECT_TRUE(learner.sees("img/promoterDNA.png"));

  tapNext(learner);
  for (int waited = 0; waited <= 3000; waited += 50) {
    const std::vector<Sight> bound = learner.sightsOf("img/helicaseRNA.png");
    ASSERT_THAT(bound, testing::SizeIs(1)) << "at " << waited << " ms";
    EXPECT_LT(distance(bound.front().box.center(), landed.front().box.center()), 0.01) << "at " << waited;
    EXPECT_NEAR(bound.front().box.width(), landed.front().box.width(), 0.01) << "at " << waited << " ms";
    EXPECT_TRUE(learner.sees("img/tataName.png")) << "at " << waited << " ms";
    learner.wait(50);
  }
  learner.settle();
  EXPECT_EQ(log.take(), "");
  EXPECT_TRUE(learner.sees("img/unwinded.png"));
  EXPECT_LT(distance(learner.placeOf("img/transcriptionFactorNarrow.png"), factor), 0.01);
  // The DNA is open only left of the factor, where the gene starts.
  const double polymerase = learner.placeOf("img/helicaseRNA.png").x;
  const std::vector<Sight> factors = learner.sightsOf("img/transcriptionFactorNarrow.png");
  ASSERT_THAT(factors, testing::SizeIs(1));
  EXPECT_LT(polymerase + modelGene::wideOpenTo + modelGene::thinWall, factors.front().box.left);
}

// The polymerase opens the DNA where it starts to copy, and never runs ahead of the RNA: when a nucleotide
// lands, the polymerase reads the template base that it pairs with, and it moves on by one base at a time.
TEST(TranscriptionLesson, ThePolymeraseReadsTheBaseOfTheNewestNucleotideFromTheFirstOn) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 17);
  const auto reading = [&learner] { return learner.placeOf("img/helicaseRNA.png").x + modelGene::readingX; };
  const double opened = reading();
  // The paired nucleotides, from the 5' end: those that lie in the row, where the first one lands.
  const auto pairedXs = [&learner] {
    std::set<double> xs;
    for (const char letter : {'A', 'C', 'G', 'U'}) {
      for (const auto& sight : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png")) {
        if (std::abs(sight.box.center().y - 114) < 0.01) xs.insert(sight.box.center().x);
      }
    }
    return xs;
  };
  int checked = 0;
  for (int step = 18; step <= 28; ++step) {
    tapNext(learner);
    ASSERT_EQ(learner.step(), step);
    for (int waited = 0; waited < 7000; waited += 20) {
      learner.wait(20);
      const std::set<double> paired = pairedXs();
      if (paired.empty()) {
        EXPECT_NEAR(reading(), opened, 0.01) << "step " << step << " at " << waited << " ms";
        continue;
      }
      if (step == 20) {
        EXPECT_NEAR(*paired.rbegin(), opened, 0.01) << "the first nucleotide";
      }
      const double ahead = *paired.begin() - reading();
      EXPECT_GE(ahead, -0.01) << "step " << step << " at " << waited << " ms";
      EXPECT_LE(ahead, modelGene::pitch + 0.01) << "step " << step << " at " << waited << " ms";
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
}

// At the terminator the polymerase and the new RNA let go of the DNA, which stays in view, closed again.
TEST(TranscriptionLesson, TheDnaClosesAndStaysWhenThePolymeraseLeavesIt) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 29);
  const std::vector<Sight> dna = learner.sightsOf("img/promoterDNA.png");
  ASSERT_THAT(dna, testing::SizeIs(1));
  EXPECT_DOUBLE_EQ(dna.front().opacity, 1);
  for (const char* gone : {"img/unwinded.png", "img/helicaseRNA.png"})
    EXPECT_FALSE(learner.sees(gone)) << gone;
  for (const auto& sight : learner.sightsOf("img/nucleotideStickA.png"))
    EXPECT_LT(sight.box.bottom, dna.front().box.top);
}

// As the polymerase lets go at the terminator, the DNA runs on through it: its window shows the open strands
// or, once they have closed, the helix beneath, and never an empty channel that would cut the DNA in two.
TEST(TranscriptionLesson, TheDnaRunsOnThroughThePolymeraseAsItLetsGo) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 28);
  learner.settle();
  tapNext(learner);
  ASSERT_EQ(learner.step(), 29);
  const Box dna = learner.sightsOf("img/promoterDNA.png").at(0).box;
  for (int waited = 0; waited <= 3000; waited += 20) {
    const std::string when = "at " + std::to_string(waited) + " ms";
    for (const Sight& bound : learner.sightsOf("img/helicaseRNA.png")) {
      if (bound.box.intersection(dna).isEmpty()) continue;
      EXPECT_EQ(bound.opacity, 1) << when << ": the DNA through a fading polymerase";
    }
    learner.wait(20);
  }
  learner.settle();
  EXPECT_FALSE(learner.sees("img/helicaseRNA.png"));
}

/// The polymerases seen from afar, from the left, and the nucleotides seen from each one's window on to the
/// next one's: its RNA.
struct FarPolymerases {
  std::vector<double> places;
  std::vector<int> made;
};

constexpr double farPitch = modelGene::pitch * modelGene::farScale;

FarPolymerases lookAtFarPolymerases(Learner& learner) {
  FarPolymerases far;
  for (const Sight& enzyme : learner.sightsOf("img/polymeraseUnnamed.png"))
    far.places.push_back(enzyme.box.center().x);
  std::ranges::sort(far.places);
  far.made.assign(far.places.size(), 0);
  const auto ownerOf = [&far](double x) {
    for (std::size_t i = far.places.size(); i-- > 0;) {
      if (x > far.places[i] + modelGene::openFrom * modelGene::farScale) return i;
    }
    return far.places.size();
  };
  for (const char letter : {'A', 'C', 'G', 'U'}) {
    for (const Sight& stick : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png")) {
      const std::size_t owner = ownerOf(stick.box.center().x);
      if (stick.opacity > 0.99 && owner < far.places.size()) ++far.made[owner];
    }
  }
  return far;
}

void expectRnasAsLongAsTheWayCome(const FarPolymerases& far, const std::string& when) {
  ASSERT_THAT(far.places, testing::SizeIs(2)) << when;
  const double between = (far.places[1] - far.places[0]) / farPitch;
  EXPECT_NEAR(between, std::round(between), 0.01) << when;
  EXPECT_EQ(far.made[0] - far.made[1], std::lround(between)) << when << ": the one ahead, at the left";
  EXPECT_GE(far.made[1], 1) << when;
}

/// Each bubble is seen only through the window of its polymerase. Returns where the open strands lie.
std::vector<Point> expectBubblesInTheirWindows(Learner& learner, const std::string& when) {
  const FarPolymerases far = lookAtFarPolymerases(learner);
  std::vector<Point> places;
  for (const Mark& mark : learner.frame().marks) {
    if (mark.kind != Mark::Kind::Picture || mark.content != "img/unwindedFar.png") continue;
    places.push_back(mark.transform(Point{}));
    const Box open = mark.transform(mark.box);
    EXPECT_TRUE(std::ranges::any_of(
        far.places,
        [&open](double place) {
          constexpr double wall = modelGene::thinWall + 0.01;
          return open.left >= place + (modelGene::openFrom - wall) * modelGene::farScale &&
                 open.right <= place + (modelGene::wideOpenTo + wall) * modelGene::farScale;
        }))
        << when << ": open strands outside a polymerase's window";
  }
  return places;
}

// From the released RNA, on to step 30, where several polymerases are seen from afar along the gene.
void goOnToTheFarPolymerases(Learner& learner) {
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 29);
  learner.settle();
  tapNext(learner);
}

// Of the polymerases that follow each other along the gene, each holds the DNA open in a bubble of its own,
// which moves with it over strands that stay where they are, and each makes its RNA as it goes: an RNA as
// long as the bases that its polymerase has read, so that the one ahead carries as many more nucleotides as
// there are bases between the two.
TEST(TranscriptionLesson, PolymerasesAlongOneGeneEachOpenTheirOwnBubbleAndGrowTheirOwnRna) {
  Learner learner;
  goOnToTheFarPolymerases(learner);
  ASSERT_EQ(learner.step(), 30);
  learner.wait(1100);
  const FarPolymerases before = lookAtFarPolymerases(learner);
  expectRnasAsLongAsTheWayCome(before, "as they come into view");
  // The open strands stay put as the polymerase moves on over them: the helix opens ahead of it and closes
  // behind it.
  const std::vector<Point> strandsAt = expectBubblesInTheirWindows(learner, "at first");
  ASSERT_THAT(strandsAt, testing::SizeIs(2));
  for (int waited = 1100; waited < 4000; waited += 50) {
    const std::string when = "at " + std::to_string(waited) + " ms";
    EXPECT_EQ(expectBubblesInTheirWindows(learner, when), strandsAt) << when << ": the open strands travel";
    learner.wait(50);
  }
  learner.settle();
  const FarPolymerases after = lookAtFarPolymerases(learner);
  expectRnasAsLongAsTheWayCome(after, "at the end");
  for (std::size_t i = 0; i < 2; ++i) {
    const double moved = (before.places[i] - after.places[i]) / farPitch;
    EXPECT_GT(moved, 3) << i;
    EXPECT_EQ(after.made[i] - before.made[i], std::lround(moved)) << i << ": a nucleotide for each base read";
  }
}

// Seen from afar, each bubble keeps the close-up's proportions: it is open well behind the RNA's paired
// stretch, and the RNA of the one that has read more than that leaves the template inside the window, before
// it leaves the enzyme.
TEST(TranscriptionLesson, EachFarBubbleIsOpenBehindItsRnasPairedStretch) {
  Learner learner;
  goOnToTheFarPolymerases(learner);
  ASSERT_EQ(learner.step(), 30);
  int elapsed = 0;
  for (const int waited : {1100, 2500, 4000}) {
    learner.wait(waited - elapsed);
    elapsed = waited;
    const std::string when = "at " + std::to_string(waited) + " ms";
    const FarPolymerases far = lookAtFarPolymerases(learner);
    std::vector<Box> open;
    for (const Mark& mark : learner.frame().marks) {
      if (mark.kind == Mark::Kind::Picture && mark.content == "img/unwindedFar.png")
        open.push_back(mark.transform(mark.box));
    }
    ASSERT_EQ(open.size(), far.places.size()) << when;
    std::ranges::sort(open, {}, &Box::left);
    for (std::size_t i = 0; i < far.places.size(); ++i) {
      // Its RNA's nucleotides in its window, from the newest, which pairs with the base being read.
      std::vector<Point> inWindow;
      for (const char letter : {'A', 'C', 'G', 'U'}) {
        for (const Sight& stick : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png")) {
          const Point at = stick.box.center();
          if (stick.opacity > 0.99 && at.x > open[i].left && at.x < open[i].right) inWindow.push_back(at);
        }
      }
      ASSERT_FALSE(inWindow.empty()) << when << ", " << i;
      std::ranges::sort(inWindow, {}, &Point::x);
      const double rowY = inWindow.front().y;
      const auto paired =
          std::ranges::count_if(inWindow, [rowY](const Point& at) { return std::abs(at.y - rowY) < 0.5; });
      EXPECT_LE(paired, modelGene::hybridLength) << when << ", " << i;
      EXPECT_GE(open[i].width(), (static_cast<double>(paired) + 3) * farPitch)
          << when << ", " << i << ": a bubble little longer than its RNA's paired stretch";
      if (far.made[i] > modelGene::hybridLength) {
        EXPECT_TRUE(std::ranges::any_of(inWindow, [rowY](const Point& at) { return at.y > rowY + 1; }))
            << when << ", " << i << ": no RNA drawn away from the template inside the window";
      }
    }
  }
}

// The names of a strand's ends are set in bold wherever the lesson writes them, as its pictures letter them,
// and the box round the new tail has the amber of the tail's own highlight.
TEST(TranscriptionLesson, EndNamesAndTheTailsMarkKeepTheLessonsOneStyle) {
  Learner learner;
  openLesson(learner, transcription);
  for (int step = 18; step <= 35; ++step) {
    watchLessonUpTo(learner, step);
    learner.settle();
    for (const Mark& mark : learner.frame().marks) {
      const bool namesAnEnd = mark.content.find_first_not_of("35' ") == std::string::npos &&
                              mark.content.find('\'') != std::string::npos;
      if (mark.kind == Mark::Kind::Text && namesAnEnd && mark.color.alpha > 0) {
        EXPECT_EQ(mark.font.weight, Weight::Bold) << "step " << step << ": " << mark.content;
      }
    }
  }
  for (const Mark& mark : learner.frame().marks) {
    if (mark.kind != Mark::Kind::Rectangle || mark.color.alpha == 0) continue;
    EXPECT_NE(mark.color, yellow) << "the tail's box";
  }
}

// As the polymerase opens the DNA, the strands are seen coming apart inside it, from about the helix's
// width to the window's, rather than fading in already apart over the helix.
TEST(TranscriptionLesson, TheStrandsPartAsThePolymeraseOpensTheDna) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 16);
  learner.settle();
  tapNext(learner);
  ASSERT_EQ(learner.step(), 17);
  std::vector<double> heights;
  for (int waited = 0; waited <= 2500; waited += 20) {
    learner.wait(20);
    for (const Sight& open : learner.sightsOf("img/unwinded.png")) {
      if (open.opacity > 0.5) heights.push_back(open.box.height());
    }
  }
  ASSERT_FALSE(heights.empty());
  EXPECT_LT(heights.front(), 0.6 * heights.back()) << "they are seen apart from the first";
  EXPECT_TRUE(std::ranges::is_sorted(heights)) << "they close again on the way";
}

// As the pre-mRNA takes the look of the row that divides it up, its tail takes the row's look with it, and
// keeps that one while the strand moves to its place and is named, rather than changing again there.
TEST(TranscriptionLesson, TheTailKeepsOneLookAsThePreMrnaIsDividedUp) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 35);
  learner.settle();
  tapNext(learner);
  ASSERT_EQ(learner.step(), 36);
  for (int waited = 0; waited <= 10000; waited += 50) {
    if (waited >= 2000) {
      EXPECT_LT(learner.opacityOf("img/tailBasesUp.png"), 0.01) << "at " << waited << " ms";
      EXPECT_GT(learner.opacityOf("img/tailInRow.png"), 0.99) << "at " << waited << " ms";
    }
    learner.wait(50);
  }
}

// The spliceosome sits on each intron that it cuts, and the intron drops out of the row before the exons
// close up over its place.
TEST(TranscriptionLesson, EachIntronLeavesFromUnderTheSpliceosome) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 36);
  learner.settle();
  const std::vector<Sight> introns = learner.sightsOf("img/intron.png");
  ASSERT_THAT(introns, testing::SizeIs(3));
  const double rowTop = introns.front().box.top;
  tapNext(learner);
  int leaving = 0;
  double lowest = rowTop;
  for (int waited = 0; waited < 11500; waited += 20) {
    learner.wait(20);
    for (const Sight& intron : learner.sightsOf("img/intron.png")) {
      if (intron.box.top < rowTop + 0.5 || intron.opacity < 0.5) continue;
      lowest = std::max(lowest, intron.box.top);
      const std::vector<Sight> spliceosome = learner.sightsOf("img/spliceosome.png");
      ASSERT_THAT(spliceosome, testing::SizeIs(1));
      const Box& body = spliceosome.front().box;
      EXPECT_GT(body.bottom, rowTop + 15) << waited;
      EXPECT_LT(std::abs(body.center().x - intron.box.center().x), 2) << waited;
      ++leaving;
    }
  }
  EXPECT_GT(leaving, 0);
  EXPECT_GT(lowest, rowTop + 8);
}

// Outside the nucleus the ribosome's small subunit first comes to rest on the mRNA at its cap, and the large
// one joins it only once it is on the strand.
TEST(TranscriptionLesson, TheRibosomeIsBuiltOnTheMrnaFromItsCap) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 37);
  tapNext(learner);
  std::vector<Point> small;
  std::optional<std::size_t> largeFrom;
  double capX = 0;
  double view = 1;  ///< How much larger the strand is drawn than its picture.
  for (int waited = 0; waited < 10000; waited += 20) {
    learner.wait(20);
    const std::vector<Sight> smallSights = learner.sightsOf("img/ribosomeBOTTOM.png");
    if (smallSights.empty()) continue;
    small.push_back(smallSights.front().box.center());
    if (!largeFrom && learner.sees("img/ribosomeUP.png")) largeFrom = small.size() - 1;
    const std::vector<Sight> strand = learner.sightsOf("img/stripesmall.png");
    ASSERT_THAT(strand, testing::SizeIs(1));
    // In the strand's own picture, 300 units wide, the cap lies 13 units from its left end.
    view = strand.front().box.width() / 300;
    capX = strand.front().box.left + 13 * view;
  }
  ASSERT_FALSE(small.empty());
  ASSERT_TRUE(largeFrom.has_value());
  // Where it first comes to rest on the strand.
  const auto onStrand = std::adjacent_find(small.begin(), small.end(), [&](Point at, Point next) {
    return std::abs(at.y - small.back().y) < 0.5 && distance(at, next) < 0.01;
  });
  ASSERT_NE(onStrand, small.end());
  // The cap lies over the left half of the subunit, which is 187 units wide at half size.
  EXPECT_GT(onStrand->x, capX);
  EXPECT_LT(onStrand->x - capX, 187 * 0.5 / 2 * view);
  EXPECT_GE(static_cast<std::size_t>(*largeFrom), static_cast<std::size_t>(onStrand - small.begin()));
}

bool overlap(const Box& one, const Box& other) {
  return one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
}

/// The slides of RNA beside DNA that she sees now are opaque, and the factor does not show beside one.
void expectSlidesWhole(Learner& learner, const std::string& when) {
  std::vector<Sight> slides = learner.sightsOf("img/slide1.png");
  for (const Sight& slide : learner.sightsOf("img/slide2.png")) slides.push_back(slide);
  for (const Sight& slide : slides) EXPECT_GT(slide.opacity, 0.99) << when;
  for (const Sight& slide : learner.sightsOf("img/slide3.png")) {
    if (slide.opacity >= 0.99) slides.push_back(slide);
  }
  for (const Sight& factor : learner.sightsOf("img/transcriptionFactorNarrow.png")) {
    for (const Sight& slide : slides) {
      const bool isCut = overlap(slide.box, factor.box) && factor.opacity > 0.01 && slide.box.width() > 300;
      EXPECT_FALSE(isCut) << "the factor's name is cut, " << when;
    }
  }
}

// A close-up never shows the scene through itself, nor cuts another picture's name in two: the slides of RNA
// beside DNA grow in and out opaque, and the factor, which they would cut, stands aside meanwhile. The gene
// and its polymerases have gone before the pre-mRNA comes in, lest it seem to run through both.
TEST(TranscriptionLesson, CloseUpsAndNewScenesNeverShowThroughWhatTheyReplace) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 20);
  for (int step = 21; step <= 25; ++step) {
    tapNext(learner);
    for (int waited = 0; waited < 7000 && !canGoOn(learner); waited += 20) {
      learner.wait(20);
      expectSlidesWhole(learner, "at step " + std::to_string(step) + ", " + std::to_string(waited));
    }
    learner.settle();
  }
  watchLessonUpTo(learner, 31);
  tapNext(learner);
  for (int waited = 0; waited < 1500; waited += 20) {
    learner.wait(20);
    const bool isGeneSeen =
        learner.sees("img/DNATranscriptionLearn.png") || learner.sees("img/polymeraseUnnamed.png");
    EXPECT_FALSE(isGeneSeen && learner.sees("img/mRNATranscriptionLearn.png")) << waited;
  }
}

// On every screen the tail's close-up lies above the strand that it enlarges, whole and clear of the menu
// button, and the terminator's band keeps clear of the controls.
TEST(TranscriptionLesson, TheTailsCloseUpAndTheTerminatorLeaveTheirNeighboursInSight) {
  for (const Size display : displays::all) {
    Learner learner(display);
    openLesson(learner, transcription);
    watchLessonUpTo(learner, 28);
    const std::vector<Sight> band = learner.sightsOf("img/terminator.png");
    ASSERT_THAT(band, testing::SizeIs(1));
    for (const char* control : {"img/mainMenuButton.png", "img/arrowLeft.png", "img/downBar.png"}) {
      for (const Sight& sight : learner.sightsOf(control))
        EXPECT_FALSE(overlap(sight.box, band.front().box)) << control;
    }
    // It is a stretch of the DNA, no higher than the helix, and not a panel standing up behind the
    // polymerase beside the enzyme's name.
    const std::vector<Sight> dna = learner.sightsOf("img/promoterDNA.png");
    ASSERT_THAT(dna, testing::SizeIs(1));
    EXPECT_GE(band.front().box.top, dna.front().box.top);
    watchLessonUpTo(learner, 35);
    const std::vector<Sight> window = learner.sightsOf("img/polyAtail.png");
    const std::vector<Sight> strand = learner.sightsOf("img/mRNATranscriptionLearn.png");
    ASSERT_THAT(window, testing::SizeIs(1));
    ASSERT_THAT(strand, testing::SizeIs(1));
    EXPECT_LE(window.front().box.bottom, strand.front().box.top);
    EXPECT_GE(window.front().box.top, learner.screen().top);
    for (const Sight& sight : learner.sightsOf("img/mainMenuButton.png"))
      EXPECT_FALSE(overlap(sight.box, window.front().box));
  }
}

/// What she sees of the ribosome's parts on the mRNA that has left the nucleus, sampled 50 times a second
/// through the lesson's last step, from when the small subunit lies whole on the screen.
struct Assembly {
  struct Seen {
    Box small, trna;
  };
  std::vector<Seen> seen;
  /// The first sighting with the large subunit.
  std::optional<std::size_t> largeFrom;
  Box strand;
};

Assembly watchTheRibosomeAssemble(Learner& learner) {
  Assembly assembly;
  for (int waited = 0; waited < 10500; waited += 20) {
    learner.wait(20);
    for (const Sight& mRNA : learner.sightsOf("img/mRNAExported.png")) {
      if (learner.sightsOf("img/backgroundCell.png").empty()) continue;
      EXPECT_GT(mRNA.box.width(), 1.8 * mRNA.box.height()) << "turned in the cell, at " << waited;
    }
    const std::vector<Sight> small = learner.sightsOf("img/ribosomeBOTTOM.png");
    if (small.empty() || small.front().box.left < learner.screen().left) continue;
    const std::vector<Sight> trna = learner.sightsOf("img/initiatorTrna.png");
    EXPECT_THAT(trna, testing::SizeIs(1)) << "at " << waited;
    EXPECT_TRUE(learner.sees("img/ballmet.png")) << waited;
    if (trna.empty()) continue;
    if (assembly.seen.empty()) assembly.strand = learner.sightsOf("img/stripesmall.png").at(0).box;
    assembly.seen.push_back({small.front().box, trna.front().box});
    if (!assembly.largeFrom && learner.sees("img/ribosomeUP.png"))
      assembly.largeFrom = assembly.seen.size() - 1;
  }
  return assembly;
}

// The mRNA leaves the cell's view lying on its side, as it passed through the pore, and turns only once
// the cell has gone. The small subunit brings the initiator tRNA with it, seated in its P site: the strand
// runs across the subunit and the tRNA stands on the subunit above it, never floating clear of it. The tRNA's
// anticodon passes plainly apart from the bases, by a whole base's height, so that no letter of it
// seems to pair with the one below, and comes down onto them only where the subunit stops, on the start
// codon, and the large subunit joins then.
TEST(TranscriptionLesson, TheSmallSubunitBringsTheInitiatorTrnaToTheStartCodon) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Learner learner(display);
    openLesson(learner, transcription);
    watchLessonUpTo(learner, 37);
    tapNext(learner);
    const Assembly assembly = watchTheRibosomeAssemble(learner);
    const std::vector<Assembly::Seen>& seen = assembly.seen;
    ASSERT_FALSE(seen.empty());
    ASSERT_TRUE(assembly.largeFrom.has_value());
    const std::size_t largeFrom = *assembly.largeFrom;
    const Assembly::Seen& last = seen.back();
    const auto isOnStartCodon = [&](const Assembly::Seen& at) {
      return distance(at.small.center(), last.small.center()) < 0.5;
    };
    // It moved along the strand, from the cap, before it stopped on the start codon.
    EXPECT_GT(std::abs(seen[largeFrom].small.center().x - seen.front().small.center().x), 20);
    for (std::size_t i = 0; i < seen.size(); ++i) {
      const Assembly::Seen& now = seen[i];
      SCOPED_TRACE(i);
      // In its P site, 5 units right of its middle at half size, as enlarged, with the strand between them.
      const double view = now.small.width() / (187 * 0.5);
      EXPECT_NEAR(now.trna.center().x, now.small.center().x + 5 * view, 0.5);
      // The subunit shows plainly below the strand, its top along the strand's backbone, near its foot.
      EXPECT_GT(now.small.top, assembly.strand.center().y) << "the small subunit hides under the strand";
      EXPECT_LT(now.small.top, assembly.strand.bottom) << "the small subunit hangs clear of the strand";
      EXPECT_LT(now.trna.bottom, assembly.strand.center().y) << "the tRNA is not above the strand";
      EXPECT_LE(now.small.top - now.trna.bottom, assembly.strand.height())
          << "the tRNA floats clear of its subunit";
      // Held apart from the bases that it passes until the start codon: on it the anticodon's bases rest on
      // the codon's, and off it they stand higher than that by a whole base's height (10 units).
      EXPECT_TRUE(isOnStartCodon(now) || now.trna.bottom < last.trna.bottom - 10)
          << "paired off the start codon";
      EXPECT_TRUE(i < largeFrom || isOnStartCodon(now)) << "the large subunit came early";
    }
  }
}

// While the small subunit carries the tRNA along the strand, held above its bases, the subunit is seen to
// hold it: its posts rise from behind the strand to the sides of the anticodon.
TEST(TranscriptionLesson, TheSmallSubunitIsSeenToHoldTheTrnaItCarries) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 37);
  tapNext(learner);
  int seen = 0;
  for (int waited = 0; waited < 10000; waited += 50) {
    learner.wait(50);
    const std::vector<Sight> small = learner.sightsOf("img/ribosomeBOTTOM.png");
    const std::vector<Sight> trna = learner.sightsOf("img/initiatorTrna.png");
    const std::vector<Sight> strand = learner.sightsOf("img/stripesmall.png");
    if (small.empty() || trna.empty() || strand.empty() || trna.front().opacity < 0.99) continue;
    // Carried, it is held above the bases; only on the start codon does it sit down on them.
    if (trna.front().box.bottom > strand.front().box.top - 5) continue;
    ++seen;
    const std::vector<Sight> hold = learner.sightsOf("img/trnaHold.png");
    ASSERT_THAT(hold, testing::SizeIs(1)) << "at " << waited << " ms";
    EXPECT_NEAR(hold.front().box.center().x, trna.front().box.center().x, 0.5) << "at " << waited << " ms";
    EXPECT_LT(hold.front().box.top, trna.front().box.bottom) << "at " << waited << " ms";
    EXPECT_GT(hold.front().box.bottom, strand.front().box.top) << "at " << waited << " ms";
  }
  EXPECT_GT(seen, 10);
}

// The small subunit and its tRNA come to the strand at its cap, where its 5' end is marked from the first:
// they never pass over that mark.
TEST(TranscriptionLesson, TheSmallSubunitBindsAtTheCapWithTheFivePrimeEndInView) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Learner learner(display);
    openLesson(learner, transcription);
    watchLessonUpTo(learner, 37);
    tapNext(learner);
    bool wasSeen = false;
    for (int waited = 0; waited < 10500; waited += 20) {
      learner.wait(20);
      const std::vector<Sight> small = learner.sightsOf("img/ribosomeBOTTOM.png");
      const std::vector<Sight> trna = learner.sightsOf("img/initiatorTrna.png");
      if (small.empty() || trna.empty()) continue;
      wasSeen = true;
      const std::vector<Sight> fivePrime = learner.sightsOf("img/prime5.png");
      ASSERT_THAT(fivePrime, testing::SizeIs(1)) << "at " << waited;
      EXPECT_EQ(fivePrime.front().opacity, 1) << "at " << waited;
      for (const Box part : {small.front().box, trna.front().box})
        EXPECT_FALSE(overlap(part, fivePrime.front().box)) << "over the 5' end's mark at " << waited;
    }
    EXPECT_TRUE(wasSeen);
  }
}

// The last caption speaks of the mRNA and the ribosome that assembles on it: the step ends on them, whole on
// the screen, and not on the pancreas.
TEST(TranscriptionLesson, TheLastStepEndsOnTheMrnaAndItsRibosome) {
  for (const Size display : displays::all) {
    Learner learner(display);
    openLesson(learner, transcription);
    watchLessonUpTo(learner, 37);
    tapNext(learner);
    ASSERT_EQ(learner.step(), 38);
    learner.settle();
    for (const char* part : {"img/stripesmall.png", "img/ribosomeUP.png", "img/ribosomeBOTTOM.png",
                             "img/initiatorTrna.png", "img/ballmet.png"}) {
      const std::vector<Sight> sights = learner.sightsOf(part);
      ASSERT_EQ(sights.size(), 1) << part << " at " << display.width;
      EXPECT_EQ(sights.front().opacity, 1) << part << " at " << display.width;
      const Box box = sights.front().box;
      const Screen& screen = learner.screen();
      EXPECT_TRUE(box.left >= screen.left && box.right <= screen.right && box.top >= screen.top)
          << part << " at " << display.width;
    }
    EXPECT_FALSE(learner.sees("img/organ.png")) << display.width;
    // The tRNA's ends are named beside the top of its stem, in letters large enough to read.
    const Box trna = learner.sightsOf("img/initiatorTrna.png").at(0).box;
    for (const std::string end : {"3'", "5'"}) {
      int named = 0;
      for (const Mark& mark : learner.frame().marks) {
        if (mark.kind != Mark::Kind::Text || mark.content != end) continue;
        const Box box = mark.transform(mark.box);
        if (box.center().y > trna.center().y || std::abs(box.center().x - trna.center().x) > trna.width())
          continue;
        EXPECT_GE(box.height(), 9) << end << " at " << display.width;
        ++named;
      }
      EXPECT_EQ(named, 1) << end << " at " << display.width;
    }
  }
}

// Between divisions the DNA in the nucleus is chromatin: the zoom from the nucleus to the gene's DNA goes on
// from its threads, and passes through no condensed chromosome.
TEST(TranscriptionLesson, TheZoomOnTheGeneGoesThroughChromatin) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 11);
  tapNext(learner);
  ASSERT_EQ(learner.step(), 12);
  bool nucleusWhole = false;
  for (int waited = 0; waited < 10000; waited += 50) {
    learner.wait(50);
    EXPECT_FALSE(learner.sees("img/chromosome11.png")) << "at " << waited;
    if (waited == 2000) nucleusWhole = learner.opacityOf("img/openedNucleus.png") == 1;
  }
  EXPECT_TRUE(nucleusWhole);  // While the band lights up on its thread.
  EXPECT_TRUE(learner.sees("img/promoterDNA.png"));
}

}  // namespace
}  // namespace corvalis
