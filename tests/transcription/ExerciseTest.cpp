// The transcription exercise, as a learner works through it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>
#include <utility>

#include "biology/ModelGene.h"
#include "content/ActivityChecks.h"
#include "learner/Moves.h"
#include "learner/PanelMoves.h"
#include "transcription/SplicingRow.h"
#include "transcription/interact/DnaGroup.h"

namespace corvalis {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* factor = "img/transcriptionFactor.png";
constexpr const char* freePolymerase = "img/helicaseRNAalone.png";
constexpr const char* boundPolymerase = "img/helicaseRNAOld.png";
constexpr const char* spliceosome = "img/spliceosome.png";

TEST(TranscriptionExercise, CanBeFinishedOnEveryDisplay) {
  for (const Size display : displays::all) expectExercisePlaysThrough(transcription, display);
}

TEST(TranscriptionExercise, GoesBackFromEveryStep) {
  for (const Size display : displays::all) expectExerciseGoesBack(transcription, display, {});
}

TEST(TranscriptionExercise, TheLastIntronShowsWholeOnEveryDisplay) {
  for (const Size display : displays::all) {
    Learner learner(display);
    openExercise(learner, transcription);
    doExerciseUpTo(learner, transcription, 14);
    learner.settle();
    const std::vector<Sight> introns = learner.sightsOf("img/intron.png");
    ASSERT_THAT(introns, SizeIs(1));
    EXPECT_GE(introns.front().box.left, learner.screen().left) << display.width;
    EXPECT_LE(introns.front().box.right, learner.screen().right) << display.width;
  }
}

// Once its bonds are broken, the coding strand lies below the RNA's slots, as in the bubble that the close-up
// enlarges, clear of the caption; and the close-up shows whole, its rim above the caption's bar too and clear
// of the menu button, on every display.
TEST(TranscriptionExercise, TheCodingStrandStaysInTheWholeCloseUpBelowTheRna) {
  for (const Size display : displays::all) {
    Learner learner(display);
    openExercise(learner, transcription);
    for (const int step : {5, 6, 7}) {
      doExerciseUpTo(learner, transcription, step);
      learner.settle();
      const std::string when = std::to_string(display.width) + ", step " + std::to_string(step);
      const std::vector<Sight> enzyme = learner.sightsOf("img/polymeraseRound.png");
      const std::vector<Sight> bar = learner.sightsOf("img/downBar.png");
      ASSERT_THAT(enzyme, SizeIs(1)) << when;
      ASSERT_THAT(bar, SizeIs(1)) << when;
      const Box panel = enzyme.front().box;
      EXPECT_GE(panel.left, learner.screen().left) << when;
      EXPECT_LE(panel.right, learner.screen().right) << when;
      EXPECT_GE(panel.top, learner.screen().top) << when;
      EXPECT_LE(panel.bottom, bar.front().box.top) << when << ": under the caption's bar";
      EXPECT_TRUE(panel.intersection(learner.sightsOf("img/mainMenuButton.png").at(0).box).isEmpty()) << when;
      if (step == 5) {
        EXPECT_FALSE(learner.sees("img/codingStrandAside.png")) << when;
        continue;
      }
      const std::vector<Sight> aside = learner.sightsOf("img/codingStrandAside.png");
      ASSERT_THAT(aside, SizeIs(1)) << when;
      EXPECT_EQ(aside.front().opacity, 1) << when;
      EXPECT_GT(aside.front().box.top, slotOnScreen(learner, 0).y + 73.0 / 2) << when;
      EXPECT_LT(aside.front().box.bottom, panel.bottom) << when;
      EXPECT_LE(aside.front().box.bottom, learner.screen().bottom - 65) << when << ": under the caption";
    }
  }
}

// The close-up stands alone: no helix or row of letters runs on beside its rim, cut off by it, on any
// display; both are back once the view draws back over the gene.
TEST(TranscriptionExercise, NoDnaShowsBesideTheCloseUp) {
  const char* dna[] = {"img/DNATranscriptionInteract.png", "img/AGCT.png"};
  for (const Size display : displays::all) {
    Learner learner(display);
    openExercise(learner, transcription);
    for (const int step : {5, 6, 7, 8}) {
      doExerciseUpTo(learner, transcription, step);
      learner.settle();
      for (const char* picture : dna)
        EXPECT_EQ(learner.sees(picture), step == 8) << display.width << ", step " << step << ", " << picture;
      const bool isNamed = learner.sees("img/geneName.png") || learner.sees("img/geneNameWide.png");
      EXPECT_EQ(isNamed, step == 8) << display.width << ", step " << step;
    }
  }
}

// The overview's one row of letters is the coding strand: it is named, and the ways to its ends stand at the
// screen's edges, under the row's names, wherever the row is shown but not while the close-up is up.
TEST(TranscriptionExercise, TheOverviewsRowIsNamedWithTheWaysToItsEnds) {
  for (const Size display : displays::all) {
    Learner learner(display);
    openExercise(learner, transcription);
    for (const int step : {4, 6, 8, 10}) {
      doExerciseUpTo(learner, transcription, step);
      learner.settle();
      const std::string when = std::to_string(display.width) + ", step " + std::to_string(step);
      const std::vector<Sight> left = learner.sightsOf("img/codingRowLeft.png");
      const std::vector<Sight> right = learner.sightsOf("img/wayTo5Right.png");
      if (step == 6) {
        EXPECT_THAT(left, IsEmpty()) << when;
        EXPECT_THAT(right, IsEmpty()) << when;
        continue;
      }
      ASSERT_THAT(left, SizeIs(1)) << when;
      ASSERT_THAT(right, SizeIs(1)) << when;
      const std::vector<Sight> row = learner.sightsOf("img/AGCT.png");
      ASSERT_THAT(row, SizeIs(1)) << when;
      for (const Sight& end : {left.front(), right.front()}) {
        EXPECT_GE(end.box.left, learner.screen().left) << when;
        EXPECT_LE(end.box.right, learner.screen().right) << when;
        EXPECT_GE(end.box.top, row.front().box.bottom - 3) << when << ": under the names";
      }
      EXPECT_LT(left.front().box.left, learner.screen().left + 10) << when;
      EXPECT_GT(right.front().box.right, learner.screen().right - 10) << when;
    }
  }
}

// The polymerase stops at the terminator, reading the gene's last base beside it; the RNA that it lets go
// then shows whole, its 5' end too, on every display.
TEST(TranscriptionExercise, ThePolymeraseStopsOnTheTerminatorAndTheRnaItFreesShowsWhole) {
  for (const Size display : displays::all) {
    Learner learner(display);
    openExercise(learner, transcription);
    doExerciseUpTo(learner, transcription, 9);
    const std::vector<Sight> polymerase = learner.sightsOf("img/helicaseRNAOld.png");
    const std::vector<Sight> strip = learner.sightsOf("img/additionalCGAT.png");
    ASSERT_THAT(polymerase, SizeIs(1));
    ASSERT_THAT(strip, SizeIs(1));
    const double scale = polymerase.front().box.width() / 368;
    const double reading = polymerase.front().box.center().x + modelGene::readingX * scale;
    // The strip's picture ends where the terminator begins, half a pair beyond the gene's last base.
    EXPECT_NEAR(reading, strip.front().box.right + modelGene::pitch * scale / 2, 0.5) << display.width;

    doExerciseUpTo(learner, transcription, 10);
    learner.settle();
    int sticks = 0;
    for (const char letter : {'A', 'C', 'G', 'U'}) {
      for (const Sight& stick : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png")) {
        ++sticks;
        EXPECT_GE(stick.box.left, learner.screen().left) << display.width;
        EXPECT_LE(stick.box.right, learner.screen().right) << display.width;
      }
    }
    EXPECT_EQ(sticks, modelGene::geneLength);
  }
}

// Where the view has drawn back over the gene, the factor and its name show whole, on every display, while
// the polymerase reads the gene and once it lets the RNA go.
TEST(TranscriptionExercise, TheWideViewShowsTheFactorWhole) {
  for (const Size display : displays::all) {
    Learner learner(display);
    openExercise(learner, transcription);
    for (const int step : {8, 9}) {
      doExerciseUpTo(learner, transcription, step);
      learner.settle();
      const std::vector<Sight> factors = learner.sightsOf(factor);
      ASSERT_THAT(factors, SizeIs(1));
      EXPECT_GE(factors.front().box.left, learner.screen().left) << display.width << ", step " << step;
      EXPECT_LE(factors.front().box.right, learner.screen().right) << display.width << ", step " << step;
    }
  }
}

// RNA polymerase waits whole on the screen, clear of the factor that has just been set down.
TEST(TranscriptionExercise, TheFreePolymeraseWaitsClearOfTheFactor) {
  for (const Size display : displays::all) {
    Learner learner(display);
    openExercise(learner, transcription);
    doExerciseUpTo(learner, transcription, 4);
    learner.settle();
    const Box polymerase = learner.sightsOf(freePolymerase).at(0).box;
    const Box docked = learner.sightsOf(factor).at(0).box;
    EXPECT_TRUE(polymerase.intersection(docked).isEmpty()) << display.width;
    EXPECT_GE(polymerase.top, learner.screen().top) << display.width;
    EXPECT_GE(polymerase.left, learner.screen().left) << display.width;
    EXPECT_LE(polymerase.right, learner.screen().right) << display.width;
  }
}

class TranscriptionStep : public testing::Test {
protected:
  TranscriptionStep() { openExercise(learner, transcription); }

