// The DNA replication exercise, as a learner works through it.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <utility>

#include "biology/CloseUp.h"
#include "biology/Origins.h"
#include "content/ActivityChecks.h"
#include "content/Colors.h"
#include "learner/Moves.h"
#include "learner/PanelMoves.h"
#include "replication/BubbleStrips.h"
#include "replication/ForkPlaces.h"
#include "replication/OkazakiFragments.h"
#include "replication/PolymeraseInCloseUp.h"

namespace corvalis {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Point rightPrimer{379, 168};
constexpr Point leftPrimer{114, 168};

/// On each display, she plays the exercise up to the step; then `check` looks at what she sees.
void atStepOnEachDisplay(int step, const std::function<void(Learner&)>& check) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Learner learner{display};
    openExercise(learner, replication);
    doExerciseUpTo(learner, replication, step);
    check(learner);
  }
}

class ReplicationExerciseSteps : public testing::Test {
protected:
  ReplicationExerciseSteps() {
    learner.frameLength = 100;
    openExercise(learner, replication);
  }

  /// Of the part of the picture that shows, or an empty box.
  [[nodiscard]] Box boxOf(const std::string& picture) {
    const std::vector<Sight> sights = learner.sightsOf(picture);
    return sights.empty() ? Box{} : sights.front().box;
  }
  void reach(int step) { doExerciseUpTo(learner, replication, step); }

  /// Whether the drop is taken: the step ends, or the piece can no longer be picked up.
  bool drops(Point at, const std::string& picture = {}) {
    const int step = learner.step();
    const Target piece = learner.target(picture);
    learner.carry(piece, at);
    learner.settle();
    return learner.step() != step || !piece.node->takesTouches();
  }

  int count(const std::string& picture) { return static_cast<int>(learner.sightsOf(picture).size()); }
  /// The hydrogen bonds shown in full, not those still forming.
  int fullBonds() {
    const std::vector<Sight> bonds = learner.sightsOf("img/binding.png");
    return static_cast<int>(
        std::ranges::count_if(bonds, [](const Sight& bond) { return bond.opacity > 0.9; }));
  }

  Learner learner;
};

TEST(ReplicationExercise, CanBeFinishedOnEveryDisplay) {
  for (const Size display : displays::all) expectExercisePlaysThrough(replication, display);
}

TEST(ReplicationExercise, GoesBackFromEveryStep) {
  for (const Size display : displays::all) expectExerciseGoesBack(replication, display, {});
}

// Each spare enzyme waits whole at the top right, between the screen's top edge and the DNA, on every
// display.
TEST(ReplicationExercise, SpareEnzymesWaitClearOfTheDna) {
  for (const Size display : displays::all) {
    Learner learner(display);
    learner.frameLength = 100;
    openExercise(learner, replication);
    for (const auto& [step, spare] : {std::pair{5, "img/polymerase3.png"},
                                      {11, "img/primase.png"},
                                      {13, "img/polymerase3.png"},
                                      {15, "img/polymeraseI.png"},
                                      {19, "img/ligase.png"}}) {
      SCOPED_TRACE(std::to_string(display.width) + "x" + std::to_string(display.height) + ", step " +
                   std::to_string(step));
      doExerciseUpTo(learner, replication, step);
      learner.settle();
      ASSERT_TRUE(learner.sees("img/smallerChain.png"));
      const double dnaTop = learner.sightsOf("img/smallerChain.png").front().box.top;
      int waiting = 0;
      for (const Sight& sight : learner.sightsOf(spare)) {
        if (sight.box.center().y > dnaTop || sight.box.right < learner.screen().right - 100) continue;
        ++waiting;
        EXPECT_LE(sight.box.bottom, dnaTop);
        EXPECT_GE(sight.box.top, learner.screen().top);
      }
      EXPECT_GT(waiting, 0);
    }
  }
}

TEST_F(ReplicationExerciseSteps, PrevIsLockedWhileAStepComesInOrLeaves) {
  const auto locked = [](int milliseconds) {
    return "LOCKPREV @" + std::to_string(milliseconds) + " UNLOCKPREV";
  };
  std::map<int, std::string> entries{{2, locked(3500)},
                                     {4, locked(3001)},
                                     {5, locked(501)},
                                     {7, locked(2000)},
                                     {11, locked(5002)},
                                     {13, locked(3000)},
                                     {15, locked(4002)},
                                     {19, locked(5001)},
                                     {20, locked(1001)},
                                     {22, locked(4000)},
                                     {32, locked(700) + " LEARNFINISH"}};
  for (int step = 23; step <= 31; ++step) entries[step] = locked(700);
  // These three follow a close-up that takes its time to leave.
  entries[3] = locked(3000);
  entries[10] = "@1000 LOCKPREV @4500 UNLOCKPREV";
  entries[21] = locked(3000);
  // Ligase first seals the two joints by the origin.
  entries[22] = locked(7701);

  learner.settle();
  SignalLog log(learner);
  for (int step = 2; step <= 32; ++step) {
    std::string signals;
    while (learner.step() < step) {
      // A move's signals count from the moment at which her finger leaves the screen.
      learner.onFrame = [&log] { (void)log.take(); };
      moveInReplication(learner, step - 1);
      learner.onFrame = {};
      learner.settle();
      signals = log.take();
    }
    EXPECT_EQ(signals, entries[step]) << "step " << step;
  }
}

TEST_F(ReplicationExerciseSteps, DropsCountOnlyStrictlyInsideTheirBoxes) {
  struct Case {
    int step;
    Point target;
    Size box;
    std::string piece{};
  };
  const Case cases[] = {{4, {190, 69}, {30, 30}},
                        {5, {395, 100}, {80, 80}},
                        {7, {317, 171}, {41, 73}, "img/Tnucleotide.png"},
                        {11, rightPrimer, {80, 80}},
                        {12, leftPrimer, {57, 60}},
                        {13, leftPrimer, {80, 80}},
                        {15, leftPrimer, {80, 80}},
                        {16, leftPrimer, {64, 71}},
                        {17, rightPrimer, {80, 80}},
                        {18, rightPrimer, {64, 71}},
                        {19, leftPrimer, {80, 80}}};
  for (const Case& each : cases) {
    SCOPED_TRACE("step " + std::to_string(each.step));
    reach(each.step);
    const Point half{each.box.width / 2, each.box.height / 2};
    EXPECT_FALSE(drops(each.target + Point{half.x, 0}, each.piece));
    EXPECT_FALSE(drops(each.target - Point{0, half.y}, each.piece));
    EXPECT_TRUE(drops(each.target + Point{half.x - 0.5, 0.5 - half.y}, each.piece));
  }
}

// A nucleotide dragged to the screen's edge while the close-up still opens is carried off the screen as the
// close-up grows, and from under the finger. Lifted at once, or only once the close-up has opened, it glides
// back to its tray.
TEST(ReplicationExercise, ANucleotideDraggedAsTheCloseUpOpensNeverEndsOffTheScreen) {
  for (const bool isLiftedAtOnce : {true, false}) {
    SCOPED_TRACE(isLiftedAtOnce ? "lifted at once" : "lifted once it has opened");
    Learner learner;
    learner.frameLength = 100;
    openExercise(learner, replication);
    doExerciseUpTo(learner, replication, 6);
    learner.settle();
    moveInExercise(learner, replication);
    ASSERT_EQ(learner.step(), 7);
    learner.wait(1300);
    const Target piece = learner.target("img/Anucleotide.png");
    const std::size_t shown = learner.sightsOf(piece.picture).size();
    const Box visible = learner.app.stage().visibleArea();
    const Point edge{visible.left + 25, piece.grip.y};
    learner.press(piece.grip);
    learner.slide(edge);
    if (!isLiftedAtOnce) learner.settle();
    learner.lift(edge);
    learner.settle();
    const std::vector<Sight> sights = learner.sightsOf(piece.picture);
    ASSERT_EQ(sights.size(), shown);
    for (const Sight& sight : sights) {
      EXPECT_GE(sight.box.left, visible.left);
      EXPECT_LE(sight.box.right, visible.right);
    }
  }
}

TEST_F(ReplicationExerciseSteps, HelicaseIsJudgedByItsXAlone) {
  reach(1);
  EXPECT_FALSE(drops({315, 149}));
  EXPECT_EQ(learner.placeOf("img/helicase.png"), (Point{45, 85}));
  EXPECT_FALSE(canGoBack(learner));
  EXPECT_TRUE(drops({316, 30}));
}

