// The DNA replication lesson, as a learner pages through it.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "biology/CloseUp.h"
#include "biology/Origins.h"
#include "content/ActivityChecks.h"
#include "content/BasePairingPanel.h"
#include "content/Colors.h"
#include "learner/PanelMoves.h"
#include "replication/ForkPlaces.h"
#include "replication/OkazakiFragments.h"
#include "replication/PolymeraseInCloseUp.h"

namespace corvalis {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ReplicationLessonSteps : public testing::Test {
protected:
  ReplicationLessonSteps() {
    learner.frameLength = 100;
    openLesson(learner, replication);
  }

  void begin(int step) {
    watchLessonUpTo(learner, step - 1);
    tapNext(learner);
  }

  Learner learner;
};

TEST(ReplicationLesson, StepsUnlockOnTime) {
  // clang-format off
  expectLessonSignals(replication, {
      openingOf(6750),  lockedFor(3000),  lockedFor(3000),  lockedFor(3500), lockedFor(3000),   // to 5
      lockedFor(8500),  lockedFor(9000),  lockedFor(3000),  lockedFor(4000), lockedFor(5000),   // to 10
      lockedFor(1500),  lockedFor(4000),  lockedFor(10000), lockedFor(5000), lockedFor(3600),   // to 15
      "",               lockedFor(5500),  lockedFor(15200), "",              "",                // to 20
      lockedFor(2000),  lockedFor(4000),  lockedFor(2500),  lockedFor(7001), lockedFor(6500),   // to 25
      lockedFor(2001),  lockedFor(5001),  lockedFor(6003),  lockedFor(5001), lockedFor(18000),  // to 30
      lockedFor(3000),  lockedFor(10000), "HIDEENDBUTTON",  "SHOWENDBUTTON", "LEARNFINISH"});
  // clang-format on
}

TEST(ReplicationLesson, PlaysThroughOnEveryDisplay) {
  for (const Size display : displays::all) expectLessonPlaysThrough(replication, display);
}

TEST(ReplicationLesson, GoesBackFromEveryStep) {
  for (const Size display : displays::all)
    expectLessonGoesBack(replication, display, {{29, {"img/polymeraseINew.png"}}});
}

TEST_F(ReplicationLessonSteps, NamesTheStagesOfMitosisOneAtATimeAndInTurn) {
  const std::vector<std::string> stages{"Interphase", "Prophase",  "Metaphase",
                                        "Anaphase",   "Telophase", "DaughterCells"};
  std::vector<std::string> named;
  do {
    learner.wait(25);
    std::vector<std::string> showing;
    for (const std::string& stage : stages) {
      if (learner.opacityOf("img/stage" + stage + ".png") > 0) showing.push_back(stage);
    }
    ASSERT_LE(showing.size(), 1U) << showing.front() << " and " << showing.back();
    if (!showing.empty() && (named.empty() || named.back() != showing.front()))
      named.push_back(showing.front());
  } while (!canGoOn(learner));
  EXPECT_EQ(named, stages);
}

// A stage is named only over its own picture: the names and the pictures never cross-fade together.
// The cell divides where its left daughter will lie, and the two daughters end in the middle of any screen.
TEST(ReplicationLesson, TheTwoDaughterCellsEndInTheMiddle) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Learner learner{display};
    openLesson(learner, replication);
    watchLessonUpTo(learner, 1);
    EXPECT_NEAR(learner.placeOf("img/AllCell_7.png").x, learner.screen().center().x, 1);
  }
}

// At every moment of the division the cell bears one name, that of the stage whose picture shows most.
TEST_F(ReplicationLessonSteps, TheCellAlwaysBearsTheNameOfWhatItShowsMost) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> stages{
      {"Interphase", {"img/chromosomes_1.png"}},
      {"Prophase", {"img/chromosomes_2.png"}},
      {"Metaphase", {"img/chromosomes_3.png"}},
      {"Anaphase", {"img/chromosomes_4.png", "img/chromosomes_5.png"}},
      {"Telophase", {"img/AllCell_6.png"}},
      {"DaughterCells", {"img/AllCell_7.png"}}};
  const auto shown = [this](const std::vector<std::string>& pictures) {
    double most = 0;
    for (const std::string& picture : pictures) most = std::max(most, learner.opacityOf(picture));
    return most;
  };
  do {
    learner.wait(25);
    std::vector<std::string> named;
    for (const auto& [stage, own] : stages)
      if (learner.opacityOf("img/stage" + stage + ".png") > 0) named.push_back(stage);
    ASSERT_EQ(named.size(), 1U) << "at " << learner.now();
    double ownShows = 0;
    double othersShow = 0;
    for (const auto& [stage, own] : stages) {
      double& most = stage == named.front() ? ownShows : othersShow;
      most = std::max(most, shown(own));
    }
    EXPECT_GE(ownShows, othersShow) << named.front() << " at " << learner.now();
  } while (!canGoOn(learner));
}

// The lens comes whole, never cut by the edge of a wipe.
TEST_F(ReplicationLessonSteps, TheLensComesInWhole) {
  begin(2);
  std::vector<Box> seen;
  while (!canGoOn(learner)) {
    learner.wait(50);
    for (const Sight& lens : learner.sightsOf("img/zoom.png"))
      if (lens.opacity > 0) seen.push_back(lens.box);
  }
  ASSERT_FALSE(seen.empty());
  for (const Box& each : seen) EXPECT_EQ(each, seen.back());
}

// Where the caption speaks of the time between divisions, the cell has a nucleus and no spindle, and the lens
// shows no condensed chromosome.
TEST_F(ReplicationLessonSteps, BetweenDivisionsTheCellShowsItsNucleus) {
  begin(3);
  watchStep(learner);
  EXPECT_TRUE(learner.sees("img/cellInterphase.png"));
  EXPECT_FALSE(learner.sees("img/cellMitosis.png"));
  EXPECT_FALSE(learner.sees("img/chromosomeIncreased.png"));
}

// Helicase is loaded onto the DNA at the origin: it never travels along the helix that is still closed.
TEST_F(ReplicationLessonSteps, HelicaseComesOntoTheDnaAtTheOrigin) {
  begin(12);
  const ForkPlaces places(learner.screen());
  while (!canGoOn(learner)) {
    learner.wait(100);
    if (learner.opacityOf("img/helicase.png") < 0.05) continue;
    EXPECT_EQ(learner.placeOf("img/helicase.png").x, places.origin.x) << learner.now() << " ms into the step";
  }
  EXPECT_EQ(learner.placeOf("img/helicase.png"), places.origin);
}

TEST_F(ReplicationLessonSteps, HydrogenBondsBreakFromTheRight) {
  begin(13);
  learner.wait(4000);
  for (const int bondsLeft : {15, 13, 11, 8, 5, 3}) {
    const std::vector<Sight> bonds = learner.sightsOf("img/binding.png");
    ASSERT_THAT(bonds, SizeIs(bondsLeft));
    EXPECT_EQ(bonds.front().box.center(), (Point{101, 137}));
    learner.wait(1000);
  }
  EXPECT_FALSE(learner.sees("img/binding.png"));
  // Their name, which pointed at them, now says that they are broken.
  EXPECT_FALSE(learner.sees("img/labelHydrogen.png"));
  EXPECT_EQ(learner.opacityOf("img/labelHydrogenBroken.png"), 1);
}

// The origin's mark, wider than the helicase that the close-up enlarges, is gone once the close-up has
// opened over it: none of it shows past the card's edge.
TEST(ReplicationLesson, TheOriginsMarkShowsNowhereBesideTheCloseUp) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Learner learner(display);
    learner.frameLength = 100;
    openLesson(learner, replication);
    watchLessonUpTo(learner, 12);
    tapNext(learner);
    const std::int64_t start = learner.now();
    while (!canGoOn(learner)) {
      learner.wait(100);
      if (learner.now() - start < 3000) continue;
      for (const Mark& mark : learner.frame().marks) {
        const bool origin = mark.kind == Mark::Kind::Ellipse && mark.color.red == amber.red &&
                            mark.color.green == amber.green && mark.color.blue == amber.blue;
        EXPECT_FALSE(origin && mark.color.alpha > 0) << learner.now() - start << " ms into the step";
      }
    }
  }
}

// In the close-up, helicase stands where the pairs come apart: it passes over each pair as its bonds go,
// from the right, and waits beside the next; no bonds are gone where it has not yet passed, the left-hand
// pair's either, past which it goes on out of the close-up.
TEST_F(ReplicationLessonSteps, HelicaseStandsWhereThePairsComeApart) {
  begin(13);
  const auto closeUpHelicase = [this]() -> std::optional<Box> {
    for (const Sight& each : learner.sightsOf("img/helicase.png")) {
      if (each.box.width() < 48 && each.opacity > 0.1) return each.box;
    }
    return std::nullopt;
  };
  learner.wait(3000);
  double last = learner.screen().right;
  int breaking = 0;  ///< Moments at which a pair's bonds were going.
  while (!canGoOn(learner)) {
    learner.wait(100);
    const std::optional<Box> helicase = closeUpHelicase();
    if (!helicase && !learner.sees("img/binding.png")) continue;
    ASSERT_TRUE(helicase) << learner.now() << " ms into the step";
    EXPECT_LE(helicase->center().x, last);
    last = helicase->center().x;
    for (const Sight& bond : learner.sightsOf("img/binding.png")) {
      if (bond.opacity < 0.25) {
        EXPECT_GT(bond.box.center().x, helicase->center().x) << "gone before it passed";
      }
      if (bond.opacity > 0.9) {
        EXPECT_LT(bond.box.right, helicase->center().x) << "an unbroken bond right of helicase";
      } else if (bond.opacity > 0.1) {
        ++breaking;
        EXPECT_LT(std::abs(bond.box.center().x - helicase->center().x), 36)
            << "a bond going away from helicase";
      }
    }
  }
  EXPECT_GT(breaking, 20);
}

// As the close-up opens out of the origin, the helicase there gives way to the close-up's: one of them shows
// in any frame, never both, and the close-up's stands in it larger than a base: wider than two thirds of the
// way from one pair to the next, where a base takes a little over a third.
TEST_F(ReplicationLessonSteps, OneHelicaseShowsAsTheCloseUpOpens) {
  begin(13);
  bool closeUpsShown = false;
  while (!canGoOn(learner)) {
    learner.wait(100);
    int shown = 0;
    for (const Sight& each : learner.sightsOf("img/helicase.png")) {
      if (each.opacity == 0) continue;
      ++shown;
      if (each.box.width() < 48 && learner.opacityOf("img/zoomedDNA.png") == 1) {
        closeUpsShown = true;
        EXPECT_GE(each.box.width(), 2 * (closeUp::zoomedPairs.at(1) - closeUp::zoomedPairs.at(0)) / 3);
      }
    }
    EXPECT_LE(shown, 1) << learner.now() << " ms into the step";
  }
  EXPECT_TRUE(closeUpsShown);
}