  void reach(int step) { doExerciseUpTo(learner, transcription, step); }
  /// Returns the moment that `step` begins. The step before it must take a single move.
  void enter(int step) {
    reach(step - 1);
    move();
  }
  void move() { moveInTranscription(learner, learner.step()); }
  void drop(const char* picture, Point at) {
    learner.carry(learner.target(picture), at);
    learner.settle();
  }
  void expectAt(const char* picture, Point at) {
    EXPECT_LT(distance(learner.placeOf(picture), at), 0.01) << picture;
  }

  /// The centre of each yellow frame that shows.
  std::vector<Point> frames() {
    std::vector<Point> places;
    learner.app.stage().visit([&places](Node& node) {
      const auto* box = dynamic_cast<const Rectangle*>(&node);
      if (box != nullptr && box->isShown() && box->strokeWidth > 0) places.push_back(box->position());
    });
    return places;
  }

  Learner learner;
};

TEST_F(TranscriptionStep, ChromosomeElevenIsLiftedOutOfItsOwnPair) {
  enter(2);
  expectChromosome11LiftedOutOfItsPair(learner);
}

// As it grows to fill the screen, chromosome 11 is never drawn over the set that it was lifted from, nor over
// the set's names: they have gone by then.
TEST_F(TranscriptionStep, ChromosomeElevenGrowsOnlyOnceTheSetHasGone) {
  enter(2);
  expectChromosome11GrowsOnlyOnceTheSetHasGone(learner);
}

TEST_F(TranscriptionStep, EntriesUnlockPrevOnTime) {
  const std::map<int, std::string> entries{{2, "LOCKPREV @6000 UNLOCKPREV"},
                                           {3, "LOCKPREV @5000 UNLOCKPREV"},
                                           {5, "LOCKPREV @3001 UNLOCKPREV"},
                                           {9, "LOCKPREV @1800 UNLOCKPREV"},
                                           {10, "LOCKPREV @1001 UNLOCKPREV"},
                                           {11, "LOCKPREV @6000 UNLOCKPREV"},
                                           {12, "LOCKPREV @4001 UNLOCKPREV"},
                                           {13, "LOCKPREV @1500 UNLOCKPREV"},
                                           {14, "LOCKPREV @4000 UNLOCKPREV"},
                                           {15, "LOCKPREV @3000 UNLOCKPREV"},
                                           {16, "LOCKPREV @4001 UNLOCKPREV LEARNFINISH"}};
  SignalLog log(learner);
  for (const auto& [step, signals] : entries) {
    reach(step - 1);
    if (step == 12) move();  // The cap, and the tail below.
    std::ignore = log.take();
    // A drag ends with its last frame, so the times count from the drop.
    learner.onFrame = [&] { std::ignore = log.take(); };
    move();
    learner.onFrame = {};
    learner.settle();
    EXPECT_EQ(log.take(), signals) << "step " << step;
  }
}

TEST_F(TranscriptionStep, NearMissesGlideHomeOrStayPut) {
  struct Miss {
    int step;
    const char* piece;
    Point drop;
    Point rest;
  };
  for (const auto& [step, piece, at, rest] : {
           Miss{3, factor, {317, 110}, {411, 40}},
           Miss{3, factor, {381, 137}, {411, 40}},
           Miss{4, freePolymerase, {279, 150}, {279, 150}},
           Miss{11, "img/tail.png", {40, 156}, {40, 156}},
           Miss{11, "img/cap.png", {40, 140}, {40, 140}},
           Miss{12, spliceosome, {269, 200}, {410, 60}},  // On the second intron.
           Miss{13, spliceosome, {269, 63}, {410, 60}},
       }) {
    reach(step);
    drop(piece, at);
    EXPECT_EQ(learner.step(), step) << piece;
    expectAt(piece, rest);
  }
}

// A piece left where she can neither see it whole nor touch it glides home, whether the touch was cancelled
// or a wrong drop would have let it stay. Where she can, a cancelled touch leaves it be.
TEST_F(TranscriptionStep, APieceLeftOutOfSightOrReachGlidesHome) {
  struct Loss {
    int step;
    const char* piece;
    Point to;  ///< Where its centre is taken.
    TouchPhase end;
    bool staysThere;
  };
  const Screen& screen = learner.screen();
  for (const auto& [step, piece, to, end, staysThere] : {
           Loss{4, freePolymerase, {screen.centerX + 100, screen.bottom - 30}, TouchPhase::Ended, false},
           Loss{4, freePolymerase, {screen.centerX + 100, screen.centerY}, TouchPhase::Ended, true},
           // Behind the Prev arrow, as a finger that slid off the screen there leaves it.
           Loss{6,
                "img/Cribonucleotide.png",
                {screen.left + 23, screen.bottom - 13},
                TouchPhase::Cancelled,
                false},
           Loss{6,
                "img/Gribonucleotide.png",
                {screen.centerX, screen.bottom - 30},
                TouchPhase::Cancelled,
                false},
           Loss{6,
                "img/Aribonucleotide.png",
                {screen.left + 40, screen.top + 40},
                TouchPhase::Cancelled,
                false},
           Loss{6,
                "img/Uribonucleotide.png",
                {screen.right - 5, screen.centerY},
                TouchPhase::Cancelled,
                false},
           // Over a slot that takes it: a cancelled touch is not judged.
           Loss{6, "img/Cribonucleotide.png", slotOnScreen(learner, 3) + Point{5, 5}, TouchPhase::Cancelled,
                true},
       }) {
    reach(step);
    const Target held = learner.target(piece);
    learner.press(held.grip);
    learner.slide(held.grip + (to - held.position));
    learner.touch(end, held.grip + (to - held.position));
    learner.settle();
    EXPECT_EQ(learner.step(), step) << piece;
    expectAt(piece, staysThere ? to : held.position);
    EXPECT_EQ(learner.target().picture, piece) << "it can be picked up again";
  }
}

TEST_F(TranscriptionStep, FramesShowWhereToDrop) {
  const auto dropInFirstFrame = [this](const char* piece) {
    ASSERT_FALSE(frames().empty()) << piece;
    drop(piece, frames().front() + Point{5, 5});
  };
  reach(3);
  dropInFirstFrame(factor);
  dropInFirstFrame(freePolymerase);
  ASSERT_EQ(learner.step(), 5);
  EXPECT_THAT(frames(), IsEmpty());

  reach(11);
  dropInFirstFrame("img/tail.png");
  dropInFirstFrame("img/cap.png");
  EXPECT_EQ(learner.step(), 12);
  EXPECT_THAT(frames(), SizeIs(1));  // The first intron's.
}

// Once the tail is on, the 3' end is its tip, and the name goes there, clear of the tail's name above it.
TEST_F(TranscriptionStep, TheEndsNamesGoToTheTailsTipAndTheCap) {
  reach(11);
  drop("img/tail.png", frames().front());
  const Box tail = learner.sightsOf("img/tail.png").front().box;
  const Box name = learner.sightsOf("img/prime3.png").front().box;
  EXPECT_LT(name.center().x, tail.left + 10);
  EXPECT_GE(name.left, learner.screen().left);
  EXPECT_LE(name.bottom, tail.center().y - 10);

  // And once the cap is on, the 5' end is the cap, and its name stands over it, before the RNA moves on.
  learner.carry(learner.target("img/cap.png"), frames().front());
  learner.wait(600);
  const Box cap = learner.sightsOf("img/cap.png").front().box;
  const Box fivePrime = learner.sightsOf("img/prime5.png").front().box;
  EXPECT_NEAR(fivePrime.center().x, cap.center().x, 1);
  EXPECT_LE(fivePrime.bottom, cap.top);
}

// Before the cap and the tail go on, the names of the RNA's ends lie clear of the frames beyond them.
TEST_F(TranscriptionStep, TheEndsNamesLieClearOfTheFrames) {
  reach(11);
  learner.settle();
  std::vector<Box> framed;
  learner.app.stage().visit([&framed](Node& node) {
    const auto* box = dynamic_cast<const Rectangle*>(&node);
    if (box != nullptr && box->isShown() && box->strokeWidth > 0)
      framed.push_back(Box::around(box->position(), {box->size.width + 3, box->size.height + 3}));
  });
  ASSERT_THAT(framed, SizeIs(2));
  for (const char* name : {"img/prime3.png", "img/prime5.png"}) {
    const Box seen = learner.sightsOf(name).at(0).box;
    for (const Box& frame : framed) EXPECT_TRUE(seen.intersection(frame).isEmpty()) << name;
  }
}

// As the capped, tailed RNA is enlarged into the row that the spliceosome works along, its cap and its tail
// stay on it, and never fade away for a moment.
TEST_F(TranscriptionStep, TheCapAndTheTailStayOnTheRnaAsItIsEnlarged) {
  reach(11);
  while (learner.step() == 11) move();
  const auto shown = [this](std::initializer_list<const char*> pictures) {
    double opacity = 0;
    for (const char* picture : pictures) {
      for (const Sight& sight : learner.sightsOf(picture)) opacity = std::max(opacity, sight.opacity);
    }
    return opacity;
  };
  for (int moment = 0; moment <= 4000; moment += 50) {
    EXPECT_GE(shown({"img/cap.png"}), 0.45) << moment;
    EXPECT_GE(shown({"img/tail.png", "img/tailInRow.png"}), 0.45) << moment;
    EXPECT_GE(shown({"img/prime5.png"}), 0.45) << moment;
    learner.wait(50);
  }
}

// Her RNA goes down to where the row will lie, and only there gives way to the different model RNA that is
// divided into exons and introns: the two never show at once, laid over each other, and neither leaps.
TEST_F(TranscriptionStep, HerRnaGivesWayToTheModelWhereTheRowLies) {
  reach(11);
  while (learner.step() == 11) move();
  std::map<std::string, double> lastTop;
  for (int moment = 0; moment <= 4000; moment += 20) {
    int strands = 0;
    for (const char* strand : {"img/mRNANew.png", "img/mRNAZoomed.png"}) {
      const std::vector<Sight> sights = learner.sightsOf(strand);
      if (sights.empty()) continue;
      ++strands;
      const double top = sights.front().box.top;
      if (const auto last = lastTop.find(strand); last != lastTop.end()) {
        EXPECT_NEAR(top, last->second, 3) << strand << " at " << moment;
      }
      lastTop[strand] = top;
    }
    EXPECT_LE(strands, 1) << "at " << moment;
    learner.wait(20);
  }
}

// The close-up enlarges the one polymerase at work: as it comes in, and as it goes, the polymerase on the
// DNA and its enlargement never show at once, as though they were two enzymes.
TEST_F(TranscriptionStep, ThePolymeraseAndItsCloseUpNeverShowTogether) {
  int together = 0;
  learner.onFrame = [&] {
    // Whole, the close-up hides the polymerase behind it.
    const std::vector<Sight> enlarged = learner.sightsOf("img/polymeraseRound.png");
    const bool seeThrough = !enlarged.empty() && enlarged.front().opacity < 1;
    if (seeThrough && learner.sees(boundPolymerase)) ++together;
  };
  reach(8);
  learner.onFrame = {};
  EXPECT_EQ(together, 0) << "frames";
}

// Her taps open the pairs: until the close-up covers the polymerase's window whole, the DNA in it is seen
// joined, never drawn apart.
TEST_F(TranscriptionStep, TheDnaIsSeenOpenOnlyBehindTheWholeCloseUp) {
  enter(5);
  int openTooSoon = 0;
  int frames = 0;
  learner.onFrame = [&] {
    ++frames;
    const std::vector<Sight> enlarged = learner.sightsOf("img/polymeraseRound.png");
    const bool whole = !enlarged.empty() && enlarged.front().opacity >= 1;
    if (!whole && learner.sees("img/unwindedGene.png")) ++openTooSoon;
  };
  learner.wait(3500);
  learner.onFrame = {};
  ASSERT_GT(frames, 0);
  EXPECT_EQ(openTooSoon, 0) << "frames";
  EXPECT_TRUE(learner.sees("img/unwindedGene.png")) << "open behind the close-up, for when it fades";
}

// The frame and the window that the dropped polymerase opens, out of which the close-up grows, are both on
// the gene's first pairs.
TEST_F(TranscriptionStep, ThePolymeraseOpensThePairsInItsFrame) {
  reach(4);
  ASSERT_THAT(frames(), SizeIs(1));
  const double framed = frames().front().x;
  move();
  ASSERT_EQ(learner.step(), 5);
  learner.wait(1500);
  const Box polymerase = learner.sightsOf(boundPolymerase).front().box;
  const double window =
      polymerase.center().x + (modelGene::openFrom + modelGene::openTo) / 2 * polymerase.width() / 368;
  EXPECT_NEAR(window, framed, 0.5);
}

TEST_F(TranscriptionStep, FactorCanBeDockedBeforeItsEntryEnds) {
  enter(3);
  learner.wait(2200);
  move();
  ASSERT_EQ(learner.step(), 4);
  EXPECT_FALSE(canGoBack(learner));
  learner.settle();
  EXPECT_TRUE(canGoBack(learner));
  EXPECT_EQ(learner.opacityOf("img/AGCT.png"), 1);
}

TEST_F(TranscriptionStep, AnEarlierEntryDoesNotUnlockPrevDuringALaterOne) {
  enter(3);
  learner.wait(2200);
  move();
  move();
  ASSERT_EQ(learner.step(), 5);
  SignalLog log(learner);
  learner.settle();
  EXPECT_EQ(log.take(), "@3001 UNLOCKPREV");
}

// The factor that she placed stays on the TATA box while the polymerase copies the gene, as the view draws
// back and moves; it goes with the DNA. While the close-up stands alone, the factor behind it stays put.
TEST_F(TranscriptionStep, TheFactorStaysOnTheTataBoxWhileTheGeneIsCopied) {
  // The helix's picture, unlike the row's, shows whole wherever it shows.
  const auto onDna = [this] {
    if (!learner.sees(factor) || !learner.sees("img/DNATranscriptionInteract.png")) return Point{-1, -1};
    const Box dna = learner.sightsOf("img/DNATranscriptionInteract.png").front().box;
    const Box onIt = learner.sightsOf(factor).front().box;
    return Point{(onIt.center().x - dna.left) / dna.width(), onIt.width() / dna.width()};
  };
  reach(4);
  const Point placed = onDna();
  const Point docked = learner.placeOf(factor);
  for (int step = 5; step <= 10; ++step) {
    reach(step);
    learner.settle();
    EXPECT_EQ(learner.opacityOf(factor), 1) << "step " << step;
    if (step <= 7) {
      EXPECT_LT(distance(learner.placeOf(factor), docked), 1e-6) << "step " << step;
      continue;
    }
    EXPECT_LT(distance(onDna(), placed), 1e-6) << "step " << step;
  }
  reach(11);
  EXPECT_FALSE(learner.sees(factor));
}

// The terminator beyond the gene, and its letters, show only once the view has drawn back over the whole
// gene.
TEST_F(TranscriptionStep, TheTerminatorShowsOnlyWithTheWholeGene) {
  for (int step = 1; step <= 7; ++step) {
    reach(step);
    EXPECT_FALSE(learner.sees("img/additionalCGAT.png")) << "step " << step;
  }
  reach(8);
  EXPECT_TRUE(learner.sees("img/additionalCGAT.png"));
}

TEST_F(TranscriptionStep, BondsBreakFromTheRightAndGoingBackSilencesThePanel) {
  reach(5);
  learner.tap(slotOnScreen(learner, 4) + Point{12, -48});
  EXPECT_THAT(learner.sightsOf("img/binding.png"), SizeIs(15));
  for (const int left : {13, 11, 8, 5, 3, 0}) {
    move();
    EXPECT_THAT(learner.sightsOf("img/binding.png"), SizeIs(left));
  }
  tapPrev(learner);
  learner.settle();
  EXPECT_EQ(learner.step(), 4);
  EXPECT_FALSE(learner.sees("img/frame.png"));
}

TEST_F(TranscriptionStep, PlacingGFirstMovesOnButTheStrandMustStillBeCompleted) {
  reach(6);
  drop("img/Gribonucleotide.png", slotOnScreen(learner, 0));
  ASSERT_EQ(learner.step(), 7);
  for (const Target& target : learner.targets()) EXPECT_NE(target.picture, "img/P2.png");
  EXPECT_THAT(learner.sightsOf("img/binding.png"), SizeIs(3));  // The G pairs with its C.

  // Coming back, she finds all six in place and paired, although only one was when the step first began.
  reach(8);
  tapPrev(learner);
  expectAt("img/Uribonucleotide.png", slotOnScreen(learner, 5));
  EXPECT_THAT(learner.sightsOf("img/binding.png"), SizeIs(15));
  ASSERT_THAT(learner.targets(), SizeIs(1));
  EXPECT_EQ(learner.target().picture, "img/P2.png");
  reach(8);
}

// The 3' and 5' at the ends of the row under the template mark the coding strand, then the RNA: they leave
// with the coding strand and come back only once the RNA is whole.
TEST_F(TranscriptionStep, TheLowerRowsEndMarksGoWithTheStrandThatTheyMark) {
  constexpr const char* ends = "img/lowerEnds.png";
  reach(5);
  learner.settle();
  EXPECT_TRUE(learner.sees(ends));
  reach(6);
  learner.settle();
  EXPECT_FALSE(learner.sees(ends));
  drop("img/Gribonucleotide.png", slotOnScreen(learner, 0));
  ASSERT_EQ(learner.step(), 7);
  EXPECT_FALSE(learner.sees(ends));
  reach(8);
  tapPrev(learner);
  learner.settle();
  const std::vector<Sight> marks = learner.sightsOf(ends);
  ASSERT_THAT(marks, SizeIs(1));
  EXPECT_EQ(marks.front().opacity, 1);
  EXPECT_NEAR(marks.front().box.center().y, slotOnScreen(learner, 0).y + 19, 2);
}

// The tray and its name show only while nucleotides wait in it. There, each stands apart with its own three
// phosphates: none of them lies beside another nucleotide's base.
TEST_F(TranscriptionStep, TheTrayShowsWhileItHoldsNucleotidesEachApart) {
  constexpr const char* tray = "img/tray.png";
  reach(5);
  learner.settle();
  EXPECT_FALSE(learner.sees(tray));
  reach(6);
  learner.settle();
  EXPECT_TRUE(learner.sees(tray));
  std::vector<Box> nucleotides;
  for (const char letter : std::string_view("ACGU")) {
    for (const Sight& piece : learner.sightsOf(std::string("img/") + letter + "ribonucleotide.png"))
      nucleotides.push_back(piece.box);
  }
  const std::vector<Sight> phosphates = learner.sightsOf("img/P2.png");
  ASSERT_THAT(phosphates, SizeIs(6));
  for (const Sight& pair : phosphates) {
    const Box inner{pair.box.left + 1, pair.box.top + 1, pair.box.right - 1, pair.box.bottom - 1};
    for (const Box& piece : nucleotides) EXPECT_TRUE(inner.intersection(piece).isEmpty());
  }
  // It stays while any wait, and goes as she lifts out the last; it comes back if that one glides home.
  drop("img/Gribonucleotide.png", slotOnScreen(learner, 0));
  ASSERT_EQ(learner.step(), 7);
  const std::pair<const char*, int> others[] = {{"img/Aribonucleotide.png", 1},
                                                {"img/Cribonucleotide.png", 2},
                                                {"img/Cribonucleotide.png", 3},
                                                {"img/Aribonucleotide.png", 4}};
  for (const auto& [picture, pair] : others) {
    drop(picture, slotOnScreen(learner, pair));
    EXPECT_TRUE(learner.sees(tray)) << pair;
  }
  const Target last = learner.target("img/Uribonucleotide.png");
  learner.press(last.grip);
  learner.slide(last.grip + Point{-40, 0});
  learner.settle();
  EXPECT_FALSE(learner.sees(tray));
  learner.lift(last.grip + Point{-40, 0});
  learner.settle();
  EXPECT_TRUE(learner.sees(tray));
  drop("img/Uribonucleotide.png", slotOnScreen(learner, 5));
  EXPECT_FALSE(learner.sees(tray));
  reach(8);
  tapPrev(learner);
  learner.settle();
  EXPECT_FALSE(learner.sees(tray));
}

// The nucleotides that she pairs with the template are RNA's, their sugar ribose with an OH on its 2'
// carbon, named as the 2' carbon's so that it is not taken for the one that links them; the template's,
// deoxyribose, have none.
// The coding strand goes down out of the RNA's way as one chain: its links keep to the nucleotides that they
// join all the way.
TEST_F(TranscriptionStep, TheCodingStrandGoesAsideWithItsBackboneWhole) {
  reach(5);
  std::vector<double> apart;
  learner.onFrame = [&] {
    const std::vector<Sight> links = learner.sightsOf("img/link.png");
    const std::vector<Sight> nucleotides = learner.sightsOf("img/Gnucleotide.png");
    if (links.empty() || nucleotides.empty() || links.front().opacity < 0.05) return;
    // The coding strand's G, under the template's.
    double lowest = nucleotides.front().box.center().y;
    for (const Sight& nucleotide : nucleotides) lowest = std::max(lowest, nucleotide.box.center().y);
    apart.push_back(links.front().box.center().y - lowest);
  };
  reach(6);
  learner.settle();
  learner.onFrame = {};
  ASSERT_THAT(apart, SizeIs(testing::Gt(5)));
  const auto [least, most] = std::ranges::minmax(apart);
  EXPECT_LT(most - least, 0.01);
}

TEST_F(TranscriptionStep, TheRnaIsBuiltOfNucleotidesWhoseSugarIsRibose) {
  const auto drawing = [](const std::string& picture) {
    std::ifstream file(std::filesystem::path(RELEASE_FOLDER) / "svg" /
                       (picture.substr(4, picture.size() - 8) + ".svg"));
    return std::string{std::istreambuf_iterator<char>(file), {}};
  };
  reach(6);
  learner.settle();
  int pieces = 0;
  for (const Target& each : learner.targets()) {
    if (each.picture.find("nucleotide") == std::string::npos) continue;
    ++pieces;
    EXPECT_THAT(drawing(each.picture), testing::HasSubstr(">2'-OH</text>")) << each.picture;
    EXPECT_THAT(drawing(each.picture), testing::Not(testing::HasSubstr(">OH</text>"))) << each.picture;
  }
  EXPECT_GT(pieces, 0);
  EXPECT_THAT(drawing("img/base.png"), testing::Not(testing::HasSubstr("OH</text>")));
}

// Once the RNA is whole, its 3' end, at the left, shows the free OH on the 3' oxygen of its last
// nucleotide, the G, where the next one would join; and keeps it while the others are linked.
TEST_F(TranscriptionStep, TheRnasFree3EndShowsItsOh) {
  constexpr const char* oh = "img/rnaThreePrimeOH.png";
  reach(6);
  learner.settle();
  EXPECT_FALSE(learner.sees(oh));
  reach(7);
  for (int taps = 0; taps <= 4; ++taps) {
    learner.settle();
    const std::vector<Sight> marks = learner.sightsOf(oh);
    ASSERT_THAT(marks, SizeIs(1)) << taps;
    EXPECT_EQ(marks.front().opacity, 1) << taps;
    // The G's 3' oxygen lies 18 of its 41 units left of its middle and 18.3 of its 73 below.
    const Box g = learner.sightsOf("img/Gribonucleotide.png").at(0).box;
    const Point oxygen = g.center() + Point{-18 * g.width() / 41, 18.3 * g.height() / 73};
    EXPECT_TRUE(marks.front().box.contains(oxygen)) << taps;
    if (taps < 4) move();
  }
}

TEST_F(TranscriptionStep, TheRnasFirstNucleotideKeepsItsThreePhosphates) {
  reach(7);
  for (const int left : {5, 4, 3, 2, 1}) {
    move();
    EXPECT_THAT(learner.sightsOf("img/P2.png"), SizeIs(left));
  }
  const std::vector<Sight> kept = learner.sightsOf("img/P2.png");
  ASSERT_THAT(kept, SizeIs(1));
  // U's own, 14 of its units left of its middle, at the close-up's scale.
  const Box u = learner.sightsOf("img/Uribonucleotide.png").at(0).box;
  EXPECT_NEAR(kept.front().box.center().x, u.center().x - 14 * u.width() / 41, 0.01);
  learner.settle();
  EXPECT_EQ(learner.step(), 8);
}

TEST_F(TranscriptionStep, PolymeraseGoesOnlyForwardsAndStopsAtTheTerminator) {
  reach(8);
  const Point start = learner.placeOf(boundPolymerase);
  learner.press(start);
  const auto slideBy = [&](double distance) { learner.slide(start + Point{distance, 0}); };
  slideBy(-40);
  slideBy(-10);
  expectAt(boundPolymerase, start - Point{0.7 * 40, 0});
  slideBy(-129);
  expectAt(boundPolymerase, start - Point{0.7 * 129, 0});
  EXPECT_EQ(learner.step(), 8);
  // It set out with six bases read, and stops seven units short of where it reads the gene's eighteenth.
  slideBy(-196);
  EXPECT_EQ(learner.step(), 8);
  slideBy(-201);
  EXPECT_EQ(learner.step(), 9);
}

/// The RNA's nucleotides on the screen, from its 3' end, at the left.
std::vector<Box> nucleotidesOfRna(Learner& learner) {
  std::vector<Box> boxes;
  for (const char letter : {'A', 'C', 'G', 'U'}) {
    for (const Sight& sight : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png"))
      boxes.push_back(sight.box);
  }
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.left < b.left; });
  return boxes;
}