TEST_F(ReplicationExerciseSteps, PairsBreakFromTheRightUnderATapOrASlidingFinger) {
  reach(2);
  learner.tap({237, 137});
  EXPECT_EQ(count("img/binding.png"), 15);
  learner.tap({397, 137});
  EXPECT_EQ(count("img/binding.png"), 13);
  learner.drag({397, 137}, {122, 137});
  EXPECT_EQ(count("img/binding.png"), 0);
  learner.settle();
  EXPECT_EQ(learner.step(), 3);
}

TEST_F(ReplicationExerciseSteps, HelicaseAndTheLeadingPolymeraseNeverBackUp) {
  for (const auto& [step, strand] : {std::pair{3, "img/untangledDNA.png"}, {10, "img/daughterStrand1.png"}}) {
    reach(step);
    const Target enzyme = learner.target();
    learner.press(enzyme.grip);
    learner.slide(enzyme.grip - Point{60, 0});
    learner.slide(enzyme.grip - Point{45, 0});
    const Box body = learner.sightsOf(enzyme.picture).front().box;
    EXPECT_NEAR(body.center().x, enzyme.position.x - 60, 0.01);
    EXPECT_NEAR(learner.sightsOf(strand).front().box.left, body.center().x, body.width() / 2);
    learner.lift(enzyme.grip - Point{45, 0});
    EXPECT_EQ(learner.step(), step + 1);
  }
}

// Pulled either way and back, the lagging polymerases only ever go right, away from the fork, and no further
// than the next primer; each fragment's growing end stays under the polymerase that makes it, or that primer.
TEST_F(ReplicationExerciseSteps, OkazakiFragmentsGrowAwayFromTheForkAndNeverBackUp) {
  reach(14);
  const Point grip = leftPrimer + onPrimer;
  learner.press(grip);
  double furthest = 0;
  for (const double across : {-40.0, 80.0, 40.0, 300.0}) {
    learner.slide(grip + Point{across, 0});
    furthest = std::clamp(across, furthest, 250.0);
    const std::vector<Sight> enzymes = learner.sightsOf("img/polymerase3.png");
    EXPECT_TRUE(std::any_of(
        enzymes.begin(), enzymes.end(),
        [&](const Sight& enzyme) { return std::abs(enzyme.box.center().x - (grip.x + furthest)) < 0.01; }))
        << "pulled " << across;
    // The other fork's two strands grow under theirs: its leading strand to the right, off the screen, and
    // its fragment above to the left, up to the leading strand's primer.
    const Box leading = boxOf("img/otherForkLeading.png");
    if (leading.width() > 0 && leading.right < learner.screen().right) {
      EXPECT_TRUE(std::any_of(enzymes.begin(), enzymes.end(),
                              [&](const Sight& enzyme) {
                                return enzyme.box.left <= leading.right && leading.right <= enzyme.box.right;
                              }))
          << "pulled " << across;
    }
    const Box above = boxOf("img/otherForkFragment.png");
    const double primerEnd = ForkPlaces(learner.screen()).leadingPrimer.x + 15;
    if (above.width() > 0) {
      EXPECT_GE(above.left, primerEnd - 0.5);
    }
    if (above.width() > 0 && above.left > primerEnd) {
      EXPECT_TRUE(std::any_of(enzymes.begin(), enzymes.end(),
                              [&](const Sight& enzyme) {
                                return enzyme.box.left <= above.left && above.left <= enzyme.box.right;
                              }))
          << "pulled " << across;
    }
    // Once it reaches the next primer, it runs on under that, and a unit into the next fragment.
    std::vector<Sight> covers = learner.sightsOf("img/primer.png");
    covers.insert(covers.end(), enzymes.begin(), enzymes.end());
    for (const Sight& fragment : learner.sightsOf("img/okazakiFragment.png")) {
      const double end = fragment.box.right - 1;
      EXPECT_TRUE(
          std::any_of(covers.begin(), covers.end(),
                      [end](const Sight& cover) { return cover.box.left <= end && end <= cover.box.right; }))
          << "pulled " << across;
    }
  }
  learner.lift(grip + Point{300, 0});
  EXPECT_EQ(learner.step(), 15);
}

// Once the fragments are made, the other fork's leading strand runs on off the screen at the right, and its
// fragment above meets the leading strand's primer; once polymerase I has been there, it has grown on over
// the primer's place.
TEST_F(ReplicationExerciseSteps, TheOtherForksFragmentTakesTheLeadingPrimersPlace) {
  const double primerEnd = ForkPlaces(learner.screen()).leadingPrimer.x + 15;
  reach(16);
  EXPECT_GE(boxOf("img/otherForkLeading.png").right, learner.screen().right);
  EXPECT_NEAR(boxOf("img/otherForkFragment.png").left, primerEnd, 0.5);
  EXPECT_TRUE(learner.sees("img/leadingPrimer.png"));
  reach(20);
  EXPECT_FALSE(learner.sees("img/leadingPrimer.png"));
  EXPECT_NEAR(boxOf("img/otherForkFragment.png").left, primerEnd - 30, 0.5);
}

// Each primase, too, takes only one primer.
TEST_F(ReplicationExerciseSteps, ATakenSiteRefusesASecondProtein) {
  for (const auto& [step, site] : {std::pair{4, Point{70, 69}}, {11, leftPrimer}, {12, rightPrimer}}) {
    reach(step);
    EXPECT_TRUE(drops(site));
    EXPECT_FALSE(drops(site + Point{5, 5}));
  }
}

// Dropped on the leading strand's primer, polymerase III rests at its 3' end, as the close-up then shows it:
// it holds the left of the primer's two nucleotides, and keeps clear of the other, the origin's line and the
// other fork's name.
TEST(ReplicationExercise, PolymeraseIIIRestsOnThePrimersThreePrimeEnd) {
  atStepOnEachDisplay(6, [](Learner& learner) {
    learner.settle();
    const Box primer = learner.sightsOf("img/leadingPrimer.png").front().box;
    const double threePrime = primer.left + primer.width() / 4;
    const std::vector<Sight> enzymes = learner.sightsOf("img/polymerase3.png");
    const auto onIt = std::ranges::min_element(
        enzymes, {}, [&](const Sight& enzyme) { return distance(enzyme.box.center(), primer.center()); });
    ASSERT_NE(onIt, enzymes.end());
    const Box enzyme = onIt->box;
    constexpr double halfABase = 7;
    EXPECT_GT(enzyme.right, threePrime);
    EXPECT_LT(enzyme.right, threePrime + halfABase);
    EXPECT_LT(enzyme.right, learner.screen().centerX + 152.4) << "over the origin's line";
    EXPECT_LT(enzyme.right, learner.sightsOf("img/labelOtherFork.png").front().box.left);
  });
}

// Once polymerase III has landed, the circle that she dropped it on fades, leaving it the one thing to tap;
// going back to the drop shows the circle again.
TEST_F(ReplicationExerciseSteps, TheLeadingPrimersCircleFadesOncePolymeraseIIIHasLanded) {
  const auto litCircles = [this] {
    return std::ranges::count_if(learner.frame().marks, [](const Mark& mark) {
      return mark.kind == Mark::Kind::Ellipse && mark.color.red == amber.red &&
             mark.color.green == amber.green && mark.color.blue == amber.blue && mark.color.alpha > 0;
    });
  };
  reach(5);
  learner.settle();
  EXPECT_EQ(litCircles(), 1);
  reach(6);
  learner.settle();
  EXPECT_EQ(litCircles(), 0);
  tapPrev(learner);
  learner.settle();
  EXPECT_EQ(learner.step(), 5);
  EXPECT_EQ(litCircles(), 1);
}

// While polymerase I works at a primer, no end's mark peeps out from under it; lifted off the DNA between the
// primers, it stands clear of the upper strand and whole on the screen.
// As the fragments are finished, the polymerase that goes on past the origin has faded before it reaches the
// screen's right edge: no frame shows it cut there. (The one that comes in from the fork's side, at the left,
// slides into view from beyond the edge, building as it comes.)
TEST(ReplicationExercise, NoPolymeraseIsCutAtTheEdgeAsTheFragmentsAreFinished) {
  atStepOnEachDisplay(14, [](Learner& learner) {
    learner.frameLength = 50;
    moveInReplication(learner, 14);
    for (int waited = 0; waited < 3000; waited += 50) {
      learner.wait(50);
      ASSERT_EQ(learner.step(), 15);
      for (const Sight& enzyme : learner.sightsOf("img/polymerase3.png")) {
        if (enzyme.opacity == 0) continue;
        const double edge = learner.screen().right;
        EXPECT_FALSE(enzyme.box.left < edge && enzyme.box.right > edge)
            << "cut at " << learner.now() << ", opacity " << enzyme.opacity;
      }
    }
  });
}