// The name of the hydrogen bonds points at the left-hand pair, the last to part: it calls them broken only
// once that pair's bonds are more than half gone, never while they stand.
TEST_F(ReplicationLessonSteps, TheBondsAreCalledBrokenOnlyWhereTheyAreGone) {
  begin(13);
  int calledBroken = 0;
  while (!canGoOn(learner)) {
    learner.wait(100);
    const std::vector<Sight> bonds = learner.sightsOf("img/binding.png");
    double pointedAt = 0;  ///< The opacity of the bonds of the left-hand pair.
    for (const Sight& bond : bonds) {
      if (bond.box.center().x < bonds.front().box.center().x + 15)
        pointedAt = std::max(pointedAt, bond.opacity);
    }
    if (learner.opacityOf("img/labelHydrogenBroken.png") == 0) continue;
    ++calledBroken;
    EXPECT_LE(pointedAt, 0.5) << learner.now() << " ms into the step";
  }
  EXPECT_GT(calledBroken, 0);
  EXPECT_EQ(learner.opacityOf("img/labelHydrogenBroken.png"), 1);
}

// The close-up is a window on a helix that runs on past both its sides: it marks no ends there, neither 5'
// nor 3' nor the free OH of a last sugar.
TEST(ReplicationLesson, TheCloseUpOfTheOriginMarksNoEnds) {
  std::ifstream file(std::filesystem::path(RELEASE_FOLDER) / "svg" / "zoomedDNA.svg");
  ASSERT_TRUE(file) << "scripts/build has not drawn the close-up";
  const std::string drawing{std::istreambuf_iterator<char>(file), {}};
  const std::regex text{"<text[^>]*>([^<]*)</text>"};
  std::vector<std::string> words;
  for (auto each = std::sregex_iterator(drawing.begin(), drawing.end(), text); each != std::sregex_iterator();
       ++each)
    words.push_back((*each)[1]);
  EXPECT_THAT(words, SizeIs(24));  // a P and a base in each nucleotide
  for (const std::string& word : words) EXPECT_THAT(word, testing::MatchesRegex("[PACGT]")) << word;
}

/// Where in the frame, from the bottom up, the topmost mark of `picture` is drawn; -1 if it is not.
int layerOf(Learner& learner, const std::string& picture) {
  const std::vector<Mark>& marks = learner.frame().marks;
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
    if (mark->content == picture) return static_cast<int>(marks.rend() - mark) - 1;
  }
  return -1;
}

// The close-up shrinks away into the origin before the forks show, so that no fork is seen through it: in
// every frame one helicase stands on the closed DNA at the origin, or each fork has its own, at one strength.
TEST_F(ReplicationLessonSteps, EachForkHasItsHelicaseInEveryFrame) {
  const auto originsHelicase = [this] {
    double opacity = 0;
    for (const Sight& each : learner.sightsOf("img/helicase.png"))
      if (each.box.width() > 48) opacity = std::max(opacity, each.opacity);
    return opacity;
  };
  begin(14);
  for (int time = 0; time < 5000; time += 100, learner.wait(100)) {
    SCOPED_TRACE(std::to_string(time) + " ms into the step");
    // Each fork, until it has left the screen.
    const double ours = learner.opacityOf("img/helicaseDNA.png");
    const double other = learner.opacityOf("img/helicaseDNAOther.png");
    if (learner.sees("img/helicaseDNA.png") && learner.sees("img/helicaseDNAOther.png")) {
      EXPECT_EQ(ours, other);
    }
    const double fork = std::max(ours, other);
    if (fork > 0) {
      EXPECT_FALSE(learner.sees("img/zoomedDNA.png")) << "a fork under the close-up";
    }
    // Until the forks run off the screen.
    if (time < 3000) {
      EXPECT_NEAR(fork + originsHelicase(), 1, 0.01);
    }
  }
}

// The fork that we follow stays named, with its way, at the left edge in every frame while polymerase III
// lands, builds in its close-up and runs off: over the close-up's rim, and never under polymerase III's name.
// The tray of free nucleotides goes once it is empty.
TEST(ReplicationLesson, TheForkStaysNamedWhilePolymeraseIIIBuilds) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Learner learner{display};
    learner.frameLength = 100;
    openLesson(learner, replication);
    watchLessonUpTo(learner, 16);
    for (int step = 17; step <= 22; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      tapNext(learner);
      bool trayShown = false;
      do {
        learner.wait(100);
        ASSERT_EQ(learner.opacityOf("img/labelreplicationFork.png"), 1) << learner.now() << " ms into it";
        const Box mark = learner.sightsOf("img/labelreplicationFork.png").back().box;
        EXPECT_LT(mark.left - learner.screen().left, 5);
        if (learner.sees("img/framePrimed.png")) {
          EXPECT_GT(layerOf(learner, "img/labelreplicationFork.png"),
                    layerOf(learner, "img/framePrimed.png"));
        }
        for (const Sight& name : learner.sightsOf("img/labelPolymerase3.png")) {
          if (name.opacity > 0) {
            EXPECT_TRUE(name.box.intersection(mark).isEmpty()) << learner.now() << " ms into it";
          }
        }
        trayShown = trayShown || learner.sees("img/trayAbove.png");
      } while (!canGoOn(learner));
      if (step == 18) {
        EXPECT_TRUE(trayShown);
        EXPECT_FALSE(learner.sees("img/trayAbove.png"));
      }
    }
  }
}

/// The lesson's nucleotides in sight, waiting, moving or in their slots.
std::vector<Box> nucleotidesInSight(Learner& learner) {
  std::vector<Box> seen;
  for (const Base base : {Base::A, Base::C, Base::G, Base::T}) {
    for (const Sight& each : learner.sightsOf(BasePairingPanel::pictureOf(base, true)))
      if (each.opacity > 0.01) seen.push_back(each.box);
  }
  return seen;
}

bool isInASlot(Learner& learner, const Box& piece) {
  for (int pair = 0; pair < closeUp::pairCount; ++pair)
    if (distance(piece.center(), slotOnScreen(learner, pair)) < 0.01) return true;
  return false;
}

/// How many of the nucleotides on their way, neither waiting in the tray nor in a slot, lie over the template
/// or over one in a slot.
int crossingsNow(Learner& learner, const Box& tray, const Box& templateStrand) {
  std::vector<Box> paired;
  std::vector<Box> moving;
  for (const Box& each : nucleotidesInSight(learner)) {
    if (isInASlot(learner, each))
      paired.push_back(each);
    else if (each.intersection(tray) != each)
      moving.push_back(each);
  }
  int crossings = 0;
  for (const Box& each : moving) {
    if (!each.intersection(templateStrand).isEmpty()) ++crossings;
    crossings += static_cast<int>(std::count_if(paired.begin(), paired.end(), [&each](const Box& still) {
      return !each.intersection(still).isEmpty();
    }));
  }
  return crossings;
}

/// Lesson step 18, once its close-up is in and before the first free nucleotide sets out.
void watchUntilTheFreeNucleotidesWait(Learner& learner) {
  learner.frameLength = 100;
  openLesson(learner, replication);
  watchLessonUpTo(learner, 17);
  tapNext(learner);
  learner.wait(2950);
}

// The free nucleotides wait apart from each other, clear of the frame and so of the template and the primer
// in it; each comes to its slot from the open side, the empty slots on the left, never over the template or
// over a nucleotide already paired.
// While they wait on their sides, each one's letter reads upright and large; it goes as its nucleotide sets
// out.
TEST(ReplicationLesson, TheWaitingNucleotidesLettersReadUpright) {
  Learner learner;
  watchUntilTheFreeNucleotidesWait(learner);
  const Box tray = learner.sightsOf("img/trayAbove.png").front().box;
  const auto uprightLetters = [&] {
    std::vector<Box> letters;
    for (const char base : {'A', 'C', 'G', 'T'}) {
      for (const Sight& letter : learner.sightsOf(std::string("img/lyingBase") + base + ".png"))
        if (letter.opacity > 0.9 && tray.contains(letter.box.center())) letters.push_back(letter.box);
    }
    return letters;
  };
  const std::vector<Box> waiting = uprightLetters();
  ASSERT_THAT(waiting, SizeIs(closeUp::pairCount));
  for (const Box& letter : waiting) EXPECT_GT(letter.width(), letter.height()) << "it lies on its side";
  watchStep(learner);
  EXPECT_THAT(uprightLetters(), IsEmpty());
}

TEST(ReplicationLesson, EachFreeNucleotideWaitsApartAndComesInFromTheOpenSide) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Learner learner{display};
    watchUntilTheFreeNucleotidesWait(learner);
    const std::vector<Box> waiting = nucleotidesInSight(learner);
    ASSERT_THAT(waiting, SizeIs(closeUp::pairCount));
    for (std::size_t i = 0; i < waiting.size(); ++i) {
      for (std::size_t j = i + 1; j < waiting.size(); ++j)
        EXPECT_TRUE(waiting[i].intersection(waiting[j]).isEmpty()) << i << " and " << j << " lie stacked";
    }
    ASSERT_TRUE(learner.sees("img/trayAbove.png"));
    const Box tray = learner.sightsOf("img/trayAbove.png").front().box;
    const Box frame = learner.sightsOf("img/framePrimed.png").front().box;
    EXPECT_TRUE(tray.intersection(frame).isEmpty()) << "the tray covers the template or the primer";
    // It stands clear of the top edge, and holds them whole, phosphates and all.
    const double unit = (slotOnScreen(learner, 1).x - slotOnScreen(learner, 0).x) / 45;
    EXPECT_GE(tray.top, learner.screen().top + 2 * unit);
    std::vector<Box> whole = waiting;
    for (const Sight& phosphates : learner.sightsOf("img/P2New.png")) whole.push_back(phosphates.box);
    for (const Box& each : whole) EXPECT_EQ(each.intersection(tray), each) << "it reaches out of the tray";
    // The template's first base begins a little right of the first slot's middle, and its bases end well
    // above the tops of the slots.
    const Point first = slotOnScreen(learner, 0);
    const Box templateStrand{first.x, frame.top, frame.right, first.y - 46.5 * unit};
    int crossings = 0;
    while (!canGoOn(learner)) {
      learner.wait(20);
      crossings += crossingsNow(learner, tray, templateStrand);
    }
    EXPECT_EQ(crossings, 0) << "frames in which a nucleotide crossed the template or a paired one";
  }
}

/// Frames in which a nucleotide on its way lay outside the close-up and its row of free nucleotides, and in
/// which one lay where the partner of a template base that it does not pair with stands once it is paired.
struct Strays {
  int outside = 0;
  int wrongPairs = 0;
};

void countStrays(Learner& learner, const Box& tray, const Box& within, Strays& strays) {
  const double unit = (slotOnScreen(learner, 1).x - slotOnScreen(learner, 0).x) / 45;
  for (const Base base : {Base::A, Base::C, Base::G, Base::T}) {
    for (const Sight& each : learner.sightsOf(BasePairingPanel::pictureOf(base, true))) {
      if (each.opacity < 0.01 || isInASlot(learner, each.box) || each.box.intersection(tray) == each.box)
        continue;
      if (each.box.intersection(within) != each.box) ++strays.outside;
      for (int pair = 0; pair < closeUp::pairCount; ++pair) {
        const Point slot = slotOnScreen(learner, pair);
        const Box letter{slot.x + 4 * unit, slot.y - 37 * unit, slot.x + 20 * unit, slot.y - 5 * unit};
        if (closeUp::partnerAt(pair) != base && !each.box.intersection(letter).isEmpty()) ++strays.wrongPairs;
      }
    }
  }
}