// The step begins with the six pairs that she made in the close-up, all inside the polymerase. Only the
// newest nucleotides pair with the template there; as she drags it on, new ones join at its front and the
// older ones leave from its back, above the DNA. The RNA that she is asked to tap is the RNA that she sees.
TEST_F(TranscriptionStep, TheBubbleGoesWithThePolymeraseAndTheRnaLeavesFromItsBack) {
  const auto expectTranscribing = [this](const char* when) {
    const std::vector<Box> rna = nucleotidesOfRna(learner);
    ASSERT_FALSE(rna.empty()) << when;
    const Box polymerase = learner.sightsOf(boundPolymerase).front().box;
    const double pairedY = rna.front().center().y;
    const auto paired = std::count_if(rna.begin(), rna.end(), [&](const Box& box) {
      return std::abs(box.center().y - pairedY) < 0.5 && box.left > polymerase.left &&
             box.right < polymerase.right;
    });
    EXPECT_GE(paired, 3) << when;
    EXPECT_LE(paired, 7) << when;
    EXPECT_GT(rna.back().left, polymerase.right) << when;
    EXPECT_LT(rna.back().bottom, pairedY) << when;
  };
  reach(8);
  const std::size_t made = nucleotidesOfRna(learner).size();
  EXPECT_EQ(made, 6);
  const Point start = learner.placeOf(boundPolymerase);
  learner.press(start);
  learner.slide(start - Point{20, 0});
  learner.slide(start - Point{120, 0});
  learner.settle();
  EXPECT_GT(nucleotidesOfRna(learner).size(), made);
  expectTranscribing("after the drag");
  learner.lift(start - Point{120, 0});
  ASSERT_EQ(learner.step(), 9);
  learner.settle();
  expectTranscribing("at the terminator");

  learner.tap(nucleotidesOfRna(learner).back().center());
  ASSERT_EQ(learner.step(), 10);
  learner.settle();
  const double pairedY = learner.placeOf(boundPolymerase).y;
  for (const Box& nucleotide : nucleotidesOfRna(learner)) EXPECT_LT(nucleotide.bottom, pairedY);
}