TEST(ReplicationExercise, PolymeraseIHidesNoMarkAndLiftsClearOfTheDna) {
  atStepOnEachDisplay(16, [](Learner& learner) {
    for (const int step : {16, 17, 18}) {
      SCOPED_TRACE(step);
      doExerciseUpTo(learner, replication, step);
      learner.settle();
      const Box enzyme = learner.sightsOf("img/polymeraseI.png").front().box;
      if (step == 17) {
        EXPECT_LE(enzyme.bottom, learner.sightsOf("img/smallerChain.png").front().box.top);
        EXPECT_GE(enzyme.top, learner.screen().top);
        continue;
      }
      for (const char* const end : {"img/prime3.png", "img/prime5.png"}) {
        for (const Sight& mark : learner.sightsOf(end)) {
          EXPECT_TRUE(mark.opacity == 0 || mark.box.intersection(enzyme).isEmpty()) << end;
        }
      }
    }
  });
}

// The other fork's name is drawn over that fork's polymerase as it builds and lets go, wherever it has not
// made way for it.
TEST_F(ReplicationExerciseSteps, TheOtherForksNameShowsOverItsPolymerase) {
  reach(14);
  learner.settle();
  moveInReplication(learner, 14);
  int shown = 0;
  for (int moment = 0; moment < 3000; moment += 100, learner.wait(100)) {
    std::vector<std::string> drawn;
    for (const Mark& mark : learner.frame().marks) drawn.push_back(mark.content);
    const auto name = std::ranges::find(drawn, "img/labelOtherFork.png");
    if (name == drawn.end()) continue;
    ++shown;
    EXPECT_EQ(std::find(name, drawn.end(), "img/polymerase3.png"), drawn.end()) << moment << " ms";
  }
  EXPECT_GT(shown, 0);
}

// The polymerase III that she docks on the primer by the origin covers neither the origin's line nor its
// name.
// Docked on the lagging primers, neither polymerase III reaches down to the origin's name, at the foot of its
// line, on any display.
TEST(ReplicationExercise, TheDockedPolymerasesKeepAboveTheOriginsName) {
  atStepOnEachDisplay(14, [](Learner& learner) {
    learner.settle();
    const Box origin = learner.sightsOf("img/labelOrigin.png").front().box;
    constexpr double nameHeight = 15;
    for (const Sight& enzyme : learner.sightsOf("img/polymerase3.png"))
      EXPECT_LT(enzyme.box.bottom, origin.bottom - nameHeight);
  });
}

TEST_F(ReplicationExerciseSteps, TheOriginsMarkShowsOverThePolymeraseDockedBesideIt) {
  reach(14);
  learner.settle();
  std::vector<std::string> drawn;
  for (const Mark& mark : learner.frame().marks) drawn.push_back(mark.content);
  const auto origin = std::ranges::find(drawn, "img/labelOrigin.png");
  ASSERT_NE(origin, drawn.end());
  EXPECT_EQ(std::find(origin, drawn.end(), "img/polymerase3.png"), drawn.end());
}

// Once she has given a primase its primer, the primase stands aside and the primer shows whole, whichever she
// gives first, on every display. Until then the primase lies over the primer that it has made, which never
// covers its name.
TEST(ReplicationExercise, APrimaseStandsAsideFromThePrimerThatItHasMade) {
  atStepOnEachDisplay(12, [](Learner& learner) {
    const ForkPlaces places(learner.screen());
    for (const Point site : places.primers) {
      learner.carry(learner.target("img/primer.png"), site);
      for (int moment = 0; moment <= 700; moment += 50, learner.wait(50)) {
        const std::vector<Mark>& marks = learner.frame().marks;
        const auto isAt = [&](const Mark& mark, const std::string& picture) {
          return mark.content == picture && mark.color.alpha > 0;
        };
        for (std::size_t primer = 0; primer < marks.size(); ++primer) {
          const Box laid = marks[primer].transform(marks[primer].box);
          if (!isAt(marks[primer], "img/primer.png") || distance(laid.center(), site) >= 1) continue;
          for (std::size_t primase = 0; primase < primer; ++primase) {
            EXPECT_FALSE(isAt(marks[primase], "img/primase.png") &&
                         !marks[primase].transform(marks[primase].box).intersection(laid).isEmpty())
                << moment << " ms after the drop at " << site.x << ", a primer lies over its primase";
          }
        }
      }
      learner.settle();
      const std::vector<Sight> primers = learner.sightsOf("img/primer.png");
      const auto onIt = std::ranges::find_if(
          primers, [&](const Sight& primer) { return distance(primer.box.center(), site) < 1; });
      ASSERT_NE(onIt, primers.end());
      for (const Sight& primase : learner.sightsOf("img/primase.png"))
        EXPECT_TRUE(onIt->box.intersection(primase.box).isEmpty()) << site.x;
    }
  });
}

// As the fragments are finished, the other fork's polymerase comes to rest on the upper template by the
// origin and lifts off: there it never lies against the other fork's name, which is back in its place at the
// end.
TEST(ReplicationExercise, TheOtherForksPolymeraseFinishesClearOfThatForksName) {
  atStepOnEachDisplay(14, [](Learner& learner) {
    learner.frameLength = 50;
    moveInReplication(learner, 14);
    ASSERT_EQ(learner.step(), 15);
    const ForkPlaces places(learner.screen());
    // It may pass under the name while it still builds; once it has stopped, it stays clear of it.
    learner.wait(2000);
    for (int waited = 2000; waited < 4000; waited += 50, learner.wait(50)) {
      if (learner.opacityOf("img/labelOtherFork.png") == 0) continue;
      const Box name = learner.sightsOf("img/labelOtherFork.png").front().box;
      for (const Sight& enzyme : learner.sightsOf("img/polymerase3.png")) {
        if (enzyme.opacity == 0 || enzyme.box.center().y > places.otherForkName.y) continue;
        EXPECT_TRUE(enzyme.box.intersection(name).isEmpty()) << waited << " ms into the step";
      }
    }
    learner.settle();
    EXPECT_EQ(learner.opacityOf("img/labelOtherFork.png"), 1);
    EXPECT_EQ(learner.placeOf("img/labelOtherFork.png"), places.otherForkName);
  });
}

// Polymerase I, which comes to the leading strand's primer from beside the other fork's name, never lies over
// that name while it works there; where it would, the name makes way, and it is back in its place at the end.
TEST(ReplicationExercise, PolymeraseIReplacesTheLeadingPrimerClearOfTheOtherForksName) {
  atStepOnEachDisplay(18, [](Learner& learner) {
    learner.frameLength = 50;
    moveInReplication(learner, 18);
    ASSERT_EQ(learner.step(), 19);
    const ForkPlaces places(learner.screen());
    // It lifts off the lower strand first, below the name, and then comes onto the upper.
    learner.wait(700);
    for (int waited = 700; waited < 2400; waited += 50, learner.wait(50)) {
      if (learner.opacityOf("img/labelOtherFork.png") == 0) continue;
      const Box name = learner.sightsOf("img/labelOtherFork.png").front().box;
      for (const Sight& enzyme : learner.sightsOf("img/polymeraseI.png")) {
        const Box over = enzyme.box.intersection(name);
        // Boxes that barely touch leave the drawings apart.
        EXPECT_TRUE(over.isEmpty() || over.width() < 2) << waited << " ms into the step";
      }
    }
    learner.settle();
    EXPECT_EQ(learner.opacityOf("img/labelOtherFork.png"), 1);
    EXPECT_EQ(learner.placeOf("img/labelOtherFork.png"), places.otherForkName);
  });
}