// On its way each free nucleotide stays inside the close-up or its row of free nucleotides, never coming in
// over the main view beside it; and it never lies where a paired nucleotide would, under a template base that
// is not its partner, where it would read as a wrong pair.
TEST(ReplicationLesson, EachFreeNucleotidePassesUnderNoBaseButItsPartner) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Learner learner{display};
    watchUntilTheFreeNucleotidesWait(learner);
    const Box tray = learner.sightsOf("img/trayAbove.png").front().box;
    const Box frame = learner.sightsOf("img/framePrimed.png").front().box;
    const Box within{frame.left, tray.top, frame.right, frame.bottom};
    Strays strays;
    while (!canGoOn(learner)) {
      learner.wait(20);
      countStrays(learner, tray, within, strays);
    }
    EXPECT_EQ(strays.outside, 0) << "frames in which a nucleotide lay outside the close-up";
    EXPECT_EQ(strays.wrongPairs, 0) << "frames in which a nucleotide lay under a base it does not pair with";
  }
}

/// The pictures of that name that lie over a slot of the base-pairing panel, or, for the link that joins
/// its nucleotide to the one on its right or to the primer, right of it; not those still waiting above.
std::vector<Sight> sightsAtSlot(Learner& learner, const std::string& picture, int pair) {
  const Point slot = slotOnScreen(learner, pair);
  const double middle = slot.x + (picture == "img/linkNew.png" ? 22.6 : 0);
  std::vector<Sight> sights = learner.sightsOf(picture);
  std::erase_if(sights, [middle, slot](const Sight& each) {
    return std::abs(each.box.center().x - middle) > 21 || std::abs(each.box.center().y - slot.y) > 100;
  });
  return sights;
}

bool isWholeAtSlot(Learner& learner, const std::string& picture, int pair, std::size_t count = 1) {
  const std::vector<Sight> sights = sightsAtSlot(learner, picture, pair);
  return std::count_if(sights.begin(), sights.end(), [](const Sight& each) { return each.opacity > 0.99; }) >=
         static_cast<std::ptrdiff_t>(count);
}

// From the primer on, each nucleotide arrives, pairs with its template base, and is joined to the strand (its
// link formed, its two extra phosphates off) before the next one arrives.
TEST_F(ReplicationLessonSteps, EachNucleotidePairsAndIsJoinedBeforeTheNextArrives) {
  struct Moments {
    int arrived = -1;
    int paired = -1;
    int joined = -1;
  };
  std::array<Moments, closeUp::pairCount> moments;
  begin(18);
  for (int now = 0; now == 0 || !canGoOn(learner); now += 20) {
    learner.wait(20);
    for (int pair = 0; pair < closeUp::pairCount; ++pair) {
      Moments& each = moments.at(static_cast<std::size_t>(pair));
      const std::string piece = BasePairingPanel::pictureOf(closeUp::partnerAt(pair), true);
      if (each.arrived < 0 && isDockedAt(learner, piece, slotOnScreen(learner, pair))) each.arrived = now;
      if (each.paired < 0 && isWholeAtSlot(learner, "img/binding.png", pair, 2)) each.paired = now;
      if (each.joined < 0 && isWholeAtSlot(learner, "img/linkNew.png", pair) &&
          sightsAtSlot(learner, "img/P2New.png", pair).empty())
        each.joined = now;
    }
  }
  for (int pair = 0; pair < closeUp::pairCount; ++pair) {
    SCOPED_TRACE("slot " + std::to_string(pair));
    const Moments& each = moments.at(static_cast<std::size_t>(pair));
    ASSERT_GE(each.arrived, 0);
    ASSERT_GE(each.joined, 0) << "never joined";
    EXPECT_GT(each.paired, each.arrived) << "paired before it arrived";
    EXPECT_GT(each.joined, each.paired) << "joined before it paired";
    if (pair + 1 < closeUp::pairCount) {
      EXPECT_GT(each.arrived, moments.at(static_cast<std::size_t>(pair + 1)).joined)
          << "it arrived before the nucleotide on its right was joined";
    }
  }
  // Each of them keeps one phosphate; the two that came off it lie below, faded.
  EXPECT_THAT(learner.sightsOf("img/P2New.png"), IsEmpty());
  const std::vector<Sight> fallen = learner.sightsOf("img/P2lyingNew.png");
  ASSERT_THAT(fallen, SizeIs(6));
  EXPECT_LT(fallen.front().opacity, 0.7);
}

/// As the nucleotide in the slot `pair` pairs, before it is joined: polymerase III stands over both it and
/// the strand's 3' end on its right, its name between their bases; the 3' mark stands against that end's
/// sugar, clear of the nucleotide that pairs.
void expectPairingInsidePolymerase(Learner& learner, int pair) {
  SCOPED_TRACE("pairing in slot " + std::to_string(pair));
  const std::vector<Sight> enzymes = learner.sightsOf("img/polymerase3Unnamed.png");
  const auto inCloseUp =
      std::ranges::max_element(enzymes, {}, [](const Sight& enzyme) { return enzyme.box.width(); });
  ASSERT_NE(inCloseUp, enzymes.end());
  const Box enzyme = inCloseUp->box;
  constexpr double pitch = 45.2;
  // The bases of a pair stand right of its slot's centre.
  constexpr double basesBesideTheSlot = 12;
  constexpr double halfABase = 7.5;
  const double pairing = slotOnScreen(learner, pair).x;
  const double end = pairing + pitch;
  for (const double bases : {pairing + basesBesideTheSlot, end + basesBesideTheSlot}) {
    EXPECT_LT(enzyme.left, bases - halfABase);
    EXPECT_GT(enzyme.right, bases + halfABase);
  }
  const Box name = learner.sightsOf("img/polymerase3Name.png").front().box;
  EXPECT_GT(name.left, pairing + basesBesideTheSlot + halfABase);
  EXPECT_LT(name.right, end + basesBesideTheSlot - halfABase);
  const std::vector<Sight> marks = learner.sightsOf("img/prime3.png");
  const auto mark = std::ranges::find_if(marks, [&](const Sight& each) {
    return std::abs(each.box.center().y - slotOnScreen(learner, pair).y) < 30;
  });
  ASSERT_NE(mark, marks.end()) << "no 3' mark by the strand";
  EXPECT_GT(mark->box.center().x, pairing + (pitch / 2)) << "the 3' mark reads as the unjoined nucleotide's";
  EXPECT_LT(mark->box.right, end);
  constexpr double halfAPiece = 20.5;
  EXPECT_GT(mark->box.left, pairing + halfAPiece) << "the 3' mark lies on the nucleotide that pairs";
}

// Polymerase III joins them: in the close-up it holds the strand's 3' end, the primer's at first, and each
// nucleotide arrives and pairs inside it, beside that end; as the link forms the enzyme steps on to it. It
// holds the last to the end of the close-up.
TEST_F(ReplicationLessonSteps, PolymeraseIIIJoinsEachNucleotideAtTheGrowingEnd) {
  begin(18);
  std::array<bool, closeUp::pairCount> arrived{};
  for (int now = 0; now == 0 || !canGoOn(learner); now += 20) {
    learner.wait(20);
    for (int pair = 0; pair < closeUp::pairCount; ++pair) {
      const std::string piece = BasePairingPanel::pictureOf(closeUp::partnerAt(pair), true);
      if (arrived.at(static_cast<std::size_t>(pair)) ||
          !isDockedAt(learner, piece, slotOnScreen(learner, pair)))
        continue;
      arrived.at(static_cast<std::size_t>(pair)) = true;
      expectPairingInsidePolymerase(learner, pair);
    }
  }
  EXPECT_THAT(arrived, testing::Each(true));
  expectPolymeraseAtTheEnd(learner, 0);
  watchLessonUpTo(learner, 21);
  expectPolymeraseAtTheEnd(learner, 0);
}