// As the DNA goes, its two overlapping pictures never show half faded, which would darken where they overlap,
// the RNA stays on the screen, and the polymerase leaves clear of the menu button. It lets go of the DNA
// whole: no empty polymerase ever lies on it, as though the DNA were cut in two.
TEST(TranscriptionExercise, TheDnaFadesEvenlyAndTheRnaStaysInView) {
  for (const Size display : displays::all) {
    Learner watcher(display);
    openExercise(watcher, transcription);
    doExerciseUpTo(watcher, transcription, 10);
    moveInTranscription(watcher, 10);
    ASSERT_EQ(watcher.step(), 11);
    for (int moment = 0; moment < 4000; moment += 100) {
      for (const Sight& dna : watcher.sightsOf("img/DNATranscriptionInteract.png"))
        EXPECT_EQ(dna.opacity, 1) << display.width << " at " << moment;
      const Box button = watcher.sightsOf("img/mainMenuButton.png").front().box;
      EXPECT_FALSE(watcher.sees(freePolymerase)) << display.width << " at " << moment;
      for (const Sight& polymerase : watcher.sightsOf(boundPolymerase)) {
        // Its body, right of the middle of its picture, reaches 26 units past its window and 90 above and
        // below the DNA's axis.
        const double scale = polymerase.box.width() / 368;
        const Point middle = polymerase.box.center();
        const Box body{middle.x + (modelGene::openFrom - 26) * scale, middle.y - 90 * scale,
                       middle.x + (modelGene::openTo + 26) * scale, middle.y + 90 * scale};
        EXPECT_TRUE(body.intersection(button).isEmpty()) << display.width << " at " << moment;
      }
      for (const Box& nucleotide : nucleotidesOfRna(watcher)) {
        EXPECT_GE(nucleotide.left, watcher.screen().left) << display.width << " at " << moment;
        EXPECT_LE(nucleotide.right, watcher.screen().right) << display.width << " at " << moment;
      }
      watcher.wait(100);
    }
  }
}