// Once they have made their primers, the primases leave the template where they stand, each by its own
// primer, rather than glide along the template over its bases or swell over them, and are gone before
// polymerase III comes.
TEST_F(ReplicationExerciseSteps, EachPrimaseLiftsOffByItsOwnPrimer) {
  reach(12);
  for (const Point site : ForkPlaces(learner.screen()).primers) {
    learner.carry(learner.target("img/primer.png"), site);
    learner.wait(700);
  }
  const std::vector<Sight> before = learner.sightsOf("img/primase.png");
  ASSERT_THAT(before, SizeIs(2));
  for (int moment = 50; moment <= 3000; moment += 50) {
    learner.wait(50);
    const std::vector<Sight> now = learner.sightsOf("img/primase.png");
    if (now.empty()) break;
    ASSERT_THAT(now, SizeIs(2));
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_LT(distance(now[i].box.center(), before[i].box.center()), 3) << moment << " ms into the step";
      EXPECT_NEAR(now[i].box.width(), before[i].box.width(), 1) << moment << " ms into the step";
    }
  }
  EXPECT_FALSE(learner.sees("img/primase.png"));
}

// As the polymerases finish the fragments, the one that comes in from the left passes under the fork's name,
// and the other fork's under its own, rather than cover them.
TEST_F(ReplicationExerciseSteps, ThePolymerasesFinishingTheFragmentsPassUnderTheForksNames) {
  reach(14);
  moveInExercise(learner, replication);
  int seenTogether = 0;
  for (int moment = 0; moment < 2000; moment += 50, learner.wait(50)) {
    const std::vector<Mark>& marks = learner.frame().marks;
    const auto lastOf = [&marks](const std::string& picture) {
      for (std::size_t i = marks.size(); i > 0; --i) {
        if (marks[i - 1].content == picture) return static_cast<int>(i - 1);
      }
      return -1;
    };
    const int polymerase = lastOf("img/polymerase3.png");
    for (const char* name : {"img/labelreplicationFork.png", "img/labelOtherFork.png"}) {
      const int label = lastOf(name);
      if (polymerase < 0 || label < 0) continue;
      ++seenTogether;
      EXPECT_GT(label, polymerase) << name << " at " << moment << " ms";
    }
  }
  EXPECT_GT(seenTogether, 0);
}

// The templates' names make way for the close-up of the nick before it shows, rather than run through it as
// it fades in, and come back once it has gone.
TEST(ReplicationExercise, TheNicksCloseUpComesInClearOfTheTemplatesNames) {
  atStepOnEachDisplay(19, [](Learner& learner) {
    const std::vector<std::string> names{"img/leadingStrand.png", "img/laggingStrand.png"};
    learner.frameLength = 20;
    learner.carry(learner.target(), ForkPlaces(learner.screen()).primers[1]);
    for (int waited = 0; waited < 1500; waited += 20) {
      learner.wait(20);
      const std::vector<Sight> card = learner.sightsOf("img/LigaseWindow1.png");
      if (card.empty() || card.front().opacity < 0.5) continue;
      for (const std::string& name : names) {
        for (const Sight& seen : learner.sightsOf(name)) {
          if (!seen.box.intersection(card.front().box).isEmpty()) {
            EXPECT_LT(seen.opacity, 0.05) << name << " at " << waited << " ms";
          }
        }
      }
    }
    ASSERT_EQ(learner.step(), 20);
    learner.tap(learner.target().grip);
    learner.settle();
    ASSERT_EQ(learner.step(), 21);
    for (const std::string& name : names) EXPECT_TRUE(learner.sees(name)) << name;
  });
}

// A template is named leading or lagging only once a caption has said what that means: until then each is
// named by its ends alone.
TEST_F(ReplicationExerciseSteps, TheTemplatesAreNamedLeadingAndLaggingOnceTheCaptionsSaySo) {
  for (int step = 4; step <= 11; ++step) {
    reach(step);
    learner.settle();
    SCOPED_TRACE(step);
    EXPECT_EQ(learner.sees("img/leadingStrand.png"), step >= 10);
    EXPECT_EQ(learner.sees("img/upperTemplate.png"), step < 10);
    EXPECT_EQ(learner.sees("img/laggingStrand.png"), step >= 11);
    EXPECT_EQ(learner.sees("img/lowerTemplate.png"), step < 11);
  }
}

// Ligase stays in view on the nick beside the close-up of the bond that it makes, on every display: the card
// lies clear of it whole, from its first faint showing until it has gone back into the nick.
TEST(ReplicationExercise, LigaseShowsOnTheNickBesideItsCloseUp) {
  atStepOnEachDisplay(19, [](Learner& learner) {
    learner.frameLength = 20;
    learner.carry(learner.target(), ForkPlaces(learner.screen()).primers[1]);
    const auto checkClear = [&](const std::string& card, int waited) {
      for (const Sight& shown : learner.sightsOf(card)) {
        EXPECT_NEAR(shown.box.width(), 195 * 0.9, 1) << card << " cut at " << waited << " ms";
        for (const Sight& ligase : learner.sightsOf("img/ligase.png")) {
          EXPECT_GT(ligase.opacity, 0.99);
          EXPECT_TRUE(ligase.box.intersection(shown.box).isEmpty()) << card << " at " << waited << " ms";
        }
      }
    };
    for (int waited = 0; waited < 1100; waited += 20) {
      learner.wait(20);
      checkClear("img/LigaseWindow1.png", waited);
    }
    ASSERT_EQ(learner.step(), 20);
    ASSERT_TRUE(learner.sees("img/ligase.png"));
    learner.tap(learner.target().grip);
    for (int waited = 0; waited < 3000 && learner.step() == 20; waited += 20) {
      learner.wait(20);
      const std::vector<Sight> sealed = learner.sightsOf("img/LigaseWindow2.png");
      if (!sealed.empty() && sealed.front().box.width() > 175) checkClear("img/LigaseWindow2.png", waited);
    }
  });
}

// It grows out of the six rungs of the helix under the origin that it enlarges.
TEST(ReplicationExercise, TheCloseUpOfTheBondsGrowsOutOfItsPairsAtTheOrigin) {
  atStepOnEachDisplay(1, [](Learner& learner) {
    const Point origin = learner.screen().center() + Point{155, -11};
    learner.carry(learner.target(), origin);
    learner.frameLength = 10;
    learner.wait(1510);
    ASSERT_EQ(learner.step(), 2);
    ASSERT_TRUE(learner.sees("img/zoomedDNA.png"));
    const Point pairs{learner.screen().centerX + closeUp::originHelixX, learner.screen().centerY - 10};
    EXPECT_LT(distance(learner.sightsOf("img/zoomedDNA.png").front().box.center(), pairs), 5);
  });
}

TEST_F(ReplicationExerciseSteps, TheLeadingStrandStartsFromAPrimerThatPolymeraseIReplaces) {
  reach(5);
  learner.settle();
  ASSERT_TRUE(learner.sees("img/leadingPrimer.png"));
  const Point primer = learner.placeOf("img/leadingPrimer.png");
  EXPECT_TRUE(drops(primer + Point{16.5, -12}));
  reach(18);
  EXPECT_TRUE(learner.sees("img/leadingPrimer.png"));
  reach(20);
  EXPECT_FALSE(learner.sees("img/leadingPrimer.png"));
  EXPECT_TRUE(learner.sightsOf("img/daughterStrand1.png").front().box.contains(primer));
}

// As the close-up of the bonds fades, the main view under it already shows the six nucleotides she built
// there, with polymerase III at their 3' end, rather than the bare primer with the enzyme still on it.
TEST_F(ReplicationExerciseSteps, TheBuiltStrandShowsAsTheCloseUpLeaves) {
  reach(9);
  learner.settle();
  const double primerLeft = boxOf("img/leadingPrimer.png").left;
  const double primerTop = boxOf("img/leadingPrimer.png").top;
  // The main view's polymerase III stands on the upper template.
  const auto polymerases = [this] { return learner.sightsOf("img/polymerase3.png"); };
  const auto closeUp = [this] { return learner.sightsOf("img/framePrimed.png"); };
  // She taps every bond; the close-up then begins to fade.
  for (int waited = 0; waited < 10000 && !closeUp().empty() && closeUp().front().opacity > 0.8;
       waited += 100) {
    if (!learner.targets().empty()) moveInReplication(learner, 9);
    learner.wait(100);
  }
  ASSERT_EQ(learner.step(), 9);
  ASSERT_THAT(polymerases(), SizeIs(1));
  const Box main = polymerases().front().box;
  EXPECT_NEAR(main.center().x, ForkPlaces(learner.screen()).leadingPauseX, 1);
  EXPECT_TRUE(main.contains({main.center().x, primerTop}));
  EXPECT_LT(boxOf("img/daughterStrand1.png").left, primerLeft - 100) << "six nucleotides";
}