// They stay, ringed at step 19, while the links light up from the primer leftwards at step 20; at step 21 one
// is named, and the phosphates fall away.
TEST_F(ReplicationLessonSteps, TheSplitOffPhosphatesStayUntilTheBondsAreNamed) {
  begin(19);
  watchStep(learner);
  EXPECT_THAT(learner.sightsOf("img/P2lyingNew.png"), SizeIs(6));
  EXPECT_THAT(learner.sightsOf("img/pyrophosphateRing.png"), SizeIs(6));
  tapNext(learner);
  std::vector<int> lit;  ///< The slots whose links have lit up, in turn.
  for (const std::int64_t until = learner.now() + 5000; lit.size() < 6 && learner.now() < until;) {
    learner.wait(20);
    for (int pair = 0; pair < closeUp::pairCount; ++pair) {
      if (isWholeAtSlot(learner, "img/linkLit.png", pair) &&
          std::find(lit.begin(), lit.end(), pair) == lit.end())
        lit.push_back(pair);
    }
  }
  EXPECT_EQ(lit, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  watchStep(learner);
  EXPECT_FALSE(learner.sees("img/pyrophosphateRing.png"));
  EXPECT_THAT(learner.sightsOf("img/P2lyingNew.png"), SizeIs(6));
  EXPECT_FALSE(learner.sees("img/labelPhosphodiester.png"));
  tapNext(learner);
  watchStep(learner);
  EXPECT_FALSE(learner.sees("img/P2lyingNew.png"));
  // The new strand is drawn red, as around the close-up, bonds and all; only the template is drawn as a
  // parent strand.
  EXPECT_THAT(learner.sightsOf("img/linkNew.png"), SizeIs(6));
  for (const char* parents : {"img/link.png", "img/Anucleotide.png", "img/Cnucleotide.png",
                              "img/Gnucleotide.png", "img/Tnucleotide.png"})
    EXPECT_FALSE(learner.sees(parents)) << parents;
  EXPECT_EQ(learner.opacityOf("img/labelPhosphodiester.png"), 1);
}

TEST_F(ReplicationLessonSteps, TheLeadingStrandStartsFromAPrimerThatPolymeraseIReplaces) {
  begin(17);
  learner.wait(1000);
  ASSERT_TRUE(learner.sees("img/leadingPrimer.png"));
  const Box primer = learner.sightsOf("img/leadingPrimer.png").front().box;
  watchStep(learner);
  EXPECT_FALSE(learner.sightsOf("img/polymerase3.png").front().box.intersection(primer).isEmpty());
  watchLessonUpTo(learner, 27);
  EXPECT_TRUE(learner.sees("img/leadingPrimer.png"));
  // Its DNA grows leftwards, from beyond the origin: polymerase I comes to it from the right, and stands
  // over its place for a while as the primer goes, from its 5' end, on the right.
  tapNext(learner);
  std::vector<double> path;  ///< Of polymerase I, every 20 ms, while the primer goes.
  int working = 0;           ///< How long polymerase I stands over the primer's place while it goes.
  for (; learner.sees("img/leadingPrimer.png"); learner.wait(20)) {
    const Sight left = learner.sightsOf("img/leadingPrimer.png").front();
    if (left.box == primer && left.opacity == 1) continue;
    EXPECT_EQ(left.box.left, primer.left);
    path.push_back(learner.placeOf("img/polymeraseINew.png").x);
    if (learner.sightsOf("img/polymeraseINew.png").front().box.contains(primer.center())) working += 20;
  }
  ASSERT_GT(path.size(), 10U);
  EXPECT_GT(path.front(), primer.center().x + 10);
  EXPECT_TRUE(std::is_sorted(path.rbegin(), path.rend()));
  EXPECT_GE(working, 1200);
  watchStep(learner);
  EXPECT_FALSE(learner.sees("img/leadingPrimer.png"));
  // The other fork's fragment has grown on over the primer's place, up to the leading strand.
  EXPECT_TRUE(learner.sightsOf("img/otherForkFragment.png").front().box.contains(primer.center()));
}

// The enzymes by the origin never cover its name: the ligase that seals the joints there and the polymerases
// that land on the lagging primers pass under it on their way, and the polymerases come to rest clear of it.
TEST_F(ReplicationLessonSteps, TheOriginsNameStaysClearOfTheEnzymesByIt) {
  const auto clearOfTheName = [this](const char* enzyme) {
    // The name stands in the lowest 20 of the mark's height, under its line.
    const Box mark = learner.sightsOf("img/labelOrigin.png").front().box;
    const Box name{mark.left, mark.bottom - 20, mark.right, mark.bottom};
    return std::ranges::all_of(learner.sightsOf(enzyme), [&name](const Sight& each) {
      return each.opacity <= 0.05 || each.box.intersection(name).isEmpty();
    });
  };
  for (const int step : {26, 29}) {
    SCOPED_TRACE("step " + std::to_string(step));
    begin(step);
    do {
      learner.wait(100);
      for (const char* enzyme : {"img/polymerase3.png", "img/ligaseHalfSize.png"}) {
        if (layerOf(learner, enzyme) < layerOf(learner, "img/labelOrigin.png")) continue;
        EXPECT_TRUE(clearOfTheName(enzyme)) << enzyme << " " << learner.now();
      }
    } while (!canGoOn(learner));
    watchStep(learner);
    EXPECT_TRUE(clearOfTheName("img/polymerase3.png"));
  }
}

// Polymerase III lands at the primer's 3' end, its left nucleotide, from which the strand grows leftwards,
// over the template there and beside the primer, both of whose nucleotides stay in view. The primer is named
// below it, and neither name crosses the origin's line.
TEST_F(ReplicationLessonSteps, PolymeraseIIILandsBesideThePrimersThreePrimeEnd) {
  begin(17);
  watchStep(learner);
  const Box primer = learner.sightsOf("img/leadingPrimer.png").front().box;
  const Box enzyme = learner.sightsOf("img/polymerase3.png").front().box;
  const double base = primer.width() / static_cast<double>(closeUp::leadingPrimerLength);
  EXPECT_LE(enzyme.left, primer.left - base) << "it covers the template left of the primer";
  EXPECT_GE(enzyme.right, primer.left) << "it stands off the 3' end";
  EXPECT_LE(enzyme.right, primer.left + base * 0.25) << "it covers the 3' nucleotide";
  ASSERT_EQ(learner.opacityOf("img/labelLeadingPrimer.png"), 1);
  // The name's pill, under the leader that rises from it.
  const Box drawn = learner.sightsOf("img/labelLeadingPrimer.png").front().box;
  const Box name{drawn.left, drawn.center().y, drawn.right, drawn.bottom};
  EXPECT_GT(name.top, primer.bottom) << "it lies below the primer";
  EXPECT_TRUE(name.intersection(enzyme).isEmpty());
  const double originLine = learner.placeOf("img/labelOrigin.png").x;
  for (const Box& each : {name, learner.sightsOf("img/labelPolymerase3.png").front().box}) {
    EXPECT_LT(each.right, originLine);
  }
  for (const Sight& protein : learner.sightsOf("img/SSB.png"))
    EXPECT_TRUE(protein.box.intersection(enzyme).isEmpty());
}

// The primer is there, whole and steady, before polymerase III comes; the enzyme never passes over it, and
// stops at its 3' nucleotide: it starts from the primer, and did not lay it.
TEST_F(ReplicationLessonSteps, ThePrimerIsThereBeforePolymeraseIIIComesToIt) {
  begin(17);
  struct Moment {
    int at;
    double primer;
    std::optional<Box> enzyme;
  };
  std::vector<Moment> moments;
  for (int at = 0; !canGoOn(learner); at += 50, learner.wait(50)) {
    std::optional<Box> enzyme;
    if (learner.opacityOf("img/polymerase3.png") > 0)
      enzyme = learner.sightsOf("img/polymerase3.png").back().box;
    moments.push_back({at, learner.opacityOf("img/leadingPrimer.png"), enzyme});
  }
  const Box primer = learner.sightsOf("img/leadingPrimer.png").front().box;
  const double base = primer.width() / static_cast<double>(closeUp::leadingPrimerLength);
  bool primerWhole = false;
  for (const Moment& moment : moments) {
    if (primerWhole) {
      EXPECT_EQ(moment.primer, 1) << "the primer dims at " << moment.at << " ms";
    }
    if (moment.enzyme) {
      EXPECT_TRUE(primerWhole) << "polymerase III before the primer at " << moment.at << " ms";
      if (moment.enzyme->bottom > primer.top) {
        EXPECT_LE(moment.enzyme->right, primer.left + base * 0.25)
            << "over the primer at " << moment.at << " ms";
      }
    }
    primerWhole = primerWhole || moment.primer == 1;
  }
}

// Its name goes with it for as long as it shows; on the way to the fork, it goes before the fork's mark.
TEST_F(ReplicationLessonSteps, PolymeraseCarriesItsNameAndHidesTheGrowingEnd) {
  for (const int step : {17, 22}) {
    begin(step);
    learner.wait(3100);
    for (; learner.placeOf("img/polymerase3.png").x > 0 && !canGoOn(learner); learner.wait(100)) {
      const Box enzyme = learner.sightsOf("img/polymerase3.png").front().box;
      if (step == 17 || learner.sees("img/labelPolymerase3.png")) {
        EXPECT_LT(distance(learner.placeOf("img/labelPolymerase3.png"), enzyme.center() + Point{-4, -50}),
                  0.01);
      }
      if (!learner.sees("img/daughterStrand1.png")) continue;
      EXPECT_NEAR(learner.sightsOf("img/daughterStrand1.png").front().box.left, enzyme.center().x, 22);
    }
  }
}

TEST_F(ReplicationLessonSteps, EachStrandShedsItsBindingProteinsAsItIsCopied) {
  begin(17);
  for (int moment = 0; moment < 5500; moment += 100, learner.wait(100)) {
    if (!learner.sees("img/polymerase3.png")) continue;
    const Box enzyme = learner.sightsOf("img/polymerase3.png").front().box;
    for (const Sight& protein : learner.sightsOf("img/SSB.png"))
      EXPECT_TRUE(protein.box.intersection(enzyme).isEmpty()) << moment << " ms into step 17";
  }
  watchLessonUpTo(learner, 22);
  const std::vector<Sight> proteins = learner.sightsOf("img/SSB.png");
  ASSERT_THAT(proteins, SizeIs(3));
  for (const Sight& protein : proteins) EXPECT_EQ(protein.box.center().y, 208);
  watchLessonUpTo(learner, 27);
  EXPECT_FALSE(learner.sees("img/SSB.png"));
}

// Helicase comes up onto the origin from below, whole above the caption's bar on every display.
TEST(ReplicationLesson, HelicaseComesUpClearOfTheCaptionsBar) {
  for (const Size display : displays::all) {
    Learner learner(display);
    learner.frameLength = 50;
    openLesson(learner, replication);
    watchLessonUpTo(learner, 11);
    tapNext(learner);
    const double bar = learner.screen().bottom - captionBarHeight;
    while (!canGoOn(learner)) {
      learner.wait(50);
      for (const Sight& helicase : learner.sightsOf("img/helicase.png"))
        EXPECT_TRUE(helicase.opacity == 0 || helicase.box.bottom < bar)
            << display.width << " at " << learner.now() << ": " << helicase.box.bottom;
    }
  }
}

// Trying the lower template, polymerase III has no primer to bind to there: no frame shows it seated on the
// template's bases, nor over the finished leading strand; it keeps between them with a clear gap to each.
// Drawn small there, it has its name beside it, at its height and touching its side wherever it goes, also
// clear of the letters of both strands.
TEST(ReplicationLesson, PolymeraseTriesTheLowerTemplateWithoutSeatingOnIt) {
  for (const Size display : displays::all) {
    Learner learner(display);
    learner.frameLength = 100;
    openLesson(learner, replication);
    watchLessonUpTo(learner, 23);
    tapNext(learner);
    const ForkPlaces places(learner.screen());
    const double templateTips = places.primers[0].y + 9;
    const double leadingStrandBottom = places.leadingStart.y + 27.5;
    bool seen = false;
    while (!canGoOn(learner)) {
      learner.wait(50);
      for (const Sight& polymerase : learner.sightsOf("img/polymerase3.png")) {
        if (polymerase.opacity == 0) continue;
        seen = true;
        EXPECT_LT(polymerase.box.bottom, templateTips - 3) << "seated on the template at " << learner.now();
        EXPECT_GT(polymerase.box.top, leadingStrandBottom + 3)
            << "over the leading strand at " << learner.now();
        const std::vector<Sight> names = learner.sightsOf("img/labelPolymerase3Beside.png");
        ASSERT_EQ(names.size(), 1U) << "unnamed at " << learner.now();
        const Sight& name = names.front();
        EXPECT_NEAR(name.opacity, polymerase.opacity, 0.01) << learner.now();
        EXPECT_NEAR(name.box.center().y, polymerase.box.center().y, 0.5) << learner.now();
        EXPECT_LT(name.box.left, polymerase.box.right) << "its line stops short at " << learner.now();
        EXPECT_GT(name.box.left, polymerase.box.right - 4) << "its name runs over it at " << learner.now();
        EXPECT_LT(name.box.bottom, templateTips - 3) << "its name is on the template at " << learner.now();
        EXPECT_GT(name.box.top, leadingStrandBottom + 3)
            << "its name is on the leading strand at " << learner.now();
      }
    }
    EXPECT_TRUE(seen);
  }
}

// Crossed out, polymerase III is shown heading toward the fork, the way it cannot build on the lower
// template, not away from it.
TEST_F(ReplicationLessonSteps, PolymeraseIsCrossedOutHeadingTowardTheFork) {
  begin(24);
  std::vector<double> path;
  bool crossed = false;
  while (!crossed && !canGoOn(learner)) {
    learner.wait(50);
    const std::vector<Sight> polymerases = learner.sightsOf("img/polymerase3.png");
    if (!polymerases.empty()) path.push_back(polymerases.front().box.center().x);
    for (const Sight& cross : learner.sightsOf("img/x.png")) crossed = crossed || cross.opacity > 0;
  }
  ASSERT_TRUE(crossed);
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(std::is_sorted(path.rbegin(), path.rend())) << "it moves away from the fork";
  EXPECT_LT(path.back(), path.front());
}

// Trying the lower template, polymerase III never passes over a binding protein. Its way toward the fork
// plainly crossed out, it stops and turns back away from the fork, and waits there in full view, unbound (the
// test above keeps it off the template's bases).
TEST_F(ReplicationLessonSteps, PolymeraseTurnsBackFromTheCrossClearOfTheProteins) {
  begin(24);
  std::optional<Point> crossedAt;
  std::optional<Point> lastSeenAt;
  while (!canGoOn(learner)) {
    learner.wait(50);
    const std::vector<Sight> polymerases = learner.sightsOf("img/polymerase3.png");
    for (const Sight& polymerase : polymerases) {
      for (const Sight& protein : learner.sightsOf("img/SSB.png"))
        EXPECT_TRUE(polymerase.box.intersection(protein.box).isEmpty())
            << "over a protein at " << learner.now();
    }
    if (!crossedAt && learner.opacityOf("img/x.png") == 1 && !polymerases.empty()) {
      crossedAt = polymerases.front().box.center();
      EXPECT_GT(layerOf(learner, "img/x.png"), layerOf(learner, "img/polymerase3.png"))
          << "crossed out behind it";
    }
    if (!polymerases.empty() && polymerases.front().opacity > 0)
      lastSeenAt = polymerases.front().box.center();
  }
  ASSERT_TRUE(crossedAt) << "never crossed out in full";
  ASSERT_TRUE(lastSeenAt);
  EXPECT_GT(lastSeenAt->x, crossedAt->x + 5) << "it never turned back";
  EXPECT_EQ(learner.opacityOf("img/polymerase3.png"), 1) << "the polymerase that the caption names is gone";
}

// The end frame says why: polymerase III waits in view, named, with an arrow from it toward the fork crossed
// out on its fork's side, and on the other, past its name, an arrow pointing away from the fork, the way that
// it can build. All go as the primases come.
TEST_F(ReplicationLessonSteps, TheWaitingPolymeraseIsCrossedOutTowardTheForkAndPointsAway) {
  begin(24);
  watchStep(learner);
  ASSERT_EQ(learner.opacityOf("img/polymerase3.png"), 1);
  ASSERT_EQ(learner.opacityOf("img/labelPolymerase3Beside.png"), 1);
  for (const char* mark : {"img/x.png", "img/cannotBuildThisWay.png", "img/buildsThisWay.png"})
    ASSERT_EQ(learner.opacityOf(mark), 1) << mark;
  const Box enzyme = learner.sightsOf("img/polymerase3.png").back().box;
  const Box name = learner.sightsOf("img/labelPolymerase3Beside.png").back().box;
  const Box cross = learner.sightsOf("img/x.png").back().box;
  const Box crossedOut = learner.sightsOf("img/cannotBuildThisWay.png").back().box;
  const Box arrow = learner.sightsOf("img/buildsThisWay.png").back().box;
  for (const Box& mark : {cross, crossedOut, arrow}) {
    EXPECT_TRUE(mark.intersection(enzyme).isEmpty());
    EXPECT_TRUE(mark.intersection(name).isEmpty());
    EXPECT_NEAR(mark.center().y, enzyme.center().y, 3) << "not at its height, between the strands";
    for (const Sight& protein : learner.sightsOf("img/SSB.png"))
      EXPECT_TRUE(mark.intersection(protein.box).isEmpty());
  }
  EXPECT_TRUE(crossedOut.strictlyContains(cross.center())) << "the cross is not on the arrow toward the fork";
  EXPECT_GT(layerOf(learner, "img/x.png"), layerOf(learner, "img/cannotBuildThisWay.png"));
  EXPECT_LT(crossedOut.right, enzyme.left + 1) << "the crossed-out way is not on the fork's side";
  EXPECT_NEAR(crossedOut.right, enzyme.left, 8);
  EXPECT_NEAR(arrow.left, name.right, 12) << "the arrow does not start beside it, away from the fork";
  EXPECT_GT(arrow.left, enzyme.right);
  tapNext(learner);
  watchStep(learner);
  for (const char* mark :
       {"img/x.png", "img/cannotBuildThisWay.png", "img/buildsThisWay.png", "img/labelPolymerase3Beside.png"})
    EXPECT_FALSE(learner.sees(mark)) << mark;
}

// Each lagging polymerase III lands at its primer's 3' end, on the right, from which its fragment grows: over
// the template there, with both of the primer's nucleotides in view behind it.
TEST_F(ReplicationLessonSteps, PolymerasesLandBesideTheLaggingPrimersThreePrimeEnds) {
  begin(26);
  watchStep(learner);
  const std::vector<Sight> enzymes = learner.sightsOf("img/polymerase3.png");
  const std::vector<Sight> primers = learner.sightsOf("img/primer.png");
  ASSERT_THAT(primers, SizeIs(2));
  for (const Sight& primer : primers) {
    const Box at = primer.box;
    const double base = at.width() / 2;
    EXPECT_TRUE(std::ranges::any_of(enzymes,
                                    [&at, base](const Sight& enzyme) {
                                      return enzyme.opacity == 1 && enzyme.box.left <= at.right &&
                                             enzyme.box.left >= at.right - (base * 0.25) &&
                                             enzyme.box.right >= at.right + base;
                                    }))
        << "none at the 3' end of the primer at " << at.center().x;
  }
}

// The polymerases come to the lagging primers from below, never through the leading strand's double helix.
TEST_F(ReplicationLessonSteps, PolymerasesComeToTheLaggingPrimersFromBelow) {
  begin(26);
  const ForkPlaces places(learner.screen());
  while (!canGoOn(learner)) {
    learner.wait(50);
    for (const Sight& polymerase : learner.sightsOf("img/polymerase3.png")) {
      EXPECT_GE(polymerase.box.center().y, places.primers[0].y);
      if (polymerase.opacity > 0) {
        EXPECT_LE(polymerase.box.bottom, learner.screen().bottom - captionBarHeight);
      }
    }
  }
}

// The leading strand above is a finished double helix: the primases come to the lagging template from below
// and never cross it, nor the caption's bar, and each does reach its primer.
TEST_F(ReplicationLessonSteps, PrimasesComeToTheLaggingTemplateFromBelow) {
  begin(25);
  const ForkPlaces places(learner.screen());
  bool reached = false;
  while (!canGoOn(learner)) {
    learner.wait(50);
    for (const Sight& primase : learner.sightsOf("img/primaseNew.png")) {
      const Point at = primase.box.center();
      EXPECT_GE(at.y, places.primers[0].y) << "primase at " << at.x << ", " << at.y;
      if (primase.opacity > 0) {
        EXPECT_LE(primase.box.bottom, learner.screen().bottom - captionBarHeight);
      }
      reached = reached || at == places.primers[0] || at == places.primers[1];
    }
  }
  EXPECT_TRUE(reached);
}

// A binding protein lets go only as a polymerase copies its strand: none goes while the polymerases land on
// the primers, and all those on the lagging template are gone once the fragments are built.
TEST_F(ReplicationLessonSteps, BindingProteinsStayUntilTheirStrandIsCopied) {
  const auto shown = [this] {
    int count = 0;
    for (const Sight& protein : learner.sightsOf("img/SSB.png")) count += protein.opacity == 1 ? 1 : 0;
    return count;
  };
  begin(26);
  const int landing = shown();
  EXPECT_GT(landing, 0);
  for (; !canGoOn(learner); learner.wait(100)) EXPECT_EQ(shown(), landing) << learner.now() << " ms into it";
  tapNext(learner);
  watchStep(learner);
  EXPECT_EQ(shown(), 0);
}

// Each fragment grows 5' to 3', to the right, its growing end under the polymerase that makes it, until it
// reaches the next primer; the polymerases push off the binding proteins in their way.
TEST_F(ReplicationLessonSteps, OkazakiFragmentsGrowAwayFromTheForkUnderTheirPolymerases) {
  begin(27);
  const ForkPlaces places(learner.screen());
  std::vector<Box> before;
  for (int moment = 0; moment < 2000; moment += 100, learner.wait(100)) {
    const std::vector<Sight> enzymes = learner.sightsOf("img/polymerase3.png");
    std::vector<Box> fragments;
    for (const Sight& fragment : learner.sightsOf("img/okazakiFragment.png")) {
      if (fragment.box.width() <= 0) continue;
      fragments.push_back(fragment.box);
      const double end = fragment.box.right;
      EXPECT_TRUE(std::any_of(
          enzymes.begin(), enzymes.end(),
          [end](const Sight& enzyme) { return enzyme.box.left <= end && end <= enzyme.box.right; }))
          << "the end at " << end << " shows " << moment << " ms into step 27";
      for (const Sight& protein : learner.sightsOf("img/SSB.png")) {
        for (const Sight& enzyme : enzymes)
          EXPECT_TRUE(protein.box.intersection(enzyme.box).isEmpty()) << moment << " ms into step 27";
      }
    }
    if (fragments.size() == before.size()) {
      for (std::size_t i = 0; i < fragments.size(); ++i) {
        EXPECT_NEAR(fragments[i].left, before[i].left, 1e-9);
        EXPECT_GE(fragments[i].right, before[i].right);
      }
    }
    before = fragments;
  }
  watchLessonUpTo(learner, 27);
  const std::vector<Sight> fragments = learner.sightsOf("img/okazakiFragment.png");
  ASSERT_THAT(fragments, SizeIs(2));
  EXPECT_EQ(fragments[0].box.left, places.primers[1].x);
  // The two pictures lie one repeat of the sequence apart, a unit closer than the primers.
  EXPECT_EQ(fragments[0].box.right, places.primers[0].x + 15);
  EXPECT_NEAR(fragments[1].box.right, places.primers[1].x + 15, 1);
}

// The polymerases on the lower template let go of it away from the upper molecule, never rising toward it;
// only the other fork's, on the upper template, rises off.
TEST_F(ReplicationLessonSteps, LaggingPolymerasesLetGoAwayFromTheOtherMolecule) {
  begin(27);
  const ForkPlaces places(learner.screen());
  const double docked = places.primers[0].y + 6;
  const double upper = places.leadingPrimer.y;
  for (; !canGoOn(learner); learner.wait(50)) {
    for (const Sight& enzyme : learner.sightsOf("img/polymerase3.png")) {
      const double y = enzyme.box.center().y;
      if (y < upper) continue;
      EXPECT_GE(y, docked - 0.01) << "a polymerase rises off the lower template at " << learner.now();
    }
  }
}

// Right of the origin the other fork's two new strands grow as the fragments do, each with its growing end
// under the polymerase that makes it: its leading strand to the right, until that polymerase has gone off the
// screen still building, and its first fragment on the upper template to the left, from the right edge up to
// the leading strand's primer. Polymerase I then grows that fragment on over the primer's place.
TEST_F(ReplicationLessonSteps, TheOtherForksStrandsGrowUnderTheirPolymerases) {
  begin(27);
  const ForkPlaces places(learner.screen());
  const double primerEnd = places.leadingPrimer.x + 15;
  const auto under = [](const std::vector<Sight>& enzymes, double end) {
    return std::any_of(enzymes.begin(), enzymes.end(), [end](const Sight& enzyme) {
      return enzyme.opacity > 0.99 && enzyme.box.left <= end && end <= enzyme.box.right;
    });
  };
  double leadingEnd = 0;
  double fragmentEnd = learner.screen().right;
  const auto boxOf = [this](const std::string& picture) {
    const std::vector<Sight> sights = learner.sightsOf(picture);
    return sights.empty() ? Box{} : sights.front().box;
  };
  for (int moment = 0; moment < 2000; moment += 100, learner.wait(100)) {
    const std::vector<Sight> enzymes = learner.sightsOf("img/polymerase3.png");
    const Box leading = boxOf("img/otherForkLeading.png");
    if (leading.width() > 0 && leading.right < learner.screen().right) {
      EXPECT_TRUE(under(enzymes, leading.right)) << moment << " ms into step 27";
      EXPECT_GE(leading.right, leadingEnd);
      leadingEnd = leading.right;
    }
    const Box fragment = boxOf("img/otherForkFragment.png");
    if (fragment.width() > 0 && fragment.left > primerEnd) {
      EXPECT_TRUE(under(enzymes, fragment.left)) << moment << " ms into step 27";
      EXPECT_LE(fragment.left, fragmentEnd);
      fragmentEnd = fragment.left;
    }
  }
  watchLessonUpTo(learner, 27);
  EXPECT_GE(boxOf("img/otherForkLeading.png").right, learner.screen().right);
  EXPECT_NEAR(boxOf("img/otherForkFragment.png").left, primerEnd, 0.5);
  watchLessonUpTo(learner, 28);
  EXPECT_FALSE(learner.sees("img/leadingPrimer.png"));
  EXPECT_NEAR(boxOf("img/otherForkFragment.png").left, primerEnd - 30, 0.5);
}

// The origin opens two forks, which leave it at one speed, the one that we follow to the left and the other
// to the right.
TEST_F(ReplicationLessonSteps, TwoForksLeaveTheOriginTheOtherWay) {
  const ForkPlaces places(learner.screen());
  begin(14);
  std::vector<double> partings;  ///< Of the other fork's helicase from the origin, while both show.
  for (int time = 0; time < 5000; time += 100, learner.wait(100)) {
    if (!learner.sees("img/helicaseDNAOther.png")) continue;
    const double ours = places.origin.x - learner.placeOf("img/helicaseDNA.png").x;
    const double other = learner.placeOf("img/helicaseDNAOther.png").x - places.origin.x;
    EXPECT_NEAR(other, ours, 0.01);
    partings.push_back(other);
  }
  ASSERT_GT(partings.size(), 5U);
  EXPECT_GT(partings.front(), 0);
  EXPECT_TRUE(std::is_sorted(partings.begin(), partings.end()));
  EXPECT_GT(partings.back(), learner.screen().right - places.origin.x);
}

// Once the forks have left the screen, a mark at either edge shows where each went, for as long as the
// captions speak of them, and the origin is marked between them. No closed helix is left on the screen to be
// read as a third fork.
TEST_F(ReplicationLessonSteps, TheForkKeepsItsPlaceAtTheLeftEdge) {
  const double leftEdge = learner.screen().left;
  const double rightEdge = learner.screen().right;
  for (int step = 14; step <= 30; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    watchLessonUpTo(learner, step);
    learner.wait(1100);
    EXPECT_FALSE(learner.sees("img/DNA.png"));
    EXPECT_EQ(learner.opacityOf("img/labelOrigin.png"), 1);
    // The other fork's mark makes way for the close-up of polymerase III, which it would cover; where the
    // polymerase that lands by the origin would cover it, it stands aside above the DNA instead.
    if (step < 18 || step > 21) {
      ASSERT_EQ(learner.opacityOf("img/labelOtherFork.png"), 1);
      EXPECT_LT(rightEdge - learner.sightsOf("img/labelOtherFork.png").back().box.right, 5);
    }
    ASSERT_EQ(learner.opacityOf("img/labelreplicationFork.png"), 1);
    const Box mark = learner.sightsOf("img/labelreplicationFork.png").back().box;
    EXPECT_LT(mark.left - leftEdge, 5);
    EXPECT_GT(mark.top, learner.placeOf("img/leadingTemplateOurFork.png").y);
    EXPECT_LT(mark.bottom, learner.placeOf("img/laggingTemplateOurFork.png").y);
  }
}

/// Whether one of `marks` lies on the backbone at `y`, just `side` of `joint`: -1 to its left, 1 to its
/// right.
bool isMarkedBeside(const std::vector<Point>& marks, double y, double joint, double side) {
  return std::any_of(marks.begin(), marks.end(), [&](Point mark) {
    return std::abs(mark.y - y) < 3 && (mark.x - joint) * side > 0 && std::abs(mark.x - joint) < 8;
  });
}

// Each new strand's ends are marked on its own backbone, the fragments' standing on top of theirs: none in
// the gap between the leading strand and the fragments, where it could be read as the other's, and each
// fragment shows its 3' end running up to the 5' end of the next.
TEST_F(ReplicationLessonSteps, EveryNewStrandAndFragmentCarriesItsOwnEndMarks) {
  const ForkPlaces places(learner.screen());
  const double leadingBackbone = places.leadingStart.y + 23.5;
  const double laggingBackbone = places.nick.y - fragmentEndsAbove;
  for (int step = 22; step <= 28; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    watchLessonUpTo(learner, step);
    learner.wait(1100);
    std::vector<Point> threes;
    std::vector<Point> fives;
    for (const auto& [picture, marks] : {std::pair{"img/prime3.png", &threes}, {"img/prime5.png", &fives}}) {
      for (const Sight& mark : learner.sightsOf(picture)) {
        const double y = mark.box.center().y;
        EXPECT_FALSE(y > leadingBackbone + 3 && y < laggingBackbone - 3) << picture << " in the gap";
        marks->push_back(mark.box.center());
      }
    }
    if (step < 27) continue;
    // At the primer's start, and once polymerase I has replaced it, where it ended.
    const double along = step < 28 ? -15 : 15;
    for (const Point& primer : places.primers) {
      const double joint = primer.x + along;
      EXPECT_TRUE(isMarkedBeside(threes, laggingBackbone, joint, -1)) << "no 3' left of " << joint;
      // Beyond the right primer, past the origin, lies the other fork's leading strand.
      EXPECT_TRUE(isMarkedBeside(fives, laggingBackbone, joint, 1)) << "no 5' right of " << joint;
    }
    // The leading strand's primer begins it in 5', and the other fork's fragment runs up to it in 3'; once
    // polymerase I has grown that over the primer's place, they meet where the primer began.
    const double joint = places.leadingPrimer.x + (step < 28 ? 15 : -15);
    EXPECT_TRUE(isMarkedBeside(fives, leadingBackbone, joint, -1)) << "no 5' left of " << joint;
    EXPECT_TRUE(isMarkedBeside(threes, leadingBackbone, joint, 1)) << "no 3' right of " << joint;
  }
}

// Once polymerase I has replaced the leading strand's primer, the two ends that meet where it began are
// marked either side of the joint, a little apart, so that each reads on its own.
TEST_F(ReplicationLessonSteps, TheLeadingStrandsJointIsMarkedOnEitherSideWithRoomBetween) {
  watchLessonUpTo(learner, 28);
  const ForkPlaces places(learner.screen());
  const double joint = places.leadingPrimer.x - 15;
  const double backbone = places.leadingStart.y + 22;
  const auto nearest = [this, joint, backbone](const char* picture) {
    std::optional<Box> found;
    for (const Sight& mark : learner.sightsOf(picture)) {
      if (std::abs(mark.box.center().y - backbone) > 4) continue;
      if (!found || std::abs(mark.box.center().x - joint) < std::abs(found->center().x - joint))
        found = mark.box;
    }
    return found;
  };
  const std::optional<Box> five = nearest("img/prime5.png");
  const std::optional<Box> three = nearest("img/prime3.png");
  ASSERT_TRUE(five && three);
  EXPECT_LT(five->center().x, joint);
  EXPECT_GT(three->center().x, joint);
  EXPECT_GE(three->left - five->right, 1) << "the marks run into each other";
}

// Once polymerase I is done, the backbone is broken at the nick between the fragments and where the upper
// piece meets the leading strand's 5' end, which ligase then seals: a narrow white gap across each, which is
// gone once ligase has let go.
TEST_F(ReplicationLessonSteps, BothNicksThatLigaseSealsShowAsBreaks) {
  const ForkPlaces places(learner.screen());
  const std::array<Point, 2> nicks{places.nick,
                                   Point{places.leadingPrimer.x - 15, places.leadingStart.y + 21.5}};
  const auto brokenAt = [this](Point backbone) {
    return std::ranges::any_of(learner.frame().marks, [&](const Mark& mark) {
      const Box gap = mark.transform(mark.box);
      return mark.kind == Mark::Kind::Rectangle && mark.color.red == 1 && mark.color.green == 1 &&
             mark.color.blue == 1 && mark.color.alpha > 0.5 && gap.width() < 4 &&
             gap.strictlyContains(backbone);
    });
  };
  watchLessonUpTo(learner, 28);
  for (const Point nick : nicks) EXPECT_TRUE(brokenAt(nick)) << "no break at " << nick.x;
  watchLessonUpTo(learner, 29);
  for (const Point nick : nicks) EXPECT_FALSE(brokenAt(nick)) << "still broken at " << nick.x;
}

// The ring that marks where two fragments meet lies under their ends' marks, which it rings.
TEST_F(ReplicationLessonSteps, TheFragmentsEndsShowOverTheirRing) {
  watchLessonUpTo(learner, 27);
  std::vector<std::string> drawn;  ///< From the bottom up.
  for (const Mark& mark : learner.frame().marks) drawn.push_back(mark.content);
  const auto ring = std::ranges::find(drawn, "img/circleZoom.png");
  ASSERT_NE(ring, drawn.end());
  for (const char* end : {"img/prime3.png", "img/prime5.png"})
    EXPECT_NE(std::find(ring, drawn.end(), end), drawn.end()) << end << " lies under the ring";
}

// Until polymerase I replaces it, each primer shows whole and in its own colour over both its letters: the
// marks of the ends that meet there stand clear of its backbone. The fragments' name spans them
// both, from the fork's mark to the primer at the origin.
TEST_F(ReplicationLessonSteps, EachPrimerShowsOverBothItsLettersUnderTheFragmentsName) {
  watchLessonUpTo(learner, 27);
  const ForkPlaces places(learner.screen());
  const std::vector<Sight> primers = learner.sightsOf("img/primer.png");
  ASSERT_THAT(primers, SizeIs(2));
  for (const Sight& primer : primers) {
    EXPECT_EQ(primer.opacity, 1);
    for (const double letter : {-7.5, 7.5}) {
      const Point backbone{primer.box.center().x + letter, places.nick.y};
      EXPECT_TRUE(primer.box.strictlyContains(backbone));
      for (const char* end : {"img/prime3.png", "img/prime5.png"}) {
        for (const Sight& mark : learner.sightsOf(end))
          EXPECT_FALSE(mark.box.strictlyContains(backbone)) << end << " hides the primer at " << backbone.x;
      }
    }
  }
  // So does the leading strand's primer, under the marks of the ends that meet at its 5' end.
  ASSERT_EQ(learner.opacityOf("img/leadingPrimer.png"), 1);
  const Box leadingPrimer = learner.sightsOf("img/leadingPrimer.png").front().box;
  for (const double letter : {-7.5, 7.5}) {
    const Point backbone{leadingPrimer.center().x + letter, places.leadingStart.y + 21.5};
    for (const char* end : {"img/prime3.png", "img/prime5.png"}) {
      for (const Sight& mark : learner.sightsOf(end))
        EXPECT_FALSE(mark.box.strictlyContains(backbone)) << end << " hides the primer at " << backbone.x;
    }
  }
  ASSERT_EQ(learner.opacityOf("img/okazakiBrackets.png"), 1);
  const Box name = learner.sightsOf("img/okazakiBrackets.png").back().box;
  EXPECT_LT(name.left, learner.sightsOf("img/labelreplicationFork.png").back().box.right + 5);
  EXPECT_GT(name.right, places.primers[0].x - 18);
}

// The caption counts three Okazaki fragments, and a bracket runs along each, over a name: the far-left and
// the left primer's below, and the other fork's above, from the origin on past the right edge, where that
// fork's name has stood aside for it above the DNA. The name is back between the strands once the brackets
// have gone.
TEST(ReplicationLesson, EachOfTheThreeOkazakiFragmentsIsBracketed) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Learner learner(display);
    openLesson(learner, replication);
    watchLessonUpTo(learner, 27);
    const ForkPlaces places(learner.screen());
    ASSERT_EQ(learner.opacityOf("img/okazakiBracketUpper.png"), 1);
    const Box bracket = learner.sightsOf("img/okazakiBracketUpper.png").front().box;
    EXPECT_NEAR(bracket.left, OtherFork(learner.screen()).fragmentEndX(), 2);
    EXPECT_GT(bracket.right, learner.screen().right);
    // It hugs the upper molecule's new strand from below, its end turned up onto the backbone, and its line
    // stands well clear of the lower molecule, whose new strand there is the other fork's leading strand.
    const double upperBackbone = places.leadingStart.y + 21.5;
    EXPECT_LT(bracket.top, upperBackbone + 4);
    EXPECT_LT(bracket.bottom - upperBackbone, (places.nick.y - bracket.bottom) / 2);
    EXPECT_LT(bracket.bottom, learner.sightsOf("img/okazakiBrackets.png").front().box.center().y - 4);
    // It has a name of its own under it, as the other two have theirs, in full view between the molecules.
    ASSERT_EQ(learner.opacityOf("img/labelOkazakiFragment.png"), 1);
    const Box own = learner.sightsOf("img/labelOkazakiFragment.png").front().box;
    EXPECT_GT(own.left, bracket.left - 10);  // the picture is a little wider than its name
    EXPECT_LE(own.right, learner.screen().right);
    EXPECT_GT(own.top, upperBackbone);
    EXPECT_LT(own.bottom, places.nick.y - 4);
    EXPECT_NEAR(own.center().y, learner.sightsOf("img/okazakiBrackets.png").front().box.center().y + 1.5, 1);
    ASSERT_EQ(learner.opacityOf("img/labelOtherFork.png"), 1);
    const Box name = learner.sightsOf("img/labelOtherFork.png").front().box;
    EXPECT_TRUE(name.intersection(bracket).isEmpty());
    EXPECT_LT(name.bottom, places.leadingStart.y - 20);
    EXPECT_GT(name.top, learner.screen().top);
    watchLessonUpTo(learner, 28);
    EXPECT_FALSE(learner.sees("img/okazakiBracketUpper.png"));
    EXPECT_FALSE(learner.sees("img/labelOkazakiFragment.png"));
    EXPECT_EQ(learner.placeOf("img/labelOtherFork.png"), places.otherForkName);
  }
}