// As the RNA is let go, each of its nucleotides keeps to the way out of the enzyme's back, in the row or
// along the course that bends up from it, and none cuts across the bend over the enzyme's wall.
TEST_F(TranscriptionStep, TheReleasedRnaKeepsToItsWayOut) {
  enter(10);
  const std::vector<Sight> polymerase = learner.sightsOf(boundPolymerase);
  ASSERT_THAT(polymerase, SizeIs(1));
  const double scale = polymerase.front().box.width() / 368;
  // Where the backbone leaves the template, behind the newest bases that pair with it, from the polymerase's
  // middle: the RNA's row lies 36 units above it, and the backbone 10 below the row's middle.
  const Point leaves = polymerase.front().box.center() + Point{modelGene::shortHybridTo, -26} * scale;
  // The middles of the nucleotides along the way out, a tenth of a unit apart, in the polymerase's units.
  std::vector<Point> way;
  const auto& course = DnaGroup::exitCourse;
  for (std::size_t leg = 1; leg < course.size(); ++leg) {
    const Point step = course[leg] - course[leg - 1];
    const double length = std::hypot(step.x, step.y);
    const Point up = Point{step.y, -step.x} * (10 / length);
    for (double along = 0; along < length; along += 0.1)
      way.push_back(course[leg - 1] + step * (along / length) + up);
  }
  const auto offTheWay = [&](Point at) {
    const Point unit = (at - leaves) * (1 / scale);
    // Once let go, the RNA may have dropped up to 6 units clear of the template.
    const auto dropped = [](Point off) { return Point{off.x, off.y - std::clamp(off.y, 0.0, 6.0)}; };
    if (unit.x <= 0) return distance(dropped(unit - Point{unit.x, -10}), {});
    double nearest = 1e9;
    for (const Point on : way) nearest = std::min(nearest, distance(dropped(unit - on), {}));
    return nearest;
  };
  for (int moment = 0; moment <= 1100; moment += 20) {
    std::vector<double> xs;
    for (const char letter : {'A', 'C', 'G', 'U'}) {
      for (const Sight& stick : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png")) {
        EXPECT_LT(offTheWay(stick.box.center()), 1.5) << letter << " at " << moment;
        if (moment >= 200 && stick.box.center().x < leaves.x) {
          EXPECT_GT(stick.box.center().y, leaves.y - 7 * scale) << letter << " still pairs at " << moment;
        }
        xs.push_back(stick.box.center().x);
      }
    }
    std::ranges::sort(xs);
    for (std::size_t i = 1; i < xs.size(); ++i)
      EXPECT_LT(xs[i] - xs[i - 1], 1.25 * modelGene::pitch * scale) << "at " << moment;
    learner.wait(20);
  }
}