// The close-ups of the pairs and of the nick come and go opaque: no frame shows the view through a card.
TEST_F(ReplicationExerciseSteps, TheCloseUpsComeAndGoWithoutShowingTheViewThrough) {
  learner.frameLength = 50;
  const auto wholeOrGone = [this](const char* card) {
    for (const Sight& sight : learner.sightsOf(card))
      EXPECT_TRUE(sight.opacity == 0 || sight.opacity == 1)
          << card << " at " << sight.opacity << " in step " << learner.step() << " at " << learner.now();
  };
  const auto workThrough = [this, &wholeOrGone](int step, const char* card) {
    reach(step);
    for (int waited = 0; waited < 12000 && learner.step() == step; waited += 50) {
      if (!learner.targets().empty()) moveInReplication(learner, step);
      learner.wait(50);
      wholeOrGone(card);
    }
    EXPECT_GT(learner.step(), step);
  };
  workThrough(7, "img/framePrimed.png");
  workThrough(9, "img/framePrimed.png");
  workThrough(20, "img/LigaseWindow2.png");
}

TEST_F(ReplicationExerciseSteps, AGlidingPolymeraseLocksPrevAndCanBeCaught) {
  reach(5);
  learner.carry(learner.target(), {155, 151});
  learner.wait(500);
  EXPECT_FALSE(canGoBack(learner));
  const Point caught = learner.placeOf("img/polymerase3.png");
  learner.press(caught);
  learner.wait(600);
  EXPECT_EQ(learner.placeOf("img/polymerase3.png"), caught);
  EXPECT_TRUE(canGoBack(learner));
}

// The close-up hides the marks of both forks, which it would cut, rather than cover them; the tray of free
// nucleotides goes once she has emptied it.
TEST_F(ReplicationExerciseSteps, TheCloseUpHidesTheForksMarksAndLosesItsTrayOnceEmpty) {
  reach(7);
  learner.settle();
  EXPECT_FALSE(learner.sees("img/labelreplicationFork.png"));
  EXPECT_FALSE(learner.sees("img/labelOtherFork.png"));
  EXPECT_TRUE(learner.sees("img/trayAbove.png"));
  reach(8);
  learner.settle();
  EXPECT_FALSE(learner.sees("img/trayAbove.png"));
}

TEST_F(ReplicationExerciseSteps, TheNewStrandIsBuiltStrictlyFromTheRight) {
  reach(7);
  EXPECT_FALSE(drops(slotOnScreen(learner, 4), "img/Anucleotide.png"));
  EXPECT_FALSE(drops(slotOnScreen(learner, 5), "img/Anucleotide.png"));

  // Each base starts to pair as it lands: its bonds show, faintly, before she forms them.
  learner.carry(learner.target("img/Tnucleotide.png"), slotOnScreen(learner, 5));
  learner.settle();
  EXPECT_EQ(count("img/binding.png"), 2);
  EXPECT_EQ(fullBonds(), 0);

  reach(8);
  EXPECT_EQ(count("img/binding.png"), 15);
  EXPECT_EQ(fullBonds(), 0);
  const auto tapPyrophosphate = [this](int pair) {
    // A finger is broader than the picture, and may land beside it.
    learner.tap(slotOnScreen(learner, pair) + Point{-14 + 12, 53});
  };
  tapPyrophosphate(4);
  EXPECT_EQ(count("img/P2.png"), 6);
  // The first nucleotide is joined to the primer.
  tapPyrophosphate(5);
  ASSERT_EQ(count("img/link.png"), 1);
  EXPECT_EQ(learner.placeOf("img/link.png"), (Point{337, 193}));
  tapPyrophosphate(4);
  EXPECT_EQ(count("img/P2.png"), 4);
  EXPECT_EQ(count("img/link.png"), 2);

  reach(9);
  for (const int bonds : {2, 4, 7, 10, 12, 15}) {
    learner.tap(learner.target().grip);
    EXPECT_EQ(fullBonds(), bonds);
  }
  // Going back in the second before the close-up reports leaves her at the earlier step.
  tapPrev(learner);
  learner.settle();
  EXPECT_EQ(learner.step(), 8);
}

// In the close-up polymerase III holds the new strand's 3' end, the primer's at first: after each drop it
// stands over the nucleotide that she brought last, and short of the slot that she fills next. Its name
// lies on it between that pair and the next, where no base covers it.
TEST(ReplicationExercise, PolymeraseIIIStepsOnToTheGrowingEndInTheCloseUp) {
  atStepOnEachDisplay(7, [](Learner& learner) {
    learner.settle();
    expectPolymeraseAtTheEnd(learner, closeUp::pairCount);
    for (int end = closeUp::pairCount - 1; end >= 0; --end) {
      moveInBasePairingPanel(learner, NucleicAcid::DNA);
      learner.settle();
      expectPolymeraseAtTheEnd(learner, end);
    }
  });
}

// The new strand's 3' mark stands at its free end, left of the primer at first, and moves left with that end
// as each nucleotide is added: never beside the empty slots beyond it.
TEST(ReplicationExercise, TheThreePrimeMarkMovesWithTheGrowingEnd) {
  atStepOnEachDisplay(7, [](Learner& learner) {
    constexpr double pitch = 45.2;
    for (int end = closeUp::pairCount; end >= 0; --end) {
      if (end < closeUp::pairCount) moveInBasePairingPanel(learner, NucleicAcid::DNA);
      learner.settle();
      SCOPED_TRACE("3' end in slot " + std::to_string(end));
      const Box card = learner.sightsOf("img/framePrimed.png").front().box;
      std::vector<Box> marks;
      for (const Sight& sight : learner.sightsOf("img/prime3.png"))
        if (sight.opacity > 0 && !sight.box.intersection(card).isEmpty()) marks.push_back(sight.box);
      ASSERT_EQ(marks.size(), 1U);
      // The end's nucleotide, the primer's first beyond the last slot.
      const double last =
          slotOnScreen(learner, closeUp::pairCount - 1).x + pitch * (end - closeUp::pairCount + 1);
      EXPECT_LT(marks[0].right, last);
      EXPECT_GT(marks[0].left, last - pitch + 5);
    }
  });
}

// Once the strand is built and linked, polymerase III moves on along the template, out of the close-up, so
// that the pairs whose bonds she forms are in full view.
TEST_F(ReplicationExerciseSteps, PolymeraseIIIMovesOnOffThePairsWhoseBondsSheForms) {
  reach(9);
  learner.settle();
  for (const char* const enzyme : {"img/polymerase3Unnamed.png", "img/polymerase3Name.png"})
    for (const Sight& sight : learner.sightsOf(enzyme)) EXPECT_EQ(sight.opacity, 0) << enzyme;
  // Back at the linking, it holds the strand's 3' end again.
  tapPrev(learner);
  learner.settle();
  ASSERT_EQ(learner.step(), 8);
  EXPECT_EQ(learner.opacityOf("img/polymerase3Unnamed.png"), 1);
}

// As it moves on and fades, it never shows past the close-up's card, in the frames of its motion either.
TEST_F(ReplicationExerciseSteps, PolymeraseIIIFadesWithinTheCloseUpsCard) {
  learner.frameLength = 20;
  reach(8);
  while (learner.step() == 8) moveInReplication(learner, 8);
  const Box card = boxOf("img/framePrimed.png");
  for (int sample = 0; sample < 40; ++sample) {
    SCOPED_TRACE(sample);
    for (const char* const enzyme : {"img/polymerase3Unnamed.png", "img/polymerase3Name.png"}) {
      for (const Sight& sight : learner.sightsOf(enzyme)) {
        if (sight.opacity == 0) continue;
        EXPECT_GE(sight.box.left, card.left) << enzyme;
        EXPECT_LE(sight.box.right, card.right) << enzyme;
      }
    }
    learner.wait(20);
  }
}