// While the polymerases land on the lagging primers, the other fork's name stays in view, clear of them all,
// above the DNA at the right where the one at the origin would cover it between the strands.
TEST(ReplicationLesson, TheOtherForksNameStaysInViewAsThePolymerasesLand) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Learner learner(display);
    openLesson(learner, replication);
    watchLessonUpTo(learner, 26);
    ASSERT_EQ(learner.opacityOf("img/labelOtherFork.png"), 1);
    const Box name = learner.sightsOf("img/labelOtherFork.png").front().box;
    EXPECT_TRUE(learner.screen().right >= name.right && learner.screen().top <= name.top);
    for (const Sight& polymerase : learner.sightsOf("img/polymerase3.png"))
      EXPECT_TRUE(polymerase.opacity == 0 || name.intersection(polymerase.box).isEmpty());
  }
}

// Polymerase I comes down onto each primer from off the DNA and lifts off once it is done there: wherever it
// shows fully, it is at a primer, never on a strand between two nor over both molecules' new strands at
// once. Nor does it ever lie under the other fork's name.
TEST_F(ReplicationLessonSteps, PolymeraseILiftsOffTheDnaBetweenPrimers) {
  begin(28);
  const ForkPlaces places(learner.screen());
  const double lower = places.nick.y;
  const double upper = places.leadingStart.y + 21.5;
  const auto near = [](Point at, Point primer) { return std::abs(at.x - primer.x) < 45; };
  while (!canGoOn(learner)) {
    learner.wait(50);
    const std::string when = " at " + std::to_string(learner.now()) + " ms";
    for (const Sight& sight : learner.sightsOf("img/polymeraseINew.png")) {
      if (sight.opacity == 0) continue;
      // The enzyme itself, amid the picture's margins.
      const Point at = sight.box.center();
      const Box body = Box::around(at, {sight.box.width() * 64 / 104, sight.box.height() * 71 / 142});
      for (const Sight& name : learner.sightsOf("img/labelOtherFork.png")) {
        if (name.opacity > 0) {
          EXPECT_TRUE(body.intersection(name.box).isEmpty()) << "under the other fork's name" << when;
        }
      }
      if (sight.opacity < 1) continue;
      const bool onLower = body.top < lower && lower < body.bottom;
      const bool onUpper = body.top < upper && upper < body.bottom;
      EXPECT_FALSE(onLower && onUpper) << "over both molecules" << when;
      if (onLower) {
        EXPECT_TRUE(near(at, places.primers[0]) || near(at, places.primers[1]))
            << "along the fragments" << when;
      }
      if (onUpper) {
        EXPECT_TRUE(near(at, places.leadingPrimer)) << "along the leading strand" << when;
      }
    }
  }
}