// Where the RNA runs on from the enzyme's back over the DNA, it passes above the factor on the promoter,
// not across it: while the polymerase reads on to the terminator, and as the RNA is let go.
TEST(TranscriptionExercise, TheRnaPassesAboveTheFactor) {
  for (const Size display : displays::all) {
    Learner watcher(display);
    openExercise(watcher, transcription);
    doExerciseUpTo(watcher, transcription, 8);
    for (const int step : {8, 9}) {
      moveInTranscription(watcher, step);
      ASSERT_EQ(watcher.step(), step + 1);
      for (int moment = 0; moment <= 2000; moment += 50) {
        const Box onPromoter = watcher.sightsOf(factor).at(0).box;
        for (const char letter : {'A', 'C', 'G', 'U'}) {
          for (const Sight& stick : watcher.sightsOf(std::string("img/nucleotideStick") + letter + ".png")) {
            if (stick.box.right <= onPromoter.left || stick.box.left >= onPromoter.right) continue;
            EXPECT_LE(stick.box.bottom, onPromoter.top + 1)
                << display.width << ", step " << step + 1 << " at " << moment << ": " << letter;
          }
        }
        watcher.wait(50);
      }
      watcher.settle();
    }
  }
}

// Laid straight, the freed RNA turns over about its backbone to lie bases down: one strand shows at every
// moment, never the nucleotides and the laid-out strand at once, and its backbone stays where it lay.
TEST_F(TranscriptionStep, TheFreedRnaTurnsOverAboutItsOneBackbone) {
  enter(11);
  // Until then it is laid straight and grows.
  learner.wait(5250);
  const auto backboneOf = [](const Sight& sight, double height, double belowMiddle) {
    return sight.box.center().y + belowMiddle * sight.box.height() / height;
  };
  std::optional<double> lay;
  bool turned = false;
  for (int moment = 5250; moment <= 5950; moment += 10) {
    std::vector<double> backbones;
    for (const char letter : {'A', 'C', 'G', 'U'}) {
      for (const Sight& stick : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png"))
        backbones.push_back(backboneOf(stick, 38, 10));
    }
    const std::vector<Sight> laidOut = learner.sightsOf("img/mRNANew.png");
    EXPECT_TRUE(backbones.empty() || laidOut.empty()) << "both at " << moment;
    if (!laidOut.empty()) {
      turned = true;
      backbones.push_back(backboneOf(laidOut.front(), 36, -10));
    }
    for (const double backbone : backbones) {
      if (!lay) lay = backbone;
      EXPECT_NEAR(backbone, *lay, 0.5) << "at " << moment;
    }
    learner.wait(10);
  }
  EXPECT_TRUE(turned);
}

// It turns over only once it is as large as it then lies for the cap and the tail, so that its letters read
// all through the turn: its bases stand as far apart as there, and no further, from the moment they begin to
// flatten until the strand lies open bases down.
TEST_F(TranscriptionStep, TheFreedRnaTurnsOverAtTheSizeAtWhichItLies) {
  constexpr Size stick{23, 38};
  constexpr Size laidOut{341, 36};
  constexpr double lyingPitch = 17;
  enter(11);
  int turning = 0;
  for (int moment = 0; moment <= 6500; moment += 10) {
    std::vector<Sight> sticks;
    for (const char letter : {'A', 'C', 'G', 'U'}) {
      for (const Sight& one : learner.sightsOf(std::string("img/nucleotideStick") + letter + ".png"))
        sticks.push_back(one);
    }
    std::ranges::sort(sticks, {}, [](const Sight& one) { return one.box.center().x; });
    // Once they lie in a row, a stick flattened below its width has begun to turn.
    const bool inARow =
        sticks.size() > 1 && std::abs(sticks.front().box.center().y - sticks.back().box.center().y) < 0.5;
    if (inARow &&
        sticks.front().box.height() / stick.height < 0.95 * sticks.front().box.width() / stick.width) {
      ++turning;
      const double pitch = sticks.at(1).box.center().x - sticks.at(0).box.center().x;
      EXPECT_NEAR(pitch, lyingPitch, 0.5) << "at " << moment;
    }
    for (const Sight& strand : learner.sightsOf("img/mRNANew.png")) {
      if (strand.box.height() / laidOut.height > 0.95 * strand.box.width() / laidOut.width) continue;
      ++turning;
      EXPECT_NEAR(strand.box.width(), laidOut.width, 1) << "at " << moment;
    }
    learner.wait(10);
  }
  EXPECT_GT(turning, 10);
}

TEST_F(TranscriptionStep, ReleasedPolymeraseLeavesTheScreen) {
  reach(11);
  EXPECT_FALSE(learner.sees(boundPolymerase));
}

// The mRNA goes out cap first and never turns round; the step ends on the cell whose free ribosome and rough
// ER its caption names, with the mRNA wholly out of the nucleus, right of the envelope, and on the screen.
TEST_F(TranscriptionStep, TheFinishedMrnaEndsInTheCytoplasmItsCaptionNames) {
  reach(15);
  move();
  ASSERT_EQ(learner.step(), 16);
  for (int moment = 0; moment < 3000; moment += 100) {
    for (const Sight& mrna : learner.sightsOf("img/mRNAExported.png"))
      EXPECT_GT(mrna.box.width(), mrna.box.height()) << "at " << moment;
    learner.wait(100);
  }
  learner.settle();
  for (const char* picture :
       {"img/backgroundCell.png", "img/freeRibosomeName.png", "img/roughERName.png", "img/mRNAExported.png"})
    EXPECT_EQ(learner.opacityOf(picture), 1) << picture;
  ASSERT_TRUE(learner.sees("img/mRNAExported.png"));
  const Box mrna = learner.sightsOf("img/mRNAExported.png").front().box;
  EXPECT_GT(mrna.left, learner.screen().centerX - 40);
  EXPECT_LE(mrna.right, learner.screen().right);
  EXPECT_FALSE(learner.sees(spliceosome));
}

/// Where a point of a picture, in its units from its centre, lies on the screen in the mark that shows it.
Point onScreen(const Mark& mark, Size size, Point at) {
  const Point share{at.x / size.width + 0.5, at.y / size.height + 0.5};
  const Box& box = mark.box;
  const Box& crop = mark.crop;
  return mark.transform(Point{box.left + (share.x - crop.left) / crop.width() * box.width(),
                              box.top + (share.y - crop.top) / crop.height() * box.height()});
}

double distanceToSegment(Point at, Point from, Point to) {
  const Point way = to - from;
  const double length = way.x * way.x + way.y * way.y;
  const Point off = at - from;
  const double share = std::clamp((off.x * way.x + off.y * way.y) / length, 0.0, 1.0);
  return distance(at, from + way * share);
}

/// Where each base of `picture` is drawn in it, from its centre, and how wide it is.
struct NotedBase {
  Point at;
  double width;
};
std::vector<NotedBase> basesOf(const std::string& picture) {
  std::ifstream bases(std::filesystem::path(RELEASE_FOLDER) / "bases.txt");
  std::vector<NotedBase> found;
  for (std::string line; std::getline(bases, line);) {
    std::istringstream fields(line);
    std::string name;
    double width = 0;
    double height = 0;
    char letter = ' ';
    NotedBase base{};
    Point tip;
    fields >> name >> width >> height >> letter >> base.at.x >> base.at.y >> tip.x >> tip.y >> base.width;
    if (name == picture) found.push_back(base);
  }
  return found;
}

/// A strip of letters, its picture and the name under which its bases are noted.
struct LetterStrip {
  const char* picture;
  const char* noted;
  Size size;
};

/// Expects each letter of `strip` that shows, even in part, to show whole.
void expectOnlyWholeLetters(Learner& learner, const LetterStrip& strip, const std::string& when) {
  const std::vector<NotedBase> bases = basesOf(strip.noted);
  const Box screen{learner.screen().left, learner.screen().top, learner.screen().right,
                   learner.screen().bottom};
  for (const Mark& mark : learner.frame().marks) {
    if (mark.content != strip.picture) continue;
    for (const NotedBase& base : bases) {
      const double share = base.at.x / strip.size.width + 0.5;
      const Point left = onScreen(mark, strip.size, base.at - Point{base.width / 2, 0});
      const Point right = onScreen(mark, strip.size, base.at + Point{base.width / 2, 0});
      // Masked out, or wholly past an edge, it is not seen.
      const bool shows = share > mark.crop.left && share < mark.crop.right;
      if (!shows || right.x <= screen.left || left.x >= screen.right) continue;
      EXPECT_GE(left.x, screen.left - 0.01) << when << ", " << strip.noted << " at " << base.at.x;
      EXPECT_LE(right.x, screen.right + 0.01) << when << ", " << strip.noted << " at " << base.at.x;
    }
  }
}

// The row of letters ends at the screen's edges on whole letters, on every display, as she drags the
// polymerase up to it and where the view has drawn back over the gene: none is cut by an edge.
TEST(TranscriptionExercise, TheRowShowsOnlyWholeLettersAtTheScreensEdges) {
  const LetterStrip strips[] = {{"img/AGCT.png", "AGCT", {570, 34}},
                                {"img/additionalCGAT.png", "additionalCGAT", {340, 11}}};
  for (const LetterStrip& strip : strips)
    ASSERT_THAT(basesOf(strip.noted), testing::Not(IsEmpty())) << strip.noted;
  for (const Size display : displays::all) {
    Learner learner(display);
    openExercise(learner, transcription);
    for (const int step : {4, 8, 10}) {
      doExerciseUpTo(learner, transcription, step);
      learner.settle();
      for (const LetterStrip& strip : strips)
        expectOnlyWholeLetters(learner, strip,
                               std::to_string(display.width) + ", step " + std::to_string(step));
    }
  }
}

// The gene's name shows whole, clear of the polymerase that reads the gene and of the caption's bar, from
// when the view draws back until the polymerase lets go, as it passes over the letters that the name spans
// too.
TEST(TranscriptionExercise, ThePolymeraseNeverCoversTheGenesName) {
  constexpr double captionBarHeight = 74;
  for (const Size display : displays::all) {
    Learner learner(display);
    openExercise(learner, transcription);
    doExerciseUpTo(learner, transcription, 8);
    int frames = 0;
    learner.onFrame = [&] {
      const std::vector<Sight> name = learner.sightsOf("img/geneNameWide.png");
      const std::vector<Sight> polymerase = learner.sightsOf(boundPolymerase);
      if (name.empty() || polymerase.empty() || polymerase.front().opacity == 0) return;
      ++frames;
      EXPECT_TRUE(name.front().box.intersection(polymerase.front().box).isEmpty()) << display.width;
      EXPECT_GE(name.front().box.left, learner.screen().left) << display.width;
      EXPECT_LE(name.front().box.right, learner.screen().right) << display.width;
      EXPECT_LE(name.front().box.bottom, learner.screen().bottom - captionBarHeight) << display.width;
    };
    doExerciseUpTo(learner, transcription, 11);
    learner.onFrame = {};
    EXPECT_GT(frames, 10) << display.width;
  }
}

// The cell's free ribosomes are dots. Where the mRNA comes to rest, none lies under its backbone or its bases
// as if threaded on it. The one that the caption names, where translation will begin, is drawn as ribosomes
// are close up, its two subunits apart, clear of the cap, just beyond it, and clear of the strand.
TEST_F(TranscriptionStep, TheMrnaAtRestIsThreadedOnNoRibosomeAndOneWaitsByItsCap) {
  std::ifstream drawing(std::filesystem::path(RELEASE_FOLDER) / "svg" / "backgroundCell.svg");
  std::ifstream bases(std::filesystem::path(RELEASE_FOLDER) / "bases.txt");
  ASSERT_TRUE(drawing && bases) << "scripts/build has not drawn the cell";
  const std::string svg{std::istreambuf_iterator<char>(drawing), {}};
  const std::regex dotPath{R"(<path d="M(-?[0-9.]+) (-?[0-9.]+) A1\.19 1\.19[^"]*" fill="#27406b")"};
  std::vector<Point> dots;
  for (auto each = std::sregex_iterator(svg.begin(), svg.end(), dotPath); each != std::sregex_iterator();
       ++each)
    dots.push_back({std::stod((*each)[1]) + 1.19, std::stod((*each)[2])});
  ASSERT_THAT(dots, testing::SizeIs(testing::Gt(100)));
  struct Base {
    Point root, tip;
  };
  std::vector<Base> strand;
  for (std::string line; std::getline(bases, line);) {
    std::istringstream fields(line);
    std::string name;
    char letter = ' ';
    Base base;
    fields >> name;
    if (name != "mRNAExported") continue;
    double width = 0;
    double height = 0;
    fields >> width >> height >> letter >> base.root.x >> base.root.y >> base.tip.x >> base.tip.y;
    strand.push_back(base);
  }
  ASSERT_THAT(strand, SizeIs(testing::Gt(10)));

  reach(15);
  move();
  learner.settle();
  const auto markOf = [this](const std::string& picture) {
    const auto& marks = learner.frame().marks;
    const auto found = std::ranges::find(marks, picture, &Mark::content);
    return found == marks.end() ? std::optional<Mark>() : *found;
  };
  const std::optional<Mark> cell = markOf("img/backgroundCell.png");
  const std::optional<Mark> mrna = markOf("img/mRNAExported.png");
  ASSERT_TRUE(cell && mrna);
  std::vector<Base> seen;
  seen.reserve(strand.size());
  for (const Base& base : strand)
    seen.push_back({onScreen(*mrna, {126, 184}, base.root), onScreen(*mrna, {126, 184}, base.tip)});
  const auto expectClearOfTheStrand = [&seen](Point at, const char* what) {
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_GT(distanceToSegment(at, seen[i].root, seen[i].tip), 2.5)
          << what << " on a base at " << at.x << ", " << at.y;
      if (i > 0) {
        EXPECT_GT(distanceToSegment(at, seen[i - 1].root, seen[i].root), 2.5)
            << what << " on the backbone at " << at.x << ", " << at.y;
      }
    }
  };
  for (const Point dot : dots) expectClearOfTheStrand(onScreen(*cell, {570, 360}, dot), "a dot");

  // The named ribosome's subunits are drawn in the cell's units, moved to the middle of the name's picture.
  std::ifstream named(std::filesystem::path(RELEASE_FOLDER) / "svg" / "freeRibosomeName.svg");
  const std::string nameSvg{std::istreambuf_iterator<char>(named), {}};
  std::smatch moved;
  ASSERT_TRUE(
      std::regex_search(nameSvg, moved, std::regex{R"(matrix\(1\.0+ 0\.0+ 0\.0+ 1\.0+ (\S+) (\S+)\))"}));
  const Point shift{std::stod(moved[1]), std::stod(moved[2])};
  const std::regex subunit{R"re(<path d="([^"]*)" fill="url\(#d\d+\)")re"};
  const std::regex corner{R"((-?[0-9.]+) (-?[0-9.]+))"};
  const std::optional<Mark> name = markOf("img/freeRibosomeName.png");
  ASSERT_TRUE(name);
  int subunits = 0;
  Box drawn{1e9, 1e9, -1e9, -1e9};
  const Point fivePrime = seen.front().root;
  double nearestToTheFivePrimeEnd = 1e9;
  for (auto each = std::sregex_iterator(nameSvg.begin(), nameSvg.end(), subunit);
       each != std::sregex_iterator(); ++each) {
    ++subunits;
    const std::string outline = (*each)[1];
    for (auto point = std::sregex_iterator(outline.begin(), outline.end(), corner);
         point != std::sregex_iterator(); ++point) {
      const Point at =
          onScreen(*name, {110, 76}, Point{std::stod((*point)[1]), std::stod((*point)[2])} + shift);
      expectClearOfTheStrand(at, "the named ribosome");
      drawn = {std::min(drawn.left, at.x), std::min(drawn.top, at.y), std::max(drawn.right, at.x),
               std::max(drawn.bottom, at.y)};
      // Beyond the 5' end's base, on the side away from the rest, where the cap lies.
      EXPECT_GT((at - fivePrime).x * (fivePrime - seen.back().root).x, 0) << at.x << ", " << at.y;
      nearestToTheFivePrimeEnd = std::min(nearestToTheFivePrimeEnd, distance(at, fivePrime));
    }
  }
  EXPECT_EQ(subunits, 2);
  // The cap, about 18 across, lies between them; the ribosome is drawn twice as wide, and whole on the
  // screen.
  EXPECT_GT(nearestToTheFivePrimeEnd, 18);
  EXPECT_LT(nearestToTheFivePrimeEnd, 30);
  EXPECT_GE(drawn.width(), 36);
  EXPECT_LE(drawn.right, learner.screen().right);
}

// The menu button over the top left corner of the screen lies on the cytoplasm of the cell that the mRNA
// leaves, clear of the nucleus's envelope, on every display.
TEST(TranscriptionExercise, TheMenuButtonLiesClearOfTheNucleus) {
  std::ifstream drawing(std::filesystem::path(RELEASE_FOLDER) / "svg" / "backgroundCell.svg");
  ASSERT_TRUE(drawing) << "scripts/build has not drawn the cell";
  const std::string svg{std::istreambuf_iterator<char>(drawing), {}};
  // The envelope's outermost stroke, and the points that it runs through.
  const std::regex envelope{R"re(<path d="([^"]*)"[^>]*stroke-width="9\.50")re"};
  const std::regex point{R"((-?[0-9.]+) (-?[0-9.]+))"};
  std::vector<Point> rim;
  for (auto each = std::sregex_iterator(svg.begin(), svg.end(), envelope); each != std::sregex_iterator();
       ++each) {
    const std::string course = (*each)[1];
    for (auto at = std::sregex_iterator(course.begin(), course.end(), point); at != std::sregex_iterator();
         ++at)
      rim.push_back({std::stod((*at)[1]), std::stod((*at)[2])});
  }
  ASSERT_THAT(rim, SizeIs(testing::Gt(50)));
  for (const Size display : displays::all) {
    Learner learner(display);
    openExercise(learner, transcription);
    doExerciseUpTo(learner, transcription, 16);
    learner.settle();
    const auto& marks = learner.frame().marks;
    const auto cell = std::ranges::find(marks, std::string("img/backgroundCell.png"), &Mark::content);
    ASSERT_NE(cell, marks.end());
    const Box button = learner.sightsOf("img/mainMenuButton.png").at(0).box;
    const Box clear{button.left - 5, button.top - 5, button.right + 5, button.bottom + 5};
    for (const Point at : rim) {
      const Point seen = onScreen(*cell, {570, 360}, at);
      EXPECT_FALSE(clear.contains(seen)) << display.width << ": " << seen.x << ", " << seen.y;
    }
  }
}

// The name of the nuclear pore points into its opening, in line with the mRNA that is to pass through it, and
// not at a rim of the envelope beside it.
TEST_F(TranscriptionStep, ThePoresNamePointsIntoTheOpeningThatTheMrnaPassesThrough) {
  std::ifstream drawing(std::filesystem::path(RELEASE_FOLDER) / "svg" / "poreRimName.svg");
  ASSERT_TRUE(drawing) << "scripts/build has not drawn the name";
  const std::string svg{std::istreambuf_iterator<char>(drawing), {}};
  std::smatch dot;
  ASSERT_TRUE(std::regex_search(svg, dot, std::regex{R"(M(-?[0-9.]+) (-?[0-9.]+) A1\.80 1\.80)"}));
  // Drawn in the cell's own units, as the name's picture lies over it.
  const Point inCell{std::stod(dot[1]) + 1.8, std::stod(dot[2])};

  reach(15);
  learner.settle();
  const auto& marks = learner.frame().marks;
  const auto cell = std::ranges::find(marks, std::string("img/backgroundCell.png"), &Mark::content);
  const auto mrna = std::ranges::find(marks, std::string("img/mRNAExported.png"), &Mark::content);
  ASSERT_TRUE(cell != marks.end() && mrna != marks.end());
  const Point pointedAt = onScreen(*cell, {570, 360}, inCell);
  const Point strand = onScreen(*mrna, {126, 184}, {});
  EXPECT_NEAR(pointedAt.y, strand.y, 2);
  EXPECT_GT(pointedAt.x, strand.x);
}

// Insulin's translation begins on a free ribosome, which then moves onto the rough ER: the cell that the
// mRNA goes out into names both, and calls no ribosome just a ribosome.
TEST_F(TranscriptionStep, TheCellNamesTheFreeRibosomeAndTheRoughErWhereTranslationGoesOn) {
  reach(15);
  learner.settle();
  EXPECT_TRUE(learner.sees("img/freeRibosomeName.png"));
  EXPECT_TRUE(learner.sees("img/roughERName.png"));
  EXPECT_FALSE(learner.sees("img/ribosomeName.png"));
}

// As the last intron goes, the exons close up, and the mRNA, capped, spliced and tailed, holds in view a
// moment before the cell comes in; the drag is still armed when the cell is whole, as before.
TEST_F(TranscriptionStep, TheJoinedMrnaHoldsInViewBeforeTheCellComes) {
  enter(15);
  const char* exons[] = {"img/exon1.png", "img/exon2.png", "img/exon3.png", "img/exon4.png"};
  int elapsed = 0;
  for (const int moment : {1100, 2240}) {
    learner.wait(moment - std::exchange(elapsed, moment));
    const std::string when = "at " + std::to_string(moment);
    EXPECT_FALSE(learner.sees("img/backgroundCell.png")) << when;
    for (const char* piece : {"img/cap.png", "img/tailInRow.png", "img/exon1.png", "img/exon4.png"})
      EXPECT_EQ(learner.opacityOf(piece), 1) << when << ": " << piece;
    for (std::size_t i = 1; i < std::size(exons); ++i) {
      const Box left = learner.sightsOf(exons[i - 1]).at(0).box;
      const Box right = learner.sightsOf(exons[i]).at(0).box;
      EXPECT_NEAR(left.right, right.left, 0.5) << when << ": " << exons[i];
    }
  }
  learner.settle();
  EXPECT_EQ(learner.opacityOf("img/backgroundCell.png"), 1);
}

// The spliceosome, its arch centred on an intron, cuts the intron out at its two ends, where it meets the
// exons: a pair of scissors stands over each border, none over the intron's middle.
TEST(SpliceosomePicture, ItsScissorsStandAtTheIntronsTwoEnds) {
  std::ifstream drawing(std::filesystem::path(RELEASE_FOLDER) / "svg" / "spliceosome.svg");
  ASSERT_TRUE(drawing) << "scripts/build has not drawn the spliceosome";
  const std::string svg{std::istreambuf_iterator<char>(drawing), {}};
  // Each pair's pivot is a small navy dot.
  const std::regex pivot{R"(A1\.10 1\.10 [^A]*A1\.10 1\.10 0\.0 0 1 (-?[0-9.]+) -?[0-9.]+ Z)"};
  std::vector<double> across;
  for (auto each = std::sregex_iterator(svg.begin(), svg.end(), pivot); each != std::sregex_iterator();
       ++each)
    across.push_back(std::stod((*each)[1]) + 1.1);
  std::ranges::sort(across);
  constexpr double border = SplicingRow::intronWidth / 2;
  ASSERT_THAT(across, SizeIs(2));
  EXPECT_NEAR(across[0], -border, 1);
  EXPECT_NEAR(across[1], border, 1);
}

// The spliceosome cuts an intron out and joins the exons beside it: while the strand lies in two pieces it
// is still on them, and it lets go only once they are joined.
TEST_F(TranscriptionStep, TheSpliceosomeHoldsTheStrandUntilItsExonsAreJoined) {
  // The exons are in view until the cell has come in, at the end of the last step.
  for (const auto& [step, left, right, until] : {std::tuple{13, "img/exon1.png", "img/exon2.png", 4000},
                                                 std::tuple{14, "img/exon2.png", "img/exon3.png", 4000},
                                                 std::tuple{15, "img/exon3.png", "img/exon4.png", 2950}}) {
    enter(step);
    bool wereApart = false;
    for (int elapsed = 0; elapsed < until; elapsed += 50) {
      const Box before = learner.sightsOf(left).at(0).box;
      const Box after = learner.sightsOf(right).at(0).box;
      // Whatever of the intron still lies between them is fading away.
      bool intronWhole = false;
      for (const Sight& intron : learner.sightsOf("img/intron.png")) {
        const double middle = intron.box.center().x;
        if (middle > before.right && middle < after.left && intron.opacity == 1) intronWhole = true;
      }
      if (after.left - before.right > 1 && !intronWhole) {
        wereApart = true;
        const Box holder = learner.sightsOf(spliceosome).at(0).box;
        EXPECT_GT(holder.bottom, before.top) << "step " << step << " at " << elapsed;
      }
      learner.wait(50);
    }
    EXPECT_TRUE(wereApart) << "step " << step;
    learner.settle();
  }
}

TEST_F(TranscriptionStep, HastySplicingLeavesNoStrayFrame) {
  enter(13);
  learner.wait(1500);
  move();
  ASSERT_EQ(learner.step(), 14);
  learner.wait(3300);
  EXPECT_THAT(frames(), IsEmpty());

  // She drops the spliceosome on the last intron before the step has unlocked.
  learner.carry(learner.target(spliceosome), {388, 150});
  ASSERT_EQ(learner.step(), 15);
  SignalLog log(learner);
  learner.settle();
  EXPECT_EQ(log.take(), "@3000 UNLOCKPREV");
  EXPECT_THAT(frames(), IsEmpty());
}

}  // namespace
}  // namespace corvalis