// Each waits apart from the others, its phosphates too, above the close-up's frame, so that the primer and
// its template show whole; and it stands up and grows to full size as it is picked up.
TEST(ReplicationExercise, TheFreeNucleotidesWaitApartAndClearOfThePrimer) {
  atStepOnEachDisplay(7, [](Learner& learner) {
    learner.settle();
    std::vector<Box> pieces;
    for (const char* picture :
         {"img/Anucleotide.png", "img/Cnucleotide.png", "img/Gnucleotide.png", "img/Tnucleotide.png"})
      pieces.push_back(learner.sightsOf(picture).front().box);
    const std::vector<Sight> phosphates = learner.sightsOf("img/P2.png");
    ASSERT_TRUE(learner.sees("img/trayAbove.png"));
    const Box tray = learner.sightsOf("img/trayAbove.png").front().box;
    const Box frame = learner.sightsOf("img/framePrimed.png").front().box;
    EXPECT_TRUE(tray.intersection(frame).isEmpty());
    EXPECT_GE(tray.top, learner.screen().top);
    for (const Sight& phosphate : phosphates)
      EXPECT_EQ(phosphate.box.intersection(tray), phosphate.box) << "off the tray";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].intersection(tray), pieces[i]) << "piece " << i << " off the tray";
      for (std::size_t j = 0; j < pieces.size(); ++j) {
        if (i != j) {
          EXPECT_TRUE(pieces[i].intersection(pieces[j]).isEmpty()) << i << " and " << j;
        }
      }
      // On its side, a piece's own pyrophosphate hangs at its right.
      const double scale = pieces[i].height() / 41;
      const Point own = pieces[i].center() + Point{53, 14} * scale;
      for (const Sight& phosphate : phosphates) {
        if (distance(phosphate.box.center(), own) > 0.5) {
          EXPECT_TRUE(phosphate.box.intersection(pieces[i]).isEmpty()) << "piece " << i;
        }
      }
    }
    const Box waiting = pieces.front();
    learner.press(learner.target("img/Tnucleotide.png").grip);
    learner.wait(300);
    const Box held = learner.sightsOf("img/Tnucleotide.png").front().box;
    EXPECT_NEAR(held.width(), 41, 0.01) << "upright, at full size";
    EXPECT_GT(held.height(), waiting.width() * 1.2);
  });
}

TEST_F(ReplicationExerciseSteps, EachStrandShedsItsBindingProteinsAsItIsCopied) {
  const auto expectNoneUnderAPolymerase = [this] {
    for (const Sight& enzyme : learner.sightsOf("img/polymerase3.png")) {
      for (const Sight& protein : learner.sightsOf("img/SSB.png"))
        EXPECT_TRUE(protein.box.intersection(enzyme.box).isEmpty()) << "step " << learner.step();
    }
  };
  // She pulls the leading polymerase a long way to the left, or either lagging one to the right.
  const auto pull = [&](Point finger, double by) {
    learner.press(finger);
    for (int across = 0; across < 12; ++across) {
      finger = finger + Point{by / 12, 0};
      learner.slide(finger);
      learner.wait(500);
      expectNoneUnderAPolymerase();
    }
    learner.lift(finger);
  };
  reach(10);
  ASSERT_EQ(count("img/SSB.png"), 5);
  pull(learner.placeOf("img/polymerase3.png"), -120);
  EXPECT_EQ(count("img/SSB.png"), 4);
  for (int moment = 0; moment < 3000; moment += 100) {
    learner.wait(100);
    expectNoneUnderAPolymerase();
  }
  ASSERT_EQ(count("img/SSB.png"), 3);
  for (const Sight& protein : learner.sightsOf("img/SSB.png")) EXPECT_EQ(protein.box.center().y, 210);
  // Coming back, she sees the polymerase set off again from where it paused, and the same proteins let go.
  reach(12);
  tapPrev(learner);
  EXPECT_EQ(count("img/SSB.png"), 5);
  for (int moment = 0; moment < 3000; moment += 100) {
    learner.wait(100);
    expectNoneUnderAPolymerase();
  }
  EXPECT_EQ(count("img/SSB.png"), 3);
  reach(14);
  pull(rightPrimer + onPrimer, 120);
  EXPECT_EQ(count("img/SSB.png"), 2);
  pull(leftPrimer + onPrimer + Point{120, 0}, 120);
  EXPECT_EQ(count("img/SSB.png"), 0);
  reach(15);
  EXPECT_EQ(count("img/SSB.png"), 0);
}

TEST_F(ReplicationExerciseSteps, PrimersGiveWayToDnaAndTheNickStaysSealed) {
  reach(16);
  ASSERT_EQ(count("img/primer.png"), 1);
  EXPECT_EQ(learner.placeOf("img/primer.png"), rightPrimer);

  reach(21);
  EXPECT_EQ(count("img/primer.png"), 0);
  for (const Point site : {leftPrimer, rightPrimer})
    EXPECT_TRUE(isDockedAt(learner, "img/DNAPiece.png", site));
  const auto coversNick = [](const Sight& strand) { return strand.box.strictlyContains({128, 160}); };
  const std::vector<Sight> sealed = learner.sightsOf("img/strandRed.png");
  EXPECT_TRUE(std::any_of(sealed.begin(), sealed.end(), coversNick));
  // Sealed, the strand has no ends where the fragments met.
  const double nickX = ForkPlaces(learner.screen()).nick.x;
  for (const char* end : {"img/prime3.png", "img/prime5.png"}) {
    for (const Sight& mark : learner.sightsOf(end))
      EXPECT_GT(std::abs(mark.box.center().x - nickX), 20) << end << " stands at the sealed nick";
  }

  // Ligase lets go where it sealed: pulled along the strand it stays over the nick, and the strand stays as
  // it is, also while ligase leaves.
  const auto strandBoxes = [this] {
    std::vector<Box> boxes;
    for (const Sight& strand : learner.sightsOf("img/strandRed.png")) boxes.push_back(strand.box);
    return boxes;
  };
  const std::vector<Box> whole = strandBoxes();
  const Point onTheNick = learner.placeOf("img/ligase.png");
  learner.press(onTheNick);
  learner.slide(onTheNick - Point{70, 0});
  learner.slide(onTheNick + Point{120, -60});
  EXPECT_EQ(learner.placeOf("img/ligase.png"), (onTheNick - Point{0, 60}));
  EXPECT_EQ(strandBoxes(), whole);
  learner.lift(onTheNick + Point{120, -60});
  learner.waitUntil("step 22", [this] { return learner.step() == 22; });
  // It seals the joints by the origin, then leaves from the last, the upper one, straight up.
  const ForkPlaces places(learner.screen());
  const Point onTheLastJoint{places.leadingPrimer.x - 15, places.leadingPrimer.y};
  learner.waitUntil("ligase on the upper joint",
                    [&] { return learner.placeOf("img/ligase.png") == onTheLastJoint; });
  for (int moment = 0; moment < 1500; moment += 100, learner.wait(100)) {
    EXPECT_EQ(strandBoxes(), whole) << moment << " ms after the last joint";
    if (learner.sees("img/ligase.png")) {
      EXPECT_EQ(learner.placeOf("img/ligase.png").x, onTheLastJoint.x);
    }
  }
}

// The three places where new strands meet once polymerase I has replaced the primers: the nick between the
// fragments, and by the origin the lower strand's joint and the upper's. Each shows as a break in its
// backbone. Ligase seals each while it stands on it: the break and the ends' marks go, and a sealing piece
// closes the backbone at the nick and at the lower joint. Once the stretch is called copied, no joint is
// left open when the strands begin to fade, before the bubbles show.
TEST_F(ReplicationExerciseSteps, LigaseSealsEveryNickBeforeBothStrandsAreDone) {
  const ForkPlaces places(learner.screen());
  struct Joint {
    const char* name;
    Point backbone;
    Point ligase;
  };
  const std::array<Joint, 3> joints{Joint{"the nick", places.nick, {places.nick.x, places.primers[1].y}},
                                    {"the lower joint",
                                     {places.primers[0].x + 15, places.nick.y},
                                     {places.primers[0].x + 15, places.primers[0].y}},
                                    {"the upper joint",
                                     {places.leadingPrimer.x - 15, places.leadingStart.y + 21.5},
                                     {places.leadingPrimer.x - 15, places.leadingPrimer.y}}};
  const auto markAt = [this](const Joint& joint) {
    double most = 0;
    for (const char* end : {"img/prime3.png", "img/prime5.png"}) {
      for (const Sight& mark : learner.sightsOf(end)) {
        if (distance(mark.box.center(), joint.backbone) < 12) most = std::max(most, mark.opacity);
      }
    }
    return most;
  };
  // A narrow white gap across the backbone.
  const auto breakAt = [this](const Joint& joint) {
    return std::ranges::any_of(learner.frame().marks, [&](const Mark& mark) {
      const Box gap = mark.transform(mark.box);
      return mark.kind == Mark::Kind::Rectangle && mark.color.red == 1 && mark.color.green == 1 &&
             mark.color.blue == 1 && mark.color.alpha > 0.5 && gap.width() < 4 &&
             gap.strictlyContains(joint.backbone);
    });
  };
  reach(18);
  std::array<double, 3> marks{};
  std::array<bool, 3> broken{};
  std::array<bool, 3> sealedUnderLigase{};
  learner.onFrame = [&] {
    for (int which = 0; which < 3; ++which) {
      const double mark = markAt(joints[which]);
      const bool ligaseThere = std::ranges::any_of(
          learner.sightsOf("img/ligase.png"),
          [&](const Sight& ligase) { return distance(ligase.box.center(), joints[which].ligase) < 0.5; });
      if (mark < marks[which] && ligaseThere) sealedUnderLigase[which] = true;
      marks[which] = mark;
      if (breakAt(joints[which])) broken[which] = true;
    }
  };
  reach(21);
  moveInReplication(learner, 21);
  learner.waitUntil("step 22", [this] { return learner.step() == 22; });
  ASSERT_TRUE(learner.reads("this stretch of both strands is copied"));
  learner.waitUntil("the strands fade", [this] { return learner.opacityOf("img/strandRed.png") < 1; });
  learner.onFrame = {};
  EXPECT_FALSE(learner.sees("img/buuble1.png"));
  for (int which = 0; which < 3; ++which) {
    EXPECT_TRUE(sealedUnderLigase[which]) << joints[which].name << " is sealed with no ligase at it";
    EXPECT_EQ(markAt(joints[which]), 0) << joints[which].name << " is open";
    EXPECT_TRUE(broken[which]) << joints[which].name << " never shows as a break in the backbone";
    EXPECT_FALSE(breakAt(joints[which])) << joints[which].name << " stays broken";
  }
  const auto closes = [this](const char* piece, Point at) {
    const std::vector<Sight> sights = learner.sightsOf(piece);
    return std::ranges::any_of(sights, [&](const Sight& sight) { return sight.box.strictlyContains(at); });
  };
  EXPECT_TRUE(closes("img/strandRed.png", joints[0].backbone)) << "the nick stays broken";
  EXPECT_TRUE(closes("img/originJoint.png", joints[1].backbone)) << "the lower strand stays broken";
}