// A polymerase I stands on each lagging primer, in full, while the primer gives way to DNA there; the two
// primers give way at the same time, so that neither is seen already replaced with no enzyme at it while the
// other still works.
TEST_F(ReplicationLessonSteps, PolymeraseIStandsOnEachLaggingPrimerAsItGoes) {
  begin(28);
  const ForkPlaces places(learner.screen());
  std::array<bool, 2> seenGoing{};
  bool bothAtOnce = false;
  while (!canGoOn(learner)) {
    learner.wait(20);
    int going = 0;
    for (const Sight& primer : learner.sightsOf("img/primer.png")) {
      if (primer.opacity >= 1) continue;
      const auto which = static_cast<std::size_t>(primer.box.center().x < places.primers[0].x - 50 ? 1 : 0);
      seenGoing.at(which) = true;
      ++going;
      const std::vector<Sight> enzymes = learner.sightsOf("img/polymeraseINew.png");
      EXPECT_TRUE(std::ranges::any_of(
          enzymes,
          [&](const Sight& enzyme) {
            return enzyme.opacity == 1 && std::abs(enzyme.box.center().x - places.primers.at(which).x) < 0.5;
          }))
          << "no polymerase I on the primer at " << learner.now();
    }
    bothAtOnce = bothAtOnce || going == 2;
  }
  EXPECT_TRUE(seenGoing[0] && seenGoing[1]) << "a primer goes all at once";
  EXPECT_TRUE(bothAtOnce) << "one primer is replaced while the other waits";
}

// On each lagging primer, polymerase I covers neither the template's letters below it nor the fragments' end
// marks, which make way while it works there and come back where the fragments now end.
TEST_F(ReplicationLessonSteps, PolymeraseIOnTheLaggingPrimersHidesNoLetterNorMark) {
  begin(28);
  const ForkPlaces places(learner.screen());
  const double templateLetters = places.primers[0].y + 19;
  while (!canGoOn(learner)) {
    learner.wait(50);
    for (const Sight& enzyme : learner.sightsOf("img/polymeraseINew.png")) {
      if (enzyme.opacity == 0 || enzyme.box.center().y < places.primers[0].y - 20) continue;
      // The enzyme as drawn, within its picture's margins.
      const Box body = Box::around(enzyme.box.center(), {46, 50});
      EXPECT_LT(body.bottom, templateLetters) << "over the template's letters at " << learner.now();
      for (const char* const end : {"img/prime3.png", "img/prime5.png"})
        for (const Sight& mark : learner.sightsOf(end))
          // Those of the lower molecule's fragments, not the upper's.
          EXPECT_TRUE(mark.opacity == 0 || mark.box.center().y < places.primers[0].y - 35 ||
                      mark.box.intersection(body).isEmpty())
              << end << " under it at " << learner.now();
    }
  }
  for (const char* const end : {"img/prime3.png", "img/prime5.png"}) EXPECT_TRUE(learner.sees(end));
}

// Proofreading happens as each polymerase builds; none goes back over the finished strands.
TEST_F(ReplicationLessonSteps, NoPolymeraseGoesBackOverTheFinishedStrands) {
  begin(30);
  while (!canGoOn(learner)) {
    learner.wait(50);
    for (const char* picture : {"img/polymeraseINew.png", "img/polymeraseI.png", "img/polymerase3.png"})
      EXPECT_FALSE(learner.sees(picture)) << picture << " at " << learner.now() << " ms into the step";
  }
}