// The two joints by the origin face each other across a narrow gap: ligase, sealing one, covers only that
// one and never the other's backbone, whether it has yet to seal it or has sealed it.
TEST_F(ReplicationExerciseSteps, AtAJointByTheOriginLigaseCoversThatOneAlone) {
  const ForkPlaces places(learner.screen());
  const Point lower{places.primers[0].x + 15, places.nick.y};
  const Point upper{places.leadingPrimer.x - 15, places.leadingStart.y + 21.5};
  const Point onTheLower{lower.x, places.primers[0].y};
  const Point onTheUpper{upper.x, places.leadingPrimer.y};
  reach(21);
  moveInReplication(learner, 21);
  learner.waitUntil("step 22", [this] { return learner.step() == 22; });
  std::array<bool, 2> stood{};
  while (learner.opacityOf("img/strandRed.png") == 1) {
    learner.wait(50);
    if (!learner.sees("img/ligase.png")) continue;
    const Box ligase = learner.sightsOf("img/ligase.png").front().box;
    if (distance(ligase.center(), onTheLower) < 0.5) {
      stood[0] = true;
      EXPECT_FALSE(ligase.strictlyContains(upper)) << "at the lower joint it covers the upper";
    }
    if (distance(ligase.center(), onTheUpper) < 0.5) {
      stood[1] = true;
      EXPECT_FALSE(ligase.strictlyContains(lower)) << "at the upper joint it covers the lower";
    }
  }
  EXPECT_TRUE(stood[0] && stood[1]);
}

// Done with the right primer, polymerase I goes on to the leading strand's: it comes to it from the right and
// stands over its place for a while, as the primer goes from its 5' end, on the right, and the other fork's
// fragment grows on over it.
TEST_F(ReplicationExerciseSteps, PolymeraseIWorksAtTheLeadingStrandsPrimer) {
  reach(18);
  learner.settle();
  ASSERT_TRUE(learner.sees("img/leadingPrimer.png"));
  const Box primer = learner.sightsOf("img/leadingPrimer.png").front().box;
  moveInReplication(learner, 18);
  ASSERT_EQ(learner.step(), 19);
  int working = 0;
  std::vector<double> path;
  for (; learner.sees("img/leadingPrimer.png"); learner.wait(20)) {
    const Sight left = learner.sightsOf("img/leadingPrimer.png").front();
    if (left.box == primer && left.opacity == 1) continue;
    EXPECT_EQ(left.box.left, primer.left);
    path.push_back(learner.placeOf("img/polymeraseI.png").x);
    if (!learner.sightsOf("img/polymeraseI.png").front().box.intersection(primer).isEmpty()) working += 20;
  }
  EXPECT_GE(working, 1000);
  ASSERT_FALSE(path.empty());
  EXPECT_GT(path.front(), primer.center().x + 10);
  EXPECT_TRUE(std::is_sorted(path.rbegin(), path.rend()));
}

// Done with the left primer, polymerase I lets go of the DNA rather than run along the fragment to the right
// one: it waits for her clear of the strands, above the upper one.
TEST_F(ReplicationExerciseSteps, PolymeraseILiftsOffTheDnaBetweenThePrimers) {
  reach(17);
  learner.settle();
  const Box lifted = learner.sightsOf("img/polymeraseI.png").front().box;
  constexpr double upperBackbone = 72;
  EXPECT_LT(lifted.bottom, upperBackbone);
  EXPECT_GE(lifted.top, learner.screen().top);
  EXPECT_TRUE(drops(rightPrimer));
}

// As she pulls the fork that we follow to the left, the other moves as far to the right.
TEST_F(ReplicationExerciseSteps, TheOtherForkMovesOffAsFarTheOtherWay) {
  const ForkPlaces places(learner.screen());
  reach(3);
  learner.settle();
  const auto partings = [&] {
    return std::pair{places.origin.x - learner.placeOf("img/helicaseDNA.png").x,
                     learner.placeOf("img/helicaseDNAOther.png").x - places.origin.x};
  };
  const auto [ours, other] = partings();
  EXPECT_GT(other, 0);
  EXPECT_NEAR(other, ours, 0.01);
  const Target fork = learner.target();
  learner.carry(fork, fork.position - Point{30, 0});
  const auto [oursAfter, otherAfter] = partings();
  EXPECT_GT(otherAfter, other + 25);
  EXPECT_NEAR(otherAfter, oursAfter, 0.01);
}

// Once helicase has gone off the screen, a mark at either edge shows where each fork went, with the origin
// marked between them, and no closed helix is left to be read as a third fork.
TEST_F(ReplicationExerciseSteps, TheForkKeepsItsPlaceAtTheLeftEdge) {
  for (int step = 4; step <= 21; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    reach(step);
    learner.settle();
    EXPECT_FALSE(learner.sees("img/DNA.png"));
    EXPECT_EQ(learner.opacityOf("img/labelOrigin.png"), 1);
    if (step >= 7 && step <= 9) continue;  // The close-up of polymerase III stands over both marks.
    ASSERT_EQ(learner.opacityOf("img/labelOtherFork.png"), 1);
    EXPECT_LT(learner.screen().right - learner.sightsOf("img/labelOtherFork.png").back().box.right, 5);
    ASSERT_EQ(learner.opacityOf("img/labelreplicationFork.png"), 1);
    EXPECT_LT(learner.sightsOf("img/labelreplicationFork.png").back().box.left - learner.screen().left, 5);
  }
}

TEST_F(ReplicationExerciseSteps, PolymerasesRushedOntoOnePrimerShareOutAndLeaveNoSiteLit) {
  reach(12);
  ASSERT_TRUE(drops(rightPrimer));
  for (int piece = 0; piece < 3; ++piece) learner.carry(learner.target(), leftPrimer);
  learner.settle();
  ASSERT_EQ(learner.step(), 14);
  ASSERT_THAT(learner.targets(), SizeIs(2));
  EXPECT_EQ(std::abs(learner.targets()[0].position.x - learner.targets()[1].position.x), 265);
  for (const Mark& mark : learner.frame().marks) EXPECT_NE(mark.kind, Mark::Kind::Ellipse);
}

TEST_F(ReplicationExerciseSteps, TheLeadingStrandsEndMarkKeepsClearOfThePrimerSiteBelow) {
  reach(11);
  learner.settle();
  const std::vector<Sight> marks = learner.sightsOf("img/prime5.png");
  ASSERT_FALSE(marks.empty());
  for (const Sight& mark : marks) {
    const Point nearest{std::clamp(rightPrimer.x, mark.box.left, mark.box.right),
                        std::clamp(rightPrimer.y, mark.box.top, mark.box.bottom)};
    EXPECT_GT(std::hypot(nearest.x - rightPrimer.x, nearest.y - rightPrimer.y), 40);
  }
}