/// The three places where new strands meet once polymerase I has replaced the primers: the nick between the
/// fragments, and by the origin the lower strand's joint and the upper's. Each with the place of its ends'
/// marks on the backbone, and where ligase stands to seal it.
struct Joint {
  const char* name;
  Point backbone;
  Point ligase;
};
std::array<Joint, 3> jointsOf(const ForkPlaces& places) {
  const double leadingBackbone = places.leadingStart.y + 21.5;
  // All face the other molecule across the gap between the two: the ligase that seals each stands over its
  // backbone, a little into its own strand.
  return {Joint{"the nick", places.nick, {places.nick.x, places.nick.y + 3}},
          {"the lower joint",
           {places.primers[0].x + 15, places.nick.y},
           {places.primers[0].x + 15, places.nick.y + 3}},
          {"the upper joint",
           {places.leadingPrimer.x - 15, leadingBackbone},
           {places.leadingPrimer.x - 15, leadingBackbone - 3}}};
}

/// The most opaque end mark at the joint, 0 if none shows.
double markAt(Learner& learner, const Joint& joint) {
  double most = 0;
  for (const char* end : {"img/prime3.png", "img/prime5.png"}) {
    for (const Sight& mark : learner.sightsOf(end)) {
      if (distance(mark.box.center(), joint.backbone) < 12) most = std::max(most, mark.opacity);
    }
  }
  return most;
}

/// No joint shows its ends, and a sealing piece closes the backbone at the nick and at the lower joint.
void expectAllSealed(Learner& learner, const ForkPlaces& places) {
  for (const Joint& joint : jointsOf(places))
    EXPECT_EQ(markAt(learner, joint), 0) << joint.name << " is open";
  const auto closes = [&](const char* piece, Point at) {
    const std::vector<Sight> sights = learner.sightsOf(piece);
    return std::ranges::any_of(
        sights, [&](const Sight& sight) { return sight.opacity == 1 && sight.box.strictlyContains(at); });
  };
  EXPECT_TRUE(closes("img/strandRed.png", jointsOf(places)[0].backbone)) << "the nick stays broken";
  EXPECT_TRUE(closes("img/originJoint.png", jointsOf(places)[1].backbone)) << "the lower strand stays broken";
}

/// Whether a ligase away from the upper strand's joint, where only the lower strand has a nick to seal,
/// reaches over the upper molecule.
bool reachesOverTheUpperMoleculeAwayFromItsJoint(const Sight& ligase, const std::array<Joint, 3>& joints) {
  return ligase.box.center().x < joints[2].backbone.x - 20 && ligase.box.top <= joints[2].backbone.y;
}

/// Whether a ligase in full reaches beyond its own new strand, over the template's letters.
bool coversTheTemplatesLetters(const Sight& ligase, const ForkPlaces& places,
                               const std::array<Joint, 3>& joints) {
  const double newLowerStrandBottom = places.primers[1].y + 15;
  const double newUpperStrandTop = places.leadingStart.y - 4.5;
  if (ligase.opacity < 1) return false;
  return ligase.box.center().y < joints[2].backbone.y ? ligase.box.top < newUpperStrandTop
                                                      : ligase.box.bottom > newLowerStrandBottom;
}

// Ligase comes onto each nick, seals it where it lies while its ends' marks go, and leaves the DNA from
// there, over its own strand and never over the template's letters: it never travels along a strand, and no
// strand is drawn on behind it. Sealed, no strand has ends at a joint, and none is broken there, also once
// the copy is done.
TEST_F(ReplicationLessonSteps, LigaseSealsEachNickWhereItLiesAndLeaves) {
  begin(29);
  const ForkPlaces places(learner.screen());
  const std::array<Joint, 3> joints = jointsOf(places);
  std::array<bool, 3> sealedUnderLigase{};
  std::optional<Box> sealed;
  while (!canGoOn(learner)) {
    learner.wait(50);
    for (const Sight& ligase : learner.sightsOf("img/ligaseHalfSize.png")) {
      const Point at = ligase.box.center();
      EXPECT_FALSE(reachesOverTheUpperMoleculeAwayFromItsJoint(ligase, joints))
          << "a ligase reaches over the upper molecule at " << learner.now() << " ms";
      // By the origin, where a joint lies on each molecule, no ligase reaches over both strands.
      if (ligase.box.left < joints[1].backbone.x && joints[1].backbone.x < ligase.box.right) {
        EXPECT_FALSE(ligase.box.top < joints[2].backbone.y && joints[1].backbone.y < ligase.box.bottom)
            << "a ligase spans both joints by the origin at " << learner.now() << " ms";
      }
      // On a strand, only where it seals.
      const auto onAStrand = [&](const Joint& joint) { return at.y == joint.ligase.y; };
      if (std::ranges::any_of(joints, onAStrand)) {
        EXPECT_TRUE(std::ranges::any_of(
            joints,
            [&](const Joint& joint) { return onAStrand(joint) && std::abs(at.x - joint.ligase.x) < 0.5; }))
            << "ligase travels along a strand at " << learner.now() << " ms";
      }
      EXPECT_FALSE(coversTheTemplatesLetters(ligase, places, joints))
          << "a ligase covers the template's letters at " << learner.now() << " ms";
      for (int which = 0; which < 3; ++which) {
        const Joint& joint = joints[which];
        const double mark = markAt(learner, joint);
        if (distance(at, joint.ligase) < 0.5 && mark > 0 && mark < 1) sealedUnderLigase[which] = true;
      }
    }
    const std::vector<Sight> strands = learner.sightsOf("img/strandRed.png");
    if (strands.empty()) continue;
    if (sealed) {
      EXPECT_EQ(strands.back().box, *sealed) << "the sealed strand grows behind ligase";
    }
    sealed = strands.back().box;
  }
  for (int which = 0; which < 3; ++which)
    EXPECT_TRUE(sealedUnderLigase[which]) << joints[which].name << " is sealed with no ligase at it";
  EXPECT_FALSE(learner.sees("img/ligaseHalfSize.png"));
  expectAllSealed(learner, places);
  watchLessonUpTo(learner, 30);
  expectAllSealed(learner, places);
}

// The upper joint by the origin is sealed last; its ligase stays on it long enough to be seen there.
TEST_F(ReplicationLessonSteps, LigaseStaysAWhileOnTheUpperJointByTheOrigin) {
  begin(29);
  const Joint upper = jointsOf(ForkPlaces(learner.screen()))[2];
  constexpr int tick = 50;
  int inFull = 0;
  while (!canGoOn(learner)) {
    learner.wait(tick);
    for (const Sight& ligase : learner.sightsOf("img/ligaseHalfSize.png"))
      if (ligase.opacity == 1 && distance(ligase.box.center(), upper.ligase) < 0.5) inFull += tick;
  }
  EXPECT_GE(inFull, 1000) << "ligase hardly shows at the upper joint";
}

TEST_F(ReplicationLessonSteps, AFewStepsStartDifferentlyWhenSheComesBack) {
  struct Case {
    int step;
    std::string picture;
    int moment;      ///< Milliseconds into the step.
    bool isFainter;  ///< Than the first time; otherwise it is stronger.
  };
  const Case cases[] = {{2, "img/AllCell_7.png", 0, true},
                        {4, "img/chromatin.png", 0, true},
                        {13, "img/zoomedDNA.png", 2000, false},
                        {22, "img/labelPhosphodiester.png", 0, true}};
  for (const Case& each : cases) {
    SCOPED_TRACE("step " + std::to_string(each.step));
    const auto opacity = [&] {
      learner.wait(each.moment);
      return learner.opacityOf(each.picture);
    };
    begin(each.step);
    const double first = opacity();
    watchLessonUpTo(learner, each.step + 1);
    tapPrev(learner);
    const double again = opacity();
    EXPECT_GT(each.isFainter ? first - again : again - first, 0.4);
  }
}

TEST_F(ReplicationLessonSteps, LateLabelsFollowTheLearnerOnButNotBack) {
  const auto leaveAtOnce = [this](void (*tap)(Learner&)) {
    begin(14);
    learner.waitUntil("the arrows", [this] { return canGoOn(learner); });
    tap(learner);
    watchStep(learner);
  };
  leaveAtOnce(tapPrev);
  EXPECT_FALSE(learner.sees("img/leadingTemplateOurFork.png"));
  leaveAtOnce(tapNext);
  EXPECT_EQ(learner.opacityOf("img/leadingTemplateOurFork.png"), 1);
  EXPECT_EQ(learner.opacityOf("img/labelreplicationFork.png"), 1);
}

/// The enzymes of two forks that have met, followed as they leave.
struct Leaving {
  std::string picture;
  double away;  ///< Up or down the screen.
  std::optional<Sight> first;
  std::optional<Sight> last;

  /// Takes in where she sees them now, and says if they came back or turned.
  void follow(Learner& learner) {
    const std::vector<Sight> sights = learner.sightsOf(picture);
    if (sights.empty()) return;
    ASSERT_THAT(sights, SizeIs(1));
    if (last) {
      EXPECT_LE(sights[0].opacity, last->opacity) << picture;
      EXPECT_GE((sights[0].box.center().y - last->box.center().y) * away, 0) << picture;
    }
    if (!first) first = sights[0];
    last = sights[0];
  }
};

/// Whether the picture in which the bubbles that meet are one hides the one before wherever the two lie over
/// each other.
void expectMergedPicturesHideTheOpenOnes(Learner& learner) {
  const auto strip = [](int moment) { return "img/buuble" + std::to_string(moment + 1) + ".png"; };
  for (const origins::Meeting& meeting : origins::meetings()) {
    for (const Sight& merged : learner.sightsOf(strip(meeting.moment))) {
      for (const Sight& open : learner.sightsOf(strip(meeting.moment - 1))) {
        if (merged.box.intersection(open.box).isEmpty()) continue;
        EXPECT_EQ(merged.opacity, 1) << strip(meeting.moment) << " shows through at " << learner.now();
      }
    }
  }
}

// Where two forks meet, the picture in which their bubbles are one opens out from there over the one before,
// hiding it: the new molecules never show through the open arms. The enzymes of those forks, done, move off
// as they fade, above the axis up and below it down.
TEST_F(ReplicationLessonSteps, BubblesMergeInOnePictureAndTheirEnzymesLeave) {
  learner.frameLength = 20;
  begin(32);
  std::vector<Leaving> leavers;
  for (std::size_t i = 1; i <= origins::meetings().size(); ++i) {
    leavers.push_back({"img/bubbleLeaversUpper" + std::to_string(i) + ".png", -1, {}, {}});
    leavers.push_back({"img/bubbleLeaversLower" + std::to_string(i) + ".png", 1, {}, {}});
  }
  while (!canGoOn(learner)) {
    learner.wait(20);
    expectMergedPicturesHideTheOpenOnes(learner);
    for (Leaving& leaving : leavers) leaving.follow(learner);
  }
  for (const Leaving& leaving : leavers) {
    ASSERT_TRUE(leaving.first) << leaving.picture << " never shows";
    EXPECT_EQ(leaving.first->opacity, 1) << leaving.picture;
    EXPECT_GT((leaving.last->box.center().y - leaving.first->box.center().y) * leaving.away, 20)
        << leaving.picture;
    EXPECT_FALSE(learner.sees(leaving.picture)) << leaving.picture << " stays";
  }
}

}  // namespace
}  // namespace corvalis