TEST_F(ReplicationExerciseSteps, LeavingPrimasesPassBehindTheBindingProteins) {
  reach(12);
  learner.settle();
  for (const Point primase : {rightPrimer, leftPrimer}) learner.carry(learner.target(), primase);
  ASSERT_EQ(learner.step(), 13);
  learner.wait(2000);
  // From the bottom up.
  std::vector<std::string> drawn;
  for (const Mark& mark : learner.frame().marks) drawn.push_back(mark.content);
  const auto primase = std::find(drawn.rbegin(), drawn.rend(), "img/primase.png");
  const auto protein = std::find(drawn.begin(), drawn.end(), "img/SSB.png");
  ASSERT_NE(primase, drawn.rend());
  ASSERT_NE(protein, drawn.end());
  EXPECT_LE(primase.base(), protein) << "a primase leaves over a binding protein";
  // They fade as they go, and are gone before they would slide across the letters on their way off.
  learner.wait(300);
  EXPECT_FALSE(learner.sees("img/primase.png"));
}

// As ligase leaves the last joint, the two templates' names go together, neither before the other.
TEST_F(ReplicationExerciseSteps, TheTemplatesNamesGoTogetherBeforeTheBubbles) {
  reach(21);
  learner.settle();
  moveInReplication(learner, 21);
  ASSERT_EQ(learner.step(), 22);
  for (int waited = 0; waited < 3000; waited += 50) {
    EXPECT_EQ(learner.opacityOf("img/leadingStrand.png"), learner.opacityOf("img/laggingStrand.png"))
        << waited << " ms";
    learner.wait(50);
  }
}

// Lifted off the DNA, ligase leaves over the upper template, whose name has gone first.
TEST_F(ReplicationExerciseSteps, LeavingLigasePassesOverNoName) {
  reach(21);
  learner.settle();
  moveInReplication(learner, 21);
  learner.waitUntil("step 22", [this] { return learner.step() == 22; });
  learner.wait(500);
  EXPECT_TRUE(learner.sees("img/ligase.png"));
  EXPECT_FALSE(learner.sees("img/leadingStrand.png"));
}

TEST_F(ReplicationExerciseSteps, GrowingBubblesComeInWithoutABlinkOrAGhost) {
  // Strips in which no forks meet; where they do, see below.
  for (const int step : {23, 30}) {
    reach(step);
    learner.settle();
    const std::string older = "img/buuble" + std::to_string(step - 21) + ".png";
    const std::string newer = "img/buuble" + std::to_string(step - 20) + ".png";
    learner.frameLength = 20;
    learner.tap(learner.target().grip);
    // While both strips show, each fork's enzymes are seen twice: that may last a few frames, no more.
    int twice = 0;
    for (int moment = 0; moment <= 700; moment += 20) {
      const double uncovered = (1 - learner.opacityOf(older)) * (1 - learner.opacityOf(newer));
      EXPECT_LT(uncovered, 0.1) << "at step " << step << ", " << moment << " ms after the tap";
      if (learner.opacityOf(older) > 0.1 && learner.opacityOf(newer) > 0.1) ++twice;
      learner.wait(20);
    }
    EXPECT_LE(twice, 8) << "at step " << step << ", both strips show for " << twice * 20 << " ms";
    learner.frameLength = 100;
    EXPECT_EQ(learner.opacityOf(older), 0);
    EXPECT_EQ(learner.opacityOf(newer), 1);
  }
}

// Where two forks meet, the strip in which their bubbles are one opens out from there over the one before,
// never showing through it, and the enzymes of those forks, done, show and then leave.
TEST_F(ReplicationExerciseSteps, MergingBubblesOpenOutAndTheirEnzymesLeave) {
  const auto strip = [](int moment) { return "img/buuble" + std::to_string(moment + 1) + ".png"; };
  for (std::size_t meeting = 0; meeting < origins::meetings().size(); ++meeting) {
    const int moment = origins::meetings().at(meeting).moment;
    SCOPED_TRACE(moment);
    reach(21 + moment);
    learner.settle();
    learner.frameLength = 20;
    learner.tap(learner.target().grip);
    const std::string leavers = "img/bubbleLeaversUpper" + std::to_string(meeting + 1) + ".png";
    bool left = false;
    for (int time = 0; time <= 700; time += 20, learner.wait(20)) {
      const double merged = learner.opacityOf(strip(moment));
      EXPECT_TRUE(merged == 0 || merged == 1) << merged << " at " << time << " ms";
      if (learner.opacityOf(strip(moment - 1)) == 1) {
        for (const Sight& shown : learner.sightsOf(strip(moment)))
          EXPECT_LT(shown.box.width(), bubbleStripSize.width)
              << "whole over the strip before at " << time << " ms";
      }
      left = left || learner.opacityOf(leavers) == 1;
    }
    learner.frameLength = 100;
    EXPECT_TRUE(left) << leavers << " never shows";
    EXPECT_FALSE(learner.sees(leavers));
    EXPECT_EQ(learner.opacityOf(strip(moment - 1)), 0);
    EXPECT_EQ(learner.opacityOf(strip(moment)), 1);
  }
}

// The molecules and their strands are named once the enzymes of the forks that met last have left from
// between them, never over their fading ghosts.
TEST_F(ReplicationExerciseSteps, TheMoleculesAreNamedOnceTheLastEnzymesHaveLeft) {
  const std::string last = std::to_string(origins::meetings().size()) + ".png";
  reach(31);
  learner.settle();
  learner.frameLength = 20;
  learner.tap(learner.target().grip);
  bool named = false;
  for (int time = 0; time <= 1500; time += 20, learner.wait(20)) {
    if (learner.opacityOf("img/bubbleNames.png") == 0) continue;
    named = true;
    for (const char* half : {"img/bubbleLeaversUpper", "img/bubbleLeaversLower"})
      EXPECT_FALSE(learner.sees(half + last)) << half << " still shows under the names at " << time << " ms";
  }
  learner.frameLength = 100;
  EXPECT_TRUE(named);
  EXPECT_EQ(learner.opacityOf("img/bubbleNames.png"), 1);
}

TEST_F(ReplicationExerciseSteps, GoingBackFromTheEndTakesEndAway) {
  reach(32);
  EXPECT_THAT(learner.targets(), IsEmpty());
  SignalLog log(learner);
  tapPrev(learner);
  learner.settle();
  EXPECT_EQ(log.take(), "LOCKPREV HIDEENDBUTTON LOCKPREV @700 UNLOCKPREV");
}

// The leading strand runs on past the screen's left edge to the fork, as its template does: at the edge
// it is drawn as solid as the template, with nothing over it that is not over the template too.
TEST(ReplicationExercise, TheLeadingStrandRunsOnAsSolidAsItsTemplateAtTheLeftEdge) {
  for (const int step : {11, 13}) {
    SCOPED_TRACE(step);
    atStepOnEachDisplay(step, [](Learner& learner) {
      learner.settle();
      const Screen& screen = learner.screen();
      const std::vector<Mark>& marks = learner.frame().marks;
      const auto covers = [&screen](const Mark& mark, double y) {
        const Box box = mark.transform(mark.box);
        return box.left <= screen.left + 2 && box.right >= screen.left + 2 && box.top <= y && box.bottom >= y;
      };
      const double strandY = screen.centerY - 48;
      const double templateY = screen.centerY - 80;
      const auto strand = std::ranges::find_if(marks, [&covers, strandY](const Mark& mark) {
        return mark.content == "img/daughterStrand1.png" && covers(mark, strandY);
      });
      ASSERT_NE(strand, marks.end()) << "the new strand stops short of the edge";
      const auto parents = std::ranges::find_if(marks, [&covers, templateY](const Mark& mark) {
        return mark.content == "img/smallerChain.png" && covers(mark, templateY);
      });
      ASSERT_NE(parents, marks.end());
      EXPECT_EQ(strand->color.alpha, parents->color.alpha);
      for (auto over = std::next(strand); over != marks.end(); ++over) {
        if (covers(*over, strandY) && over->color.alpha > 0) {
          EXPECT_TRUE(covers(*over, templateY)) << over->content << " veils the new strand alone";
        }
      }
    });
  }
}

}  // namespace
}  // namespace corvalis
