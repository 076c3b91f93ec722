// The translation exercise, as a learner works through it.
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "biology/ModelMrna.h"
#include "content/ActivityChecks.h"
#include "desktop/Sdl.h"
#include "translation/EndMarks.h"
#include "translation/Pieces.h"
#include "translation/SecretedInsulin.h"

namespace corvalis {
namespace {

constexpr std::array choiceSteps{6, 13, 20};

TEST(TranslationExercise, CanBeFinishedOnEveryDisplay) {
  for (const Size display : displays::all) expectExercisePlaysThrough(translation, display);
}

TEST(TranslationExercise, GoesBackFromEveryStep) {
  // A choice is dealt afresh.
  Differences differences;
  for (int number = 2; number <= 22; ++number) {
    const std::string acid = lowerCaseSymbolOf(insulin::aminoAcidNumber(number));
    for (int cycle = 0; cycle < 3; ++cycle) {
      if (number < cycle + 2) continue;
      differences[choiceSteps.at(cycle)].insert(
          {"img/trna" + std::to_string(number) + ".png", "img/grey" + acid + ".png"});
    }
  }
  for (const Size display : displays::all) expectExerciseGoesBack(translation, display, differences);
}

/// A learner at some step of the exercise.
struct Student : Learner {
  explicit Student(int step, Size display = displays::threeByTwo) : Learner(display) {
    frameLength = 100;
    openExercise(*this, translation);
    reach(step);
  }

  void reach(int step) { doExerciseUpTo(*this, translation, step); }

  /// Whether the step is still the same after so many milliseconds, and the next a millisecond later.
  bool movesOnAfter(int milliseconds) {
    const int present = step();
    wait(milliseconds - 1);
    const bool hasStayed = step() == present;
    wait(1);
    return hasStayed && step() == present + 1;
  }

  const Point siteA{screen().left + 184, screen().centerY - 36};
};

/// Where she sees this picture, shown.
std::vector<Point> shownPlacesOf(Learner& learner, const std::string& picture) {
  std::vector<Point> places;
  for (const Sight& sight : learner.sightsOf(picture)) {
    if (sight.opacity > 0) places.push_back(sight.box.center());
  }
  return places;
}

bool seesAt(Learner& learner, const std::string& picture, Point at) {
  const std::vector<Point> places = shownPlacesOf(learner, picture);
  return std::any_of(places.begin(), places.end(), [at](Point place) { return distance(place, at) < 0.5; });
}

/// The ribosome's view as she sees it while it draws back and comes close again: where a picture stands from
/// the strand, in the units of the view close up.
class RibosomeView {
public:
  explicit RibosomeView(Learner& learner) : learner_(learner), widthClose_(strandWidth()) {}

  [[nodiscard]] Point placeOf(const std::string& picture) {
    return (learner_.placeOf(picture) - learner_.placeOf(strand)) * (widthClose_ / strandWidth());
  }

private:
  static constexpr const char* strand = "img/mRNApart3.png";

  double strandWidth() { return learner_.sightsOf(strand).at(0).box.width(); }

  Learner& learner_;
  double widthClose_;
};

// In each cycle she drags in the tRNA that carries what the named codon stands for; the chain's newest amino
// acid lets go of its tRNA and joins the new one. So the chain grows from its amino end: Met, then A1 to A3.
TEST(TranslationExercise, HerThreeCyclesAddTheAChainFromItsAminoEnd) {
  struct Cycle {
    std::string codon, joins, letsGo;
  };
  Student learner(5);
  const Point ballSpotA = learner.siteA + TRNAGroup::ballOffset;
  const Point ballSpotP = ballSpotA - Point{insulin::codonShift, 0};
  int choice = choiceSteps.front();
  for (const Cycle& cycle :
       {Cycle{"GGC", "gly", "met"}, Cycle{"AUU", "ile", "gly"}, Cycle{"GUG", "val", "ile"}}) {
    SCOPED_TRACE(cycle.codon);
    learner.reach(choice);
    EXPECT_TRUE(learner.reads("The codon in the A site is 5'-" + cycle.codon + "-3'."));
    // A wrong tRNA may carry the same amino acid: it glides back, and she tries the other.
    for (const Target& offered : learner.targets()) {
      if (!seesAt(learner, "img/grey" + cycle.joins + ".png", offered.position + TRNAGroup::ballOffset))
        continue;
      learner.drag(offered.grip, learner.siteA);
      if (learner.step() > choice) break;
      learner.wait(1001);
    }
    ASSERT_EQ(learner.step(), choice + 1);
    EXPECT_TRUE(seesAt(learner, "img/grey" + cycle.joins + ".png", ballSpotA));
    EXPECT_TRUE(seesAt(learner, "img/ball" + cycle.letsGo + ".png", ballSpotP));

    learner.reach(choice + 2);
    EXPECT_TRUE(seesAt(learner, "img/ball" + cycle.letsGo + ".png", learner.screen().fromCenter(27, -92)));
    learner.reach(choice + 4);
    learner.wait(1000);
    // The close-up of the peptide bond, once it has faded in, joins the same two.
    EXPECT_TRUE(learner.sees("img/aminoacidBinding" + cycle.letsGo + cycle.joins + ".png"));
    // The chain shows again once the close-up has gone.
    learner.reach(choice + 5);
    learner.settle();
    EXPECT_TRUE(seesAt(learner, "img/ball" + cycle.joins + ".png", ballSpotA));
    choice += 7;
  }

  // After the third shift the newest, Val, stands in the P site, and the older ones lie further along.
  learner.reach(26);
  learner.settle();
  double along = -1;
  for (const char* acid : {"val", "ile", "gly", "met"}) {
    const std::vector<Point> places = shownPlacesOf(learner, "img/ball" + std::string(acid) + ".png");
    ASSERT_EQ(places.size(), 1U) << acid;
    EXPECT_GT(distance(places[0], ballSpotP), along) << acid;
    along = distance(places[0], ballSpotP);
  }
  EXPECT_TRUE(seesAt(learner, "img/ballval.png", ballSpotP));
}

/// The amino acids that she sees outside `panel`, which draws its own.
std::vector<std::string> ballsShownBeside(Learner& learner, const Box& panel) {
  std::vector<std::string> balls;
  for (const char* acid : {"met", "gly", "ile", "val", "asn", "cys", "tyr"}) {
    for (const Sight& ball : learner.sightsOf("img/ball" + std::string(acid) + ".png")) {
      const bool isInside =
          panel.contains({ball.box.left, ball.box.top}) && panel.contains({ball.box.right, ball.box.bottom});
      if (ball.opacity > 0 && !isInside) balls.emplace_back(acid);
    }
  }
  return balls;
}

// The chain stands higher than the close-ups of the bond to the tRNA and of the peptide bond reach: while one
// shows, the chain does not.
TEST(TranslationExercise, TheChainKeepsOutOfSightWhileABondIsShownClose) {
  struct CloseUp {
    int step;
    std::string panel;
  };
  for (const CloseUp& closeUp :
       {CloseUp{15, "img/tRNABox.png"}, CloseUp{22, "img/tRNABox.png"},
        CloseUp{17, "img/aminoacidBindingglyile.png"}, CloseUp{24, "img/aminoacidBindingileval.png"}}) {
    for (const Size display : displays::all) {
      Student learner(closeUp.step - 1, display);
      learner.reach(closeUp.step);
      bool hasShown = false;
      for (int time = 0; time < 1500; time += 100) {
        const auto panels = learner.sightsOf(closeUp.panel);
        const auto panel = std::max_element(panels.begin(), panels.end(), [](const Sight& a, const Sight& b) {
          return a.opacity < b.opacity;
        });
        if (panel != panels.end() && panel->opacity >= 0.5) {
          hasShown = true;
          EXPECT_THAT(ballsShownBeside(learner, panel->box), testing::IsEmpty())
              << closeUp.step << " at " << time;
        }
        learner.wait(100);
      }
      EXPECT_TRUE(hasShown) << closeUp.step << " " << closeUp.panel;
    }
  }
}

// A close-up opens as a blank card that hides the view before any of its words show: the two are never read
// through each other, such as its note over the name of the small subunit. Nor does the chain, which waits
// unseen meanwhile, show beside the card once it is whole. Done, it closes the other way round: its words
// leave the card before the card lets the view through, so that none falls onto the tRNAs.
TEST(TranslationExercise, ACloseUpsWordsShowOnlyOnItsCardOnceTheCardHidesTheView) {
  struct CloseUp {
    int step;
    const char* panel;
    const char* blank;
    /// The chain's newest amino acid, which she passes on to open it; none for a tap on the white ring.
    const char* passed;
  };
  for (const CloseUp& closeUp :
       {CloseUp{8, "img/tRNABox.png", "img/tRNABoxBlank.png", nullptr},
        CloseUp{10, "img/aminoacidBindingmetgly.png", "img/aminoacidBindingBlank.png", "img/ballmet.png"},
        CloseUp{15, "img/tRNABox.png", "img/tRNABoxBlank.png", nullptr},
        CloseUp{17, "img/aminoacidBindingglyile.png", "img/aminoacidBindingBlank.png", "img/ballgly.png"}}) {
    Student learner(closeUp.step - 1, displays::sixteenByNine);
    learner.settle();
    learner.frameLength = 20;
    if (closeUp.passed == nullptr) {
      learner.tap(learner.target("img/siteHalo.png").grip);
    } else {
      learner.drag(learner.placeOf(closeUp.passed), learner.siteA + TRNAGroup::ballOffset);
    }
    ASSERT_EQ(learner.step(), closeUp.step);
    bool hasOpened = false;
    for (int time = 0; time < 1200; time += 20) {
      if (learner.opacityOf(closeUp.panel) > 0) {
        EXPECT_EQ(learner.opacityOf(closeUp.blank), 1) << closeUp.step << " at " << time;
      }
      if (learner.opacityOf(closeUp.blank) == 1) {
        EXPECT_THAT(ballsShownBeside(learner, learner.sightsOf(closeUp.blank).back().box), testing::IsEmpty())
            << closeUp.step << " at " << time;
      }
      hasOpened = hasOpened || learner.opacityOf(closeUp.panel) == 1;
      learner.wait(20);
    }
    EXPECT_TRUE(hasOpened) << closeUp.step;
    if (closeUp.passed == nullptr) {
      learner.tap("img/bindTRNA.png");
    } else {
      learner.tap("img/highlight1.png");
      learner.tap("img/highlight2.png");
    }
    bool isBlankAlone = false;
    for (int time = 0; time < 10000 && learner.opacityOf(closeUp.blank) > 0; time += 20) {
      if (learner.opacityOf(closeUp.panel) > 0) {
        EXPECT_EQ(learner.opacityOf(closeUp.blank), 1) << closeUp.step << " at " << time << " closing";
      }
      isBlankAlone = isBlankAlone || learner.opacityOf(closeUp.panel) == 0;
      learner.wait(20);
    }
    EXPECT_TRUE(isBlankAlone) << closeUp.step;
    EXPECT_EQ(learner.opacityOf(closeUp.blank), 0) << closeUp.step;
  }
}

// As a close-up fades, the chain that waited unseen behind it shows again: on the tRNA in the P site, which
// it leaves only as she passes it on, and on the tRNA in the A site once the peptide bond has formed.
TEST(TranslationExercise, TheChainShowsOnItsTRNAOrOnTheNextAllThroughACloseUpsFade) {
  struct Cycle {
    int breakStep;
    std::string last, joins;
    int tRNA;
  };
  const auto wholeSight = [](Learner& learner, const std::string& picture, double x) -> std::optional<Sight> {
    for (const Sight& sight : learner.sightsOf(picture))
      if (sight.opacity == 1 && std::abs(sight.box.center().x - x) < 0.5) return sight;
    return std::nullopt;
  };
  for (const Size display : displays::all) {
    Student learner(7, display);
    const Point ballSpotA = learner.siteA + TRNAGroup::ballOffset;
    const Point ballSpotP = ballSpotA - Point{insulin::codonShift, 0};
    for (const Cycle& cycle :
         {Cycle{8, "met", "gly", 1}, Cycle{15, "gly", "ile", 2}, Cycle{22, "ile", "val", 3}}) {
      learner.reach(cycle.breakStep);
      learner.settle();
      learner.tap("img/bindTRNA.png");
      for (int time = 1000; time < 2000; time += 250) {
        learner.wait(time == 1000 ? 1000 : 250);
        EXPECT_GT(learner.opacityOf("img/tRNABoxBlank.png"), 0) << cycle.last;
        if (time == 1000) continue;
        const auto ball = wholeSight(learner, "img/ball" + cycle.last + ".png", ballSpotP.x);
        const auto tRNA = wholeSight(learner, "img/trna" + std::to_string(cycle.tRNA) + ".png", ballSpotP.x);
        ASSERT_TRUE(ball && tRNA) << cycle.last << " at " << time;
        EXPECT_LT(distance(ball->box.center(), ballSpotP), 0.5) << cycle.last << " at " << time;
      }
      learner.reach(cycle.breakStep + 1);
      learner.settle();
      const auto ball = wholeSight(learner, "img/ball" + cycle.last + ".png", ballSpotP.x);
      const auto tRNA = wholeSight(learner, "img/trna" + std::to_string(cycle.tRNA) + ".png", ballSpotP.x);
      ASSERT_TRUE(ball && tRNA) << cycle.last;
      EXPECT_LT(distance(ball->box.center(), ballSpotP), 0.5) << cycle.last << ", when she is to carry it";
      learner.reach(cycle.breakStep + 2);
      learner.settle();
      learner.tap("img/highlight1.png");
      learner.tap("img/highlight2.png");
      const std::string panel = "img/aminoacidBinding" + cycle.last + cycle.joins + ".png";
      learner.wait(8250);
      EXPECT_GT(learner.opacityOf(panel), 0.5) << panel;
      const auto joined = wholeSight(learner, "img/ball" + cycle.joins + ".png", ballSpotA.x);
      ASSERT_TRUE(joined) << cycle.joins;
      EXPECT_LT(distance(joined->box.center(), ballSpotA), 0.5) << cycle.joins;
    }
  }
}

// The close-up of the bond to a tRNA enlarges the tRNA in the P site, and shows its anticodon.
TEST(TranslationExercise, TheCloseUpOfTheBondShowsTheAnticodonOfTheTRNAInThePSite) {
  Student learner(7);
  for (const int cycle : {1, 2, 3}) {
    learner.reach(1 + 7 * cycle);
    learner.settle();
    const Box closeUp = learner.sightsOf("img/tRNABox.png").back().box;
    const std::vector<Sight> anticodons =
        learner.sightsOf("img/tRNABoxAnticodon" + std::to_string(cycle) + ".png");
    ASSERT_EQ(anticodons.size(), 1U) << cycle;
    EXPECT_TRUE(closeUp.contains(anticodons[0].box.center())) << cycle;
    EXPECT_TRUE(seesAt(learner, "img/trna" + std::to_string(cycle) + ".png",
                       learner.siteA - Point{insulin::codonShift, 0}))
        << cycle;
  }
}

TEST(TranslationExercise, WrongTRNAsRestInTheASiteAndGlideBack) {
  for (const Size display : displays::all) {
    Student learner(5, display);
    for (int cycle = 0; cycle < 3; ++cycle) {
      learner.reach(choiceSteps.at(cycle));
      ASSERT_EQ(learner.targets().size(), 3U);
      for (const Target& offered : learner.targets()) {
        if (offered.picture == "img/trna" + std::to_string(cycle + 2) + ".png") continue;
        learner.drag(offered.grip, learner.siteA + Point{10, 10});
        learner.wait(500);
        EXPECT_EQ(learner.placeOf(offered.picture), learner.siteA);
        EXPECT_FALSE(canGoBack(learner));
        learner.wait(500);
        EXPECT_EQ(learner.placeOf(offered.picture), offered.position);
        EXPECT_TRUE(canGoBack(learner));
      }
      EXPECT_EQ(learner.step(), choiceSteps.at(cycle));
    }
    finishExercise(learner, translation);
  }
}

TEST(TranslationExercise, TheRightTRNAMayWaitInAnySlot) {
  Student learner(6);
  std::set<double> slots;
  for (int deal = 0; deal < 15; ++deal) {
    slots.insert(learner.placeOf("img/trna2.png").x);
    learner.reach(7);
    tapPrev(learner);
    EXPECT_EQ(learner.targets().size(), 3U);
  }
  EXPECT_THAT(slots, testing::ElementsAre(350, 400, 450));
}

TEST(TranslationExercise, APieceDocksOnlyInsideItsBox) {
  struct Case {
    int step;
    Point dock, miss, hit;
    /// How long it takes to reach its dock: the small subunit slides there from the cap, and the release
    /// factor is there at once, before the view draws back.
    int docking = 1;
  };
  Student learner(3);
  for (const Case& each :
       {Case{3, {133, 205}, {94, 0}, {93, -36}, 601}, Case{4, {143, 124}, {20.5, 0}, {20, -40}},
        Case{5, {138, 110}, {0, 64}, {96, 63}}, Case{28, {184, 129}, {0, 41}, {0, 40}}}) {
    SCOPED_TRACE(each.step);
    learner.reach(each.step);
    const Target piece = learner.target();
    learner.carry(piece, each.dock + each.miss);
    EXPECT_FALSE(canGoBack(learner));
    learner.wait(501);
    EXPECT_EQ(learner.placeOf(piece.picture), piece.position);
    EXPECT_TRUE(canGoBack(learner));
    learner.carry(piece, each.dock + each.hit);
    EXPECT_EQ(learner.step(), each.step + 1);
    learner.wait(each.docking);
    EXPECT_EQ(learner.placeOf(piece.picture), each.dock);
  }
}

TEST(TranslationExercise, TheSmallSubunitIsNamedOnceItShows) {
  Student learner(2);
  moveInExercise(learner, translation);
  ASSERT_EQ(learner.step(), 3);
  while (!learner.sees("img/ribosomeDown.png")) {
    ASSERT_TRUE(learner.reads("is in the cytoplasm"));
    ASSERT_FALSE(learner.reads("small subunit"));
    learner.wait(100);
  }
  EXPECT_TRUE(learner.reads("small subunit"));
}

/// The solid navy dots of a drawn picture, its ribosomes among them: their centres and radii.
std::vector<std::pair<Point, double>> navyDots(const std::string& picture) {
  std::ifstream file(std::filesystem::path(RELEASE_FOLDER) / "svg" / (picture + ".svg"));
  EXPECT_TRUE(file) << "scripts/build has not drawn " << picture;
  const std::string drawing{std::istreambuf_iterator<char>(file), {}};
  const std::regex circle{R"re(<path d="M(\S+) (\S+) A(\S+) \S+ 0\.0 0 1 \S+ \S+ A[^"]*Z" fill="#27406b" )re"
                          R"re(fill-opacity="([^"]+)" stroke="none")re"};
  std::vector<std::pair<Point, double>> dots;
  for (auto each = std::sregex_iterator(drawing.begin(), drawing.end(), circle);
       each != std::sregex_iterator(); ++each) {
    const double radius = std::stod((*each)[3]);
    if (radius < 3 && std::stod((*each)[4]) > 0) {
      dots.push_back({{std::stod((*each)[1]) + radius, std::stod((*each)[2])}, radius});
    }
  }
  return dots;
}

// Insulin is made on the rough ER: the cell that she drags the mRNA out of names a ribosome there, as the
// lesson does, and no free one. Its name points at a ring on one of the ER's dots, and the free ribosomes
// are drawn as the very same dots: one kind of thing, drawn one way, far smaller than a mitochondrion.
TEST(TranslationExercise, TheNamedRibosomeIsADotOnTheRoughErLikeTheFreeOnes) {
  Student learner(2);
  learner.settle();
  EXPECT_TRUE(learner.sees("img/boundRibosome.png"));
  EXPECT_TRUE(learner.sees("img/boundRibosomeName.png"));
  EXPECT_TRUE(learner.sees("img/roughERName.png"));
  EXPECT_FALSE(learner.sees("img/ribosomeName.png"));
  const auto dots = navyDots("backgroundCell");
  ASSERT_GT(dots.size(), 100U);
  for (const auto& [at, radius] : dots)
    ASSERT_NEAR(radius, dots.front().second, 0.01) << at.x << ", " << at.y;
  const Point ringed = learner.placeOf("img/boundRibosome.png") - learner.placeOf("img/backgroundCell.png");
  EXPECT_TRUE(std::any_of(dots.begin(), dots.end(),
                          [&](const auto& dot) { return distance(dot.first, ringed) < 0.3; }))
      << ringed.x << ", " << ringed.y;
}

/// She drags the mRNA a little out of the pore and lets it go, watched 50 times a second as it goes on.
void letTheMRNAGoFromThePore(Student& learner) {
  learner.frameLength = 20;
  learner.settle();
  const Point start = learner.placeOf("img/mRNAExported.png");
  learner.drag(start, start + Point{40, 0});
  ASSERT_EQ(learner.step(), 3);
}

// In the nucleus the mRNA's ends are named, its cap and its tail, until she moves it off from under the
// names; they do not come back once it is drawn straight.
TEST(TranslationExercise, TheMRNAsEndsAreNamedUntilSheMovesIt) {
  Student learner(2);
  learner.settle();
  for (const char* name : {"img/capName.png", "img/polyATailName.png"}) EXPECT_EQ(learner.opacityOf(name), 1);
  const Point start = learner.placeOf("img/mRNAExported.png");
  learner.press(start);
  learner.slide(start + Point{10, 0});
  learner.wait(300);
  for (const char* name : {"img/capName.png", "img/polyATailName.png"}) EXPECT_EQ(learner.opacityOf(name), 0);
  learner.lift(start + Point{10, 0});
  learner.settle();
  ASSERT_EQ(learner.step(), 3);
  for (const char* name : {"img/capName.png", "img/polyATailName.png"}) EXPECT_FALSE(learner.sees(name));
}

// The mRNA goes on out of the pore as it lay, cap first: it never turns round, nor goes back.
TEST(TranslationExercise, TheMRNALeavesThePoreCapFirstAndUnturned) {
  Student learner(2);
  ASSERT_NO_FATAL_FAILURE(letTheMRNAGoFromThePore(learner));
  double lastX = learner.placeOf("img/mRNAExported.png").x;
  for (int time = 0; learner.opacityOf("img/backgroundCell.png") > 0; time += 50) {
    const Box box = learner.sightsOf("img/mRNAExported.png").at(0).box;
    ASSERT_GT(box.width(), box.height()) << time;
    ASSERT_GE(box.center().x, lastX) << time;
    lastX = box.center().x;
    learner.wait(50);
  }
}

// Out of the pore, the mRNA is always seen in the cell or in open cytoplasm, never on a plain white ground,
// until the strand of codons takes its place.
TEST(TranslationExercise, TheMRNAIsSeenInTheCytoplasmUntilItIsDrawnStraight) {
  Student learner(2);
  ASSERT_NO_FATAL_FAILURE(letTheMRNAGoFromThePore(learner));
  learner.frameLength = 20;
  const auto cytoplasm = [&learner] {
    double opacity = 0;
    for (const Mark& mark : learner.frame().marks) {
      if (mark.kind == Mark::Kind::Rectangle && mark.color.faded(0) == Color::hex(0xE2F4F1).faded(0) &&
          mark.box.width() >= learner.screen().right - learner.screen().left)
        opacity = mark.color.alpha;
    }
    return opacity;
  };
  bool wasOpen = false;
  for (int time = 0; learner.opacityOf("img/mRNAExported.png") > 0; time += 20) {
    EXPECT_TRUE(learner.opacityOf("img/backgroundCell.png") == 1 || cytoplasm() == 1) << time;
    wasOpen = wasOpen || (cytoplasm() == 1 && learner.opacityOf("img/backgroundCell.png") == 0);
    learner.wait(20);
  }
  EXPECT_TRUE(wasOpen);
  learner.settle();
  EXPECT_EQ(cytoplasm(), 0) << "the ribosome's close-up has a plain ground";
}

// Out of the cell, the mRNA turns round before it is drawn straight: its cap, which led it out at the
// right, goes over smoothly to the left, where the strand has it.
TEST(TranslationExercise, TheMRNATurnsRoundVisiblyBeforeItIsDrawnStraight) {
  struct Ends {
    Point cap, middle;
  };
  const auto endsOf = [](Learner& learner) -> std::optional<Ends> {
    for (const Mark& mark : learner.frame().marks) {
      if (mark.content == "img/mRNAExported.png" && mark.color.alpha > 0)
        return Ends{mark.transform(Point{mark.box.center().x, mark.box.top}),
                    mark.transform(mark.box.center())};
    }
    return {};
  };
  Student learner(2);
  ASSERT_NO_FATAL_FAILURE(letTheMRNAGoFromThePore(learner));
  std::optional<Ends> ends = endsOf(learner);
  ASSERT_TRUE(ends);
  EXPECT_GT(ends->cap.x, ends->middle.x);
  while (const std::optional<Ends> next = endsOf(learner)) {
    EXPECT_LT(distance(next->cap, ends->cap), 8);
    ends = next;
    learner.wait(20);
  }
  EXPECT_LT(ends->cap.x, ends->middle.x);
}

// Wherever in the dock's box she lets it go, it goes on without a jump to the cap and slides to the start
// codon.
TEST(TranslationExercise, TheSmallSubunitGoesFromWhereItIsDroppedToTheCapAndSlidesToTheStartCodon) {
  for (const double fromCap : {0.0, 75.0, -40.0}) {
    Student learner(3);
    // Where the subunit's end lies on the cap, a little in from its outer side.
    const double atCap = learner.screen().left + 98 + insulin::fivePrimeEndX;
    const Point dropped{atCap + fromCap, learner.screen().centerY + 45};
    learner.carry(learner.target(), dropped);
    ASSERT_EQ(learner.step(), 4) << fromCap;
    double lastX = learner.placeOf("img/ribosomeDown.png").x;
    EXPECT_EQ(lastX, dropped.x) << fromCap;
    double leftmost = lastX;
    for (int t = 0; t < 700; t += 20) {
      learner.wait(20);
      const double x = learner.placeOf("img/ribosomeDown.png").x;
      ASSERT_LE(std::abs(x - lastX), 7) << fromCap << " at " << t;
      leftmost = std::min(leftmost, lastX = x);
    }
    EXPECT_NEAR(leftmost, std::min(dropped.x, atCap), 1) << fromCap;
    EXPECT_EQ(lastX, learner.screen().left + 133) << fromCap;
  }
}

// Where one view gives way to another, the first has gone before the next comes in: the pancreas before the
// cell, and the model of insulin before the islet and the capillary.
TEST(TranslationExercise, OneViewHasGoneBeforeTheNextShows) {
  const auto shown = [](Learner& learner, std::initializer_list<const char*> pictures) {
    return std::any_of(pictures.begin(), pictures.end(),
                       [&learner](const char* picture) { return learner.opacityOf(picture) > 0; });
  };
  struct Change {
    int step;
    std::initializer_list<const char*> before;
    std::initializer_list<const char*> after;
    std::function<void(Learner&)> move;
  };
  for (const Change& change : {Change{2,
                                      {"img/organ.png", "img/langerhans.png", "img/magnifiedIslet.png"},
                                      {"img/backgroundCell.png"},
                                      [](Learner& learner) { learner.tap("img/podswietlenie.png"); }},
                               Change{32,
                                      {"img/insulinProtein.png"},
                                      {"img/langerhans.png", "img/capillaryWindow.png"},
                                      [](Learner& learner) {
                                        learner.tap("img/bridgeRing1.png");
                                        learner.tap("img/bridgeRing2.png");
                                      }}}) {
    Student learner(change.step - 1);
    learner.settle();
    learner.frameLength = 20;
    change.move(learner);
    learner.waitUntil("the next step", [&] { return learner.step() == change.step; });
    bool cameIn = false;
    for (int time = 0; time < 2500; time += 20) {
      EXPECT_FALSE(shown(learner, change.before) && shown(learner, change.after))
          << change.step << " at " << time;
      cameIn = cameIn || shown(learner, change.after);
      learner.wait(20);
    }
    EXPECT_TRUE(cameIn) << change.step;
    EXPECT_FALSE(shown(learner, change.before)) << change.step;
  }
}

// The lens on the islet opens out over the pancreas whole: only while it is still small is it seen faint,
// with the pancreas through it.
TEST(TranslationExercise, TheLensOnTheIsletOpensOutWhole) {
  Learner learner;
  learner.frameLength = 20;
  openExercise(learner, translation);
  learner.waitUntil("the lens", [&] { return learner.opacityOf("img/langerhans.png") > 0; });
  const auto lens = [&learner] { return learner.sightsOf("img/langerhans.png").at(0); };
  double widest = 0;
  while (lens().opacity < 1 || lens().box.width() > widest + 0.01) {
    widest = std::max(widest, lens().box.width());
    if (lens().opacity < 1) {
      EXPECT_LT(lens().box.width(), 0.3 * 221) << lens().opacity;
    }
    learner.wait(20);
  }
  EXPECT_NEAR(lens().box.width(), 221, 0.5);
}

// The islet that the lens magnifies is ringed on the pancreas, with a line that reaches the lens's rim: it
// shows only once the lens is open, so that the line never ends short of a lens that is still small.
TEST(TranslationExercise, TheLensMarksTheIsletThatItMagnifies) {
  Learner learner;
  learner.frameLength = 20;
  openExercise(learner, translation);
  for (int time = 0; time < 5000; time += 20) {
    if (learner.opacityOf("img/magnifiedIslet.png") > 0) {
      EXPECT_NEAR(learner.sightsOf("img/langerhans.png").at(0).box.width(), 221, 0.5) << time;
    }
    learner.wait(20);
  }
  EXPECT_EQ(learner.opacityOf("img/magnifiedIslet.png"), 1);
  const Box gland = learner.sightsOf("img/organ.png").at(0).box;
  const Box lens = learner.sightsOf("img/langerhans.png").at(0).box;
  const Box ring = learner.sightsOf("img/magnifiedIslet.png").at(0).box;
  EXPECT_TRUE(gland.contains({ring.left, ring.top}) && gland.contains({ring.right, ring.bottom}));
  EXPECT_LT(ring.left, lens.left);
  EXPECT_GT(ring.right, lens.left);
}

// While the small subunit binds at the cap and slides on, the mark of the 5' end below the cap, which fades
// within a tenth of a second, never shows where the subunit lies, and shows again once it has docked.
TEST(TranslationExercise, TheMarkOfThe5EndMakesWayForTheSmallSubunitAtTheCap) {
  for (const double fromCap : {0.0, -40.0}) {
    Student learner(3, displays::fourByThree);
    learner.frameLength = 20;
    const Point dropped{learner.screen().left + 98 + insulin::fivePrimeEndX + fromCap,
                        learner.screen().centerY + 45};
    learner.carry(learner.target(), dropped);
    ASSERT_EQ(learner.step(), 4);
    bool wasCovered = false;
    // The mark's place, where it shows now.
    const Box mark = learner.sightsOf("img/prime5.png").at(0).box;
    learner.wait(101);
    for (int time = 101; time < 1000; time += 20) {
      const Box subunit = learner.sightsOf("img/ribosomeDown.png").at(0).box;
      if (!subunit.intersection(mark).isEmpty()) {
        wasCovered = true;
        EXPECT_EQ(learner.opacityOf("img/prime5.png"), 0) << fromCap << " at " << time;
      }
      learner.wait(20);
    }
    EXPECT_TRUE(wasCovered) << fromCap;
    EXPECT_EQ(learner.opacityOf("img/prime5.png"), 1) << fromCap;
  }
}

// The small subunit waits below the strand and stays on that side of it, wherever her finger takes it: it
// comes to its dock from below, and a drop above the strand leaves it docked under it, not across it.
TEST(TranslationExercise, TheSmallSubunitNeverCrossesTheStrand) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(display.width);
    Student learner(3, display);
    learner.settle();
    const Box strand = learner.sightsOf("img/mRNApart1.png").at(0).box;
    const auto subunit = [&] { return learner.sightsOf("img/ribosomeDown.png").at(0).box; };
    const Point dock{learner.screen().left + 133, learner.screen().centerY + 45};
    const double dockedTop = dock.y - 36.5;
    ASSERT_GT(subunit().center().y, strand.center().y) << "it waits above the strand";
    // Docked, the strand lies along its top; waiting, it stands clear of the strand.
    EXPECT_GT(subunit().top, dockedTop + 2) << "it waits bound to the strand";
    EXPECT_LT(subunit().bottom, learner.sightsOf("img/downBar.png").at(0).box.top) << "under the caption";
    const Target piece = learner.target("img/ribosomeDown.png");
    const Point finger = piece.grip;
    learner.press(finger);
    // Up over the strand, along it and down onto the dock from above.
    const Point over = finger + Point{0, -140};
    const Point aboveDock = finger + (dock - piece.position) + Point{0, -140};
    for (double t = 0; t <= 1; t += 0.05) {
      learner.slide(over * t + finger * (1 - t));
      learner.wait(20);
      ASSERT_GE(subunit().top, dockedTop - 0.01) << "rising " << t;
    }
    for (double t = 0; t <= 1; t += 0.05) {
      learner.slide(aboveDock * t + over * (1 - t));
      learner.wait(20);
      ASSERT_GE(subunit().top, dockedTop - 0.01) << "along " << t;
    }
    learner.lift(aboveDock);
    ASSERT_EQ(learner.step(), 4);
    for (int t = 0; t < 700; t += 20) {
      learner.wait(20);
      ASSERT_GE(subunit().top, dockedTop - 0.01) << "to the start codon, at " << t;
    }
    EXPECT_EQ(learner.placeOf("img/ribosomeDown.png"), dock);
  }
}

TEST(TranslationExercise, APieceCaughtOnItsWayBackStaysDocked) {
  Student learner(6);
  learner.drag(learner.placeOf("img/trna2.png"), {300, 200});
  learner.wait(100);
  learner.press(learner.placeOf("img/trna2.png"));
  learner.lift(learner.siteA);
  learner.wait(600);
  EXPECT_EQ(learner.placeOf("img/trna2.png"), learner.siteA);
  EXPECT_EQ(learner.step(), 7);
  EXPECT_FALSE(canGoBack(learner));
}

// The white ring that she is to tap shows in full, round the amino acid that the caption names, the newest
// of the chain.
TEST(TranslationExercise, TheWhiteRingShowsInFullRoundTheNamedAminoAcid) {
  Student learner(6);
  for (const auto& [step, acid] : {std::pair{7, "met"}, std::pair{14, "gly"}, std::pair{21, "ile"}}) {
    learner.reach(step);
    learner.settle();
    EXPECT_TRUE(
        learner.reads("Tap " + std::string(1, static_cast<char>(std::toupper(acid[0]))) + (acid + 1)));
    EXPECT_EQ(learner.opacityOf("img/siteHalo.png"), 1) << acid;
    EXPECT_EQ(learner.placeOf("img/siteHalo.png"), learner.placeOf("img/ball" + std::string(acid) + ".png"))
        << acid;
  }
}

// The yellow circle onto which she passes the chain holds the amino acid in the A site alone: it covers none
// of the chain's, however the chain bends over the ribosome. She may still let go anywhere within the white
// ring's width of it.
TEST(TranslationExercise, TheYellowCircleHoldsTheAminoAcidInTheASiteAlone) {
  for (const Size display : displays::all) {
    Student learner(8, display);
    for (const auto& [step, newest] : {std::pair{9, "met"}, std::pair{16, "gly"}, std::pair{23, "ile"}}) {
      learner.reach(step);
      learner.settle();
      std::optional<Box> circle;
      std::vector<Box> balls;
      for (const Mark& mark : learner.frame().marks) {
        if (mark.kind == Mark::Kind::Ellipse && mark.color.alpha > 0.5 &&
            mark.color.faded(0) == amber.faded(0))
          circle = mark.transform(mark.box);
        // The chain's amino acids, and those that the tRNAs carry.
        if (mark.kind == Mark::Kind::Picture &&
            (mark.content.starts_with("img/ball") || mark.content.starts_with("img/grey")) &&
            mark.color.alpha > 0)
          balls.push_back(mark.transform(mark.box));
      }
      ASSERT_TRUE(circle) << step;
      const double radius = circle->width() / 2;
      bool holdsOne = false;
      for (const Box& ball : balls) {
        const double apart = distance(ball.center(), circle->center());
        if (apart < 1) {
          holdsOne = true;
          EXPECT_LT(ball.width() / 2, radius) << step;
        } else {
          EXPECT_GE(apart, radius + ball.width() / 2 - 1) << step << " on " << display.width;
        }
      }
      EXPECT_TRUE(holdsOne) << step;
      // Let go a little outside the circle, within the ring's width, the chain passes on.
      const Point from = learner.placeOf("img/ball" + std::string(newest) + ".png");
      learner.drag(from, circle->center() + Point{0, radius * 1.6});
      EXPECT_EQ(learner.step(), step + 1) << step;
    }
  }
}

TEST(TranslationExercise, TheWhiteCircleTakesTapsWithinItsRoundOnly) {
  Student learner(7);
  learner.wait(1000);
  const Point amino = learner.siteA + Point{-41, -50};
  learner.tap(amino + Point{24, -24});
  EXPECT_EQ(learner.step(), 7);
  learner.tap(amino + Point{20, -20});
  EXPECT_EQ(learner.step(), 8);
}

// As in the lesson, the subunits part from each other over the stop codon, the large one lifting off and the
// small one dropping away, and the mRNA stays whole where it lies until both have gone. The last tRNA, freed
// of the chain, stays whole in the P site while the ribosome is closed round it, only lifting off its codon,
// and drifts off, never down onto the strand, only once the subunits part.
TEST(TranslationExercise, TheSubunitsPartOverTheStopCodonAndLeaveTheMRNAWhole) {
  for (const Size display : displays::all) {
    Student learner(28, display);
    RibosomeView view(learner);
    const Point lastTRNAAtRest = view.placeOf("img/trna22.png");
    const Point largeAtRest = view.placeOf("img/ribosomeTop.png");
    const Point smallAtRest = view.placeOf("img/ribosomeDown.png");
    learner.carry(learner.target("img/releaseFactor.png"), learner.siteA + Point{0, 5});
    ASSERT_EQ(learner.step(), 29);
    const auto inSight = [&learner](const char* picture) {
      const std::vector<Sight> sights = learner.sightsOf(picture);
      return !sights.empty() && sights[0].opacity > 0;
    };
    bool haveParted = false;
    bool bothHaveGone = false;
    for (int time = 0; time < 4000 && !bothHaveGone; time += 50) {
      learner.wait(50);
      if (inSight("img/ribosomeTop.png") &&
          distance(view.placeOf("img/ribosomeTop.png"), largeAtRest) < 0.01) {
        EXPECT_EQ(learner.opacityOf("img/trna22.png"), 1) << time;
        EXPECT_NEAR(view.placeOf("img/trna22.png").x, lastTRNAAtRest.x, 0.01) << time;
      }
      if (inSight("img/trna22.png")) {
        EXPECT_LE(view.placeOf("img/trna22.png").y, lastTRNAAtRest.y + 0.01) << time;
      }
      bothHaveGone = !inSight("img/ribosomeDown.png") && !inSight("img/ribosomeTop.png");
      if (bothHaveGone) break;
      EXPECT_EQ(learner.opacityOf("img/mRNApart3.png"), 1) << time;
      EXPECT_LE(view.placeOf("img/ribosomeTop.png").y, largeAtRest.y + 0.01) << time;
      EXPECT_GE(view.placeOf("img/ribosomeDown.png").y, smallAtRest.y - 0.01) << time;
      const auto top = learner.sightsOf("img/ribosomeTop.png");
      const auto down = learner.sightsOf("img/ribosomeDown.png");
      if (top[0].opacity > 0.5 && down[0].opacity > 0.5 && top[0].box.bottom < down[0].box.top)
        haveParted = true;
    }
    EXPECT_TRUE(bothHaveGone);
    EXPECT_FALSE(inSight("img/trna22.png")) << "the tRNA outstays the subunits";
    EXPECT_TRUE(haveParted) << "they fade before they are seen apart";
  }
}

// Where she dropped it, on the stop codon, the release factor stays while it frees the chain from the last
// tRNA, and leaves only once the chain has moved off; the ribosome is whole until then.
TEST(TranslationExercise, TheReleaseFactorStaysOnTheStopCodonUntilTheChainIsFree) {
  for (const Size display : displays::all) {
    Student learner(28, display);
    learner.carry(learner.target("img/releaseFactor.png"), learner.siteA + Point{0, 5});
    ASSERT_EQ(learner.step(), 29);
    RibosomeView view(learner);
    const Point seated = view.placeOf("img/releaseFactor.png");
    const Point held = view.placeOf("img/ballmet.png");
    const Point largeAtRest = view.placeOf("img/ribosomeTop.png");
    std::optional<int> chainFree;
    std::optional<int> factorLeaves;
    std::optional<int> subunitsPart;
    Point chainBefore = held;
    for (int time = 100; time <= 4000; time += 100) {
      learner.wait(100);
      const std::vector<Sight> met = learner.sightsOf("img/ballmet.png");
      if (!chainFree && !met.empty() && met[0].opacity == 1) {
        const Point chain = view.placeOf("img/ballmet.png");
        if (distance(chain, held) > 8 && distance(chain, chainBefore) < 0.01) chainFree = time;
        chainBefore = chain;
      }
      if (!factorLeaves && (distance(view.placeOf("img/releaseFactor.png"), seated) > 0.01 ||
                            learner.opacityOf("img/releaseFactor.png") < 1))
        factorLeaves = time;
      if (!subunitsPart && distance(view.placeOf("img/ribosomeTop.png"), largeAtRest) > 0.01)
        subunitsPart = time;
    }
    ASSERT_TRUE(chainFree) << "the chain never moves off the tRNA";
    ASSERT_TRUE(factorLeaves && subunitsPart);
    EXPECT_LT(*chainFree, *factorLeaves);
    EXPECT_LT(*chainFree, *subunitsPart);
  }
}

// Freed by the release factor, the chain's last amino acid, Asn, stands plainly apart from the last tRNA's 3'
// end, by more than a ball's width, before the release factor and the subunits begin to leave, and stays so
// while the tRNA lifts off its codon and fades. The chain leaves up and out from above the P site, the way it
// grew: Asn never passes into the E site's channel, the way the spent tRNAs leave. The whole chain stays in
// view, clear of the screen's edges, until it has folded.
TEST(TranslationExercise, TheFreedChainStandsPlainlyApartFromTheLastTRNA) {
  for (const Size display : displays::all) {
    Student learner(28, display);
    learner.frameLength = 50;
    learner.carry(learner.target("img/releaseFactor.png"), learner.siteA + Point{0, 5});
    ASSERT_EQ(learner.step(), 29);
    FreedChain freed(learner);
    // The E site's channel runs the whole height of the large subunit, 193 by 127, from 41.5 to 79.5 of its
    // width.
    const auto asnInTheExitChannel = [&] {
      const std::vector<Sight> large = learner.sightsOf("img/ribosomeTop.png");
      if (large.empty() || large[0].opacity < 0.1) return false;
      const Box subunit = large[0].box;
      const double perUnit = subunit.width() / 193;
      const Box channel{subunit.left + 41.5 * perUnit, subunit.top, subunit.left + 79.5 * perUnit,
                        subunit.bottom};
      const std::vector<Sight> asns = learner.sightsOf("img/ballasn.png");
      return std::any_of(asns.begin(), asns.end(), [&channel](const Sight& asn) {
        return asn.opacity > 0.3 && !asn.box.intersection(channel).isEmpty();
      });
    };
    EXPECT_LT(freed.gapFromTheTrnasEnd(), 0.5);
    for (int time = 0; time < 4500; time += 50) {
      SCOPED_TRACE(time);
      // The whole chain stays in view as it moves off and folds.
      expectChainOnTheScreen(learner);
      ASSERT_FALSE(asnInTheExitChannel()) << "at " << time << " ms";
      ASSERT_TRUE(freed.holds("at " + std::to_string(time) + " ms"));
      learner.wait(50);
    }
    EXPECT_TRUE(freed.wasApart());
  }
}

// Once the chain is free, the subunits are seen plainly apart, the large one well off the mRNA, before they
// fade; then Met is cut off, and has gone before the rest of the chain folds.
TEST(TranslationExercise, TheSubunitsPartPlainlyAndMetGoesBeforeTheChainFolds) {
  for (const Size display : displays::all) {
    Student learner(28, display);
    learner.frameLength = 50;
    learner.carry(learner.target("img/releaseFactor.png"), learner.siteA + Point{0, 5});
    ASSERT_EQ(learner.step(), 29);
    // In the units of the view close up, however far it has drawn back.
    RibosomeView view(learner);
    const Point largeAtRest = view.placeOf("img/ribosomeTop.png");
    std::optional<Point> glyFreed;
    const auto gapBetween = [&view] {
      return view.placeOf("img/ribosomeDown.png").y - view.placeOf("img/ribosomeTop.png").y;
    };
    const double gapAtRest = gapBetween();
    double largeApart = 0;
    double widerApart = 0;
    for (int time = 0; time < 4500; time += 50) {
      learner.wait(50);
      if (learner.opacityOf("img/ribosomeTop.png") >= 0.9 &&
          learner.opacityOf("img/ribosomeDown.png") >= 0.9) {
        largeApart = std::max(largeApart, distance(view.placeOf("img/ribosomeTop.png"), largeAtRest));
        widerApart = std::max(widerApart, gapBetween() - gapAtRest);
      }
      // Moved off the tRNA, the chain rests before it folds.
      if (time == 2000) glyFreed = learner.placeOf("img/ballgly.png");
      if (glyFreed && learner.sees("img/ballgly.png") && learner.placeOf("img/ballgly.png") != *glyFreed) {
        EXPECT_THAT(shownPlacesOf(learner, "img/ballmet.png"), testing::IsEmpty()) << "as the chain folds";
      }
    }
    EXPECT_GE(largeApart, 30);
    EXPECT_GE(widerApart, 30);
  }
}

// Once the large subunit has drifted off and begins to fade, the chain never lies over it while any of it
// shows: the chain folds in open space, not on a subunit that is fading.
TEST(TranslationExercise, TheChainFoldsClearOfTheLargeSubunit) {
  for (const Size display : displays::all) {
    Student learner(28, display);
    learner.frameLength = 20;
    learner.carry(learner.target("img/releaseFactor.png"), learner.siteA + Point{0, 5});
    ASSERT_EQ(learner.step(), 29);
    for (int time = 0; time < 4500; time += 20) {
      learner.wait(20);
      const std::vector<Sight> large = learner.sightsOf("img/ribosomeTop.png");
      if (large.empty() || large[0].opacity == 0 || large[0].opacity == 1) continue;
      // The subunit's outline lies a tenth of the picture in from its edges.
      const Box& box = large[0].box;
      const double inX = box.width() / 10;
      const double inY = box.height() / 10;
      const Box body{box.left + inX, box.top + inY, box.right - inX, box.bottom - inY};
      for (const Mark& mark : learner.frame().marks) {
        if (mark.kind != Mark::Kind::Picture || !mark.content.starts_with("img/ball") ||
            mark.color.alpha < 0.3)
          continue;
        ASSERT_TRUE(mark.transform(mark.box).intersection(body).isEmpty())
            << mark.content << " on " << display.width << " by " << display.height << ", at " << time
            << " ms";
      }
    }
  }
}

TEST(TranslationExercise, TheFreedChainMovesIntoItsFoldWithoutAJump) {
  Student learner(28);
  learner.carry(learner.target("img/releaseFactor.png"), learner.siteA + Point{0, 5});
  ASSERT_EQ(learner.step(), 29);
  learner.frameLength = 20;
  const auto ballsInSight = [&learner] {
    std::multimap<std::string, Point> balls;
    for (const Mark& mark : learner.frame().marks) {
      if (mark.kind == Mark::Kind::Picture && mark.content.starts_with("img/ball") && mark.color.alpha > 0)
        balls.emplace(mark.content, mark.transform(mark.box).center());
    }
    return balls;
  };
  auto before = ballsInSight();
  for (int time = 0; time < 4500; time += 20) {
    learner.wait(20);
    const auto now = ballsInSight();
    for (const auto& sight : now) {
      const auto& [picture, at] = sight;
      const auto range = before.equal_range(picture);
      const bool cameFromNearBy = std::any_of(range.first, range.second, [&sight](const auto& earlier) {
        return distance(earlier.second, sight.second) < 10;
      });
      ASSERT_TRUE(cameFromNearBy) << picture << " at " << at.x << ", " << at.y;
    }
    before = now;
  }
  EXPECT_FALSE(learner.sees("img/ballmet.png"));
  EXPECT_EQ(before.size(), 21U);
}

// However the freed chain turns round as it folds, its amino acids never pile up: no two overlap by more than
// a quarter of a ball's width, at any frame, on any display.
TEST(TranslationExercise, TheChainFoldsWithoutItsBallsPilingUp) {
  for (const Size display : displays::all) {
    Student learner(28, display);
    learner.carry(learner.target("img/releaseFactor.png"), learner.siteA + Point{0, 5});
    ASSERT_EQ(learner.step(), 29);
    learner.frameLength = 20;
    for (int time = 0; time < 4500; time += 20) {
      learner.wait(20);
      std::vector<Box> balls;
      for (const Mark& mark : learner.frame().marks) {
        if (mark.kind == Mark::Kind::Picture && mark.content.starts_with("img/ball") &&
            mark.color.alpha > 0.3)
          balls.push_back(mark.transform(mark.box));
      }
      for (std::size_t i = 0; i < balls.size(); ++i) {
        for (std::size_t j = i + 1; j < balls.size(); ++j) {
          ASSERT_GE(distance(balls[i].center(), balls[j].center()), 0.75 * balls[i].width())
              << display.width << " by " << display.height << ", at " << time << " ms";
        }
      }
    }
  }
}

// Let go beside the amino acid in the A site, the chain does not hang there on nothing: it glides back onto
// its tRNA, with Prev locked until it is there, and she can drag it again.
TEST(TranslationExercise, AChainDroppedOffTheNextAminoAcidGlidesBackOntoItsTRNA) {
  Student learner(9);
  const Point ballSpotP = learner.siteA + TRNAGroup::ballOffset - Point{insulin::codonShift, 0};
  for (const auto& [step, newest] : {std::pair{9, "met"}, std::pair{16, "gly"}, std::pair{23, "ile"}}) {
    learner.reach(step);
    learner.settle();
    const std::string ball = std::string("img/ball") + newest + ".png";
    learner.drag(learner.placeOf(ball), learner.siteA + Point{30, -50});
    EXPECT_FALSE(canGoBack(learner)) << step;
    learner.wait(501);
    EXPECT_EQ(learner.step(), step);
    EXPECT_LT(distance(learner.placeOf(ball), ballSpotP), 0.01) << step;
    EXPECT_TRUE(canGoBack(learner)) << step;
  }
}

// The lens on the islet's capillary draws it as the islet does, hardly wider than a red blood cell is long,
// so that its cells pass in single file; the insulin that she drops into the lens comes to rest in its
// plasma.
TEST(TranslationExercise, TheMagnifiedCapillaryIsAboutOneRedCellWide) {
  const Surface loaded(IMG_Load((std::filesystem::path(RELEASE_FOLDER) / "img/capillaryWindow.png").c_str()));
  ASSERT_TRUE(loaded) << "needs scripts/build to have run";
  const Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // In the lens's units: it is 168 across, and its red blood cells are 24 long.
  const double perUnit = picture->w / 168.0;
  const double redCellLength = 24 * perUnit;
  const auto isPlasma = [&picture](int x, int y) {
    const auto* row =
        static_cast<const std::uint8_t*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch;
    const std::uint8_t* pixel = row + static_cast<std::ptrdiff_t>(4) * x;
    // A pale red: the blood's own red mixed with white.
    return std::abs(pixel[0] - 241) < 12 && std::abs(pixel[1] - 189) < 12 && std::abs(pixel[2] - 187) < 12;
  };
  const auto isPlasmaAt = [&](Point at) { return isPlasma(static_cast<int>(at.x), static_cast<int>(at.y)); };
  // Across the vessel, which the lens draws rising to the right as the ring in the islet shows it.
  const Point along = (tiltedInTheLens({1, 0}) - tiltedInTheLens({})) * perUnit;
  const Point across{-along.y / perUnit, along.x / perUnit};
  ASSERT_LT(along.y, 0) << "it rises to the right";
  const Point middle{picture->w / 2.0, picture->h / 2.0};
  const Point insulin = middle + insulinInTheCapillary * perUnit;
  ASSERT_TRUE(isPlasmaAt(insulin));
  const auto wallFrom = [&](Point from, double way) {
    double reach = 0;
    while (isPlasmaAt(from + across * (way * (reach + 1)))) ++reach;
    return reach;
  };
  EXPECT_LT(wallFrom(insulin, -1) + wallFrom(insulin, 1) + 1, 1.5 * redCellLength);
  // The ring round the insulin, as the lens draws it, lies within the vessel's wall.
  const Point ringAt = insulin + SecretedInsulin::ringAt * perUnit;
  const double ring = SecretedInsulin::ringSize.width / 2 * perUnit;
  EXPECT_GE(wallFrom(ringAt, -1), ring - perUnit);
  EXPECT_GE(wallFrom(ringAt, 1), ring - perUnit);
}

// The islet's lens draws its cells several times smaller than the lens on the capillary draws the blood's.
// The ring shows the insulin inside a beta cell of the islet, within the spot that the lens on the
// capillary magnifies, drawn at the islet's scale; as she drops it into that lens it grows to the lens's
// scale, to the size of the molecules that it draws by the open vesicle.
TEST(TranslationExercise, TheInsulinIsDrawnAtTheScaleOfEachView) {
  Student learner(32);
  learner.settle();
  const Box spot = learner.sightsOf("img/capillaryCallout.png").at(0).box;
  const Box ring = learner.sightsOf("img/secretedInsulin.png").at(0).box;
  const Point spotCenter = spot.center() + Point{100, 8};
  EXPECT_LT(distance(ring.center(), spotCenter) + ring.width() / 2, 27);
  // Large enough to be seen, and taken by a finger, at a glance.
  EXPECT_GT(ring.width(), 16);
  // The ring's own molecules are drawn over those that the lens on the capillary draws by the vesicle. So
  // small, they run together into one spot, wide enough to be seen in the ring's middle.
  const double inTheIslet = learner.sightsOf("img/insulinCluster.png").back().box.width();
  const std::vector<Sight> oneSpot = learner.sightsOf("img/insulinClusterInTheIslet.png");
  ASSERT_EQ(oneSpot.size(), 1U);
  EXPECT_EQ(oneSpot[0].opacity, 1);
  EXPECT_LT(distance(oneSpot[0].box.center(), ring.center()), 1);
  EXPECT_GT(oneSpot[0].box.width(), 4);
  learner.drag(learner.placeOf("img/secretedInsulin.png"), learner.screen().fromCenter(-120, -20));
  ASSERT_EQ(learner.step(), 33);
  // Seen again by the vesicle, still growing.
  learner.wait(450);
  const double growing = learner.sightsOf("img/insulinCluster.png").back().box.width();
  learner.settle();
  const Box lens = learner.sightsOf("img/capillaryWindow.png").at(0).box;
  const Box cluster = learner.sightsOf("img/insulinCluster.png").back().box;
  EXPECT_TRUE(lens.contains(cluster.center()));
  EXPECT_EQ(learner.opacityOf("img/insulinClusterInTheIslet.png"), 0) << "the spot outlives the islet";
  EXPECT_LT(inTheIslet, growing);
  EXPECT_LT(growing, cluster.width());
  EXPECT_NEAR(cluster.width() / inTheIslet, 24 / 4.6, 0.01);
}

// So small a ring is hard to find among the islet's cells: a line leads up to it from the insulin's name.
TEST(TranslationExercise, TheInsulinsNamePointsAtItsRingInTheIslet) {
  Student learner(32);
  learner.settle();
  const Box ring = learner.sightsOf("img/secretedInsulin.png").at(0).box;
  const Box name = learner.sightsOf("img/secretedInsulinName.png").at(0).box;
  const Box pointer = learner.sightsOf("img/secretedInsulinPointer.png").at(0).box;
  EXPECT_EQ(learner.opacityOf("img/secretedInsulinPointer.png"), 1);
  EXPECT_NEAR(pointer.center().x, ring.center().x, 0.01);
  EXPECT_GT(pointer.top, ring.top);
  EXPECT_LT(pointer.top, ring.bottom);
  // It reaches the top of the name's card, which stands a little inside its picture.
  const double cardTop = name.center().y - 8.1;
  EXPECT_GE(pointer.bottom, cardTop);
  EXPECT_LT(pointer.bottom, cardTop + 2);
}

// Into the lens on the capillary, beside the vesicles of the beta cell below it, the name goes with the
// ring, and a line ties the two all the way, from the top of the name's card to the ring's bottom, as the
// lesson draws it.
TEST(TranslationExercise, TheInsulinsNameStaysTiedToItsRingInTheCapillary) {
  Student learner(32);
  learner.settle();
  learner.drag(learner.placeOf("img/secretedInsulin.png"), learner.screen().fromCenter(-120, -20));
  ASSERT_EQ(learner.step(), 33);
  for (int time = 0; time <= 1000; time += 50) {
    SCOPED_TRACE(time);
    // It fades as it leaves her finger for the open vesicle, name and all.
    const double shown = learner.opacityOf("img/secretedInsulin.png");
    ASSERT_EQ(learner.opacityOf("img/secretedInsulinName.png"), shown);
    if (shown == 0) {
      learner.wait(50);
      continue;
    }
    const bool isShort = learner.opacityOf("img/secretedInsulinShortPointer.png") > 0;
    const std::string line =
        isShort ? "img/secretedInsulinShortPointer.png" : "img/secretedInsulinPointer.png";
    ASSERT_EQ(learner.opacityOf(line), shown);
    const Box ring = learner.sightsOf("img/secretedInsulin.png").at(0).box;
    const Box pointer = learner.sightsOf(line).at(0).box;
    const Box name = learner.sightsOf("img/secretedInsulinName.png").at(0).box;
    EXPECT_NEAR(pointer.center().x, ring.center().x, 0.01);
    EXPECT_GT(pointer.top, ring.center().y);
    EXPECT_LT(pointer.top, ring.bottom + 0.5);
    const double cardTop = name.center().y - 8.1;
    EXPECT_GE(pointer.bottom, cardTop);
    EXPECT_LT(pointer.bottom, cardTop + 2);
    learner.wait(50);
  }
  EXPECT_GT(learner.opacityOf("img/secretedInsulinShortPointer.png"), 0);
  EXPECT_EQ(learner.opacityOf("img/secretedInsulinPointer.png"), 0);
}

// Wherever she drops it in the lens, the insulin is seen to leave the vesicle open at the beta cell above the
// capillary, to cross the gap below it, and to enter the blood through the vessel's wall on the cell's side:
// it never shows on the far side of the vessel, nor passes through its other wall.
TEST(TranslationExercise, TheInsulinEntersTheCapillaryFromTheCellThatReleasedIt) {
  for (const Point drop : {Point{-120, -20}, Point{-150, 20}, Point{-110, -60}}) {
    Student learner(32);
    learner.settle();
    learner.drag(learner.placeOf("img/secretedInsulin.png"), learner.screen().fromCenter(drop.x, drop.y));
    ASSERT_EQ(learner.step(), 33);
    const Box lens = learner.sightsOf("img/capillaryWindow.png").at(0).box;
    // In the lens's units, from its centre: the vessel's wall on the cell's side lies above -31, and the
    // middle of its plasma at about -15.
    const auto ringIn = [&] {
      const Box ring = learner.sightsOf("img/secretedInsulin.png").at(0).box;
      return (ring.center() - lens.center()) * (168 / lens.width());
    };
    // It shows again, once it has left her finger, by the vesicle.
    bool hasLeftHerFinger = false;
    bool leftTheCell = false;
    for (int time = 0; time <= 2000; time += 20) {
      learner.wait(20);
      hasLeftHerFinger = hasLeftHerFinger || learner.opacityOf("img/secretedInsulin.png") < 0.1;
      if (!hasLeftHerFinger || learner.opacityOf("img/secretedInsulin.png") < 0.5) continue;
      const Point ring = ringIn();
      leftTheCell = leftTheCell || ring.y < -31;
      ASSERT_LT(ring.y, -14) << "at " << time << " ms, from " << drop.x << ", " << drop.y;
      ASSERT_TRUE(leftTheCell) << "in the blood at " << time << " ms before it crossed the gap";
    }
    EXPECT_TRUE(leftTheCell);
    EXPECT_LT(distance(ringIn(), insulinInTheCapillary + SecretedInsulin::ringAt), 0.5);
  }
}

// The insulin that she drags is the insulin that the open vesicle has let out, not a copy of it: after her
// drop, the lens on the capillary never shows two batches at once, whether drawn into its picture or laid
// over it, and at the end only the one in the blood.
TEST(TranslationExercise, TheInsulinByTheVesicleIsTheOneThatEntersTheBlood) {
  const Surface loaded(IMG_Load((std::filesystem::path(RELEASE_FOLDER) / "img/capillaryWindow.png").c_str()));
  ASSERT_TRUE(loaded) << "needs scripts/build to have run";
  const Surface window(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const double perUnit = window->w / 168.0;
  // Insulin's teal, anywhere within the spot where the vesicle's molecules lie.
  bool drawnIntoTheWindow = false;
  for (double dx = -6; dx <= 6; dx += 0.5)
    for (double dy = -6; dy <= 6; dy += 0.5) {
      const int x = window->w / 2 + static_cast<int>((insulinByTheVesicle.x + dx) * perUnit);
      const int y = window->h / 2 + static_cast<int>((insulinByTheVesicle.y + dy) * perUnit);
      const auto* pixel = static_cast<const std::uint8_t*>(window->pixels) +
                          static_cast<std::ptrdiff_t>(y) * window->pitch + static_cast<std::ptrdiff_t>(4) * x;
      drawnIntoTheWindow =
          drawnIntoTheWindow || (std::abs(pixel[0] - 0x1E) < 30 && std::abs(pixel[1] - 0x8F) < 30 &&
                                 std::abs(pixel[2] - 0x93) < 30);
    }
  constexpr double faint = 0.25;
  Student learner(32);
  learner.settle();
  learner.drag(learner.placeOf("img/secretedInsulin.png"), learner.screen().fromCenter(-120, -20));
  ASSERT_EQ(learner.step(), 33);
  const auto batchesShown = [&] {
    int shown = drawnIntoTheWindow && learner.opacityOf("img/capillaryWindow.png") > faint ? 1 : 0;
    for (const Sight& batch : learner.sightsOf("img/insulinCluster.png"))
      shown += batch.opacity > faint ? 1 : 0;
    return shown;
  };
  // As it leaves her finger it is still the islet's view of the molecules by the vesicle; from then on the
  // lens shows a single batch.
  int time = 0;
  for (; learner.opacityOf("img/secretedInsulin.png") > faint; time += 10) {
    ASSERT_LT(time, 1000);
    learner.wait(10);
  }
  for (; time <= 2500; time += 10) {
    ASSERT_LE(batchesShown(), 1) << "at " << time << " ms";
    learner.wait(10);
  }
  learner.settle();
  ASSERT_EQ(batchesShown(), 1);
  const Box lens = learner.sightsOf("img/capillaryWindow.png").at(0).box;
  for (const Sight& batch : learner.sightsOf("img/insulinCluster.png")) {
    if (batch.opacity <= faint) continue;
    const Point at = (batch.box.center() - lens.center()) * (168 / lens.width());
    EXPECT_LT(distance(at, insulinInTheCapillary + SecretedInsulin::ringAt), 0.5);
  }
}

TEST(TranslationExercise, TheInsulinStaysWhereItIsDropped) {
  Student learner(32);
  learner.drag(learner.placeOf("img/secretedInsulin.png"), learner.screen().center());
  learner.settle();
  EXPECT_EQ(learner.step(), 32);
  EXPECT_LT(distance(learner.placeOf("img/secretedInsulin.png"), learner.screen().center()), 0.01);
}

TEST(TranslationExercise, TheRibosomeMovesOnlyToTheRight) {
  Student learner(11);
  const Point start = learner.placeOf("img/ribosomeDown.png");
  learner.press(start);
  learner.slide(start + Point{-20, 10});
  EXPECT_EQ(learner.placeOf("img/ribosomeDown.png"), start);
  learner.slide(start + Point{11, 0});
  EXPECT_EQ(learner.step(), 11);
  learner.slide(start + Point{60, 0});
  EXPECT_EQ(learner.step(), 12);
  EXPECT_LT(learner.placeOf("img/ribosomeDown.png").x, start.x + 15);
  learner.lift(start + Point{60, 0});
  learner.settle();
  EXPECT_EQ(learner.placeOf("img/ribosomeDown.png"), start);
  EXPECT_EQ(learner.placeOf("img/trna1.png"), (learner.siteA - Point{82, 0}));
}

// In every cycle she drags the ribosome a little way; it goes on by itself to the next codon, over the
// tRNAs, which stay where they are, and only then does the view follow, the strand and the tRNAs sliding
// back by a codon while the ribosome returns. Nothing jumps from one frame to the next, and the caption
// that asks for the tap on the tRNA in the E site waits until all stands still.
TEST(TranslationExercise, TheRibosomeMovesOnACodonAndThenTheViewFollows) {
  struct Sample {
    double ribosome, strand;
    bool asksForTheDrag;
  };
  Student learner(11);
  learner.frameLength = 20;
  for (const int step : {11, 18, 25}) {
    SCOPED_TRACE(step);
    learner.reach(step);
    const Point start = learner.placeOf("img/ribosomeDown.png");
    const double strandStart = learner.placeOf("img/mRNApart1.png").x;
    const std::string pSiteTRNA = "img/trna" + std::to_string((step - 11) / 7 + 1) + ".png";
    const Point pSite = learner.placeOf(pSiteTRNA);
    learner.press(start);
    for (double dx = 2; learner.step() == step; dx += 2) learner.slide(start + Point{dx, 0});
    learner.lift(learner.placeOf("img/ribosomeDown.png"));
    std::vector<Sample> samples{{learner.placeOf("img/ribosomeDown.png").x, strandStart, true}};
    double farthest = samples.back().ribosome;
    for (int time = 20; time <= 1000; time += 20) {
      learner.wait(20);
      const Sample now{learner.placeOf("img/ribosomeDown.png").x, learner.placeOf("img/mRNApart1.png").x,
                       learner.reads("Drag the ribosome to the right.")};
      const Sample& before = samples.back();
      ASSERT_LE(std::abs(now.ribosome - before.ribosome), 3) << time;
      ASSERT_LE(std::abs(now.strand - before.strand), 3) << time;
      // The strand waits until the ribosome has gone a whole codon on, and the tRNAs wait with it.
      const bool isACodonOn = farthest > start.x + insulin::codonShift - 0.5;
      if (now.strand != strandStart) {
        EXPECT_TRUE(isACodonOn) << farthest << " at " << time;
      }
      if (!isACodonOn) {
        EXPECT_GE(now.ribosome, before.ribosome) << time;
        EXPECT_EQ(learner.placeOf(pSiteTRNA), pSite) << time;
      }
      farthest = std::max(farthest, now.ribosome);
      samples.push_back(now);
    }
    const Sample& still = samples.back();
    EXPECT_EQ(still.ribosome, start.x);
    EXPECT_NEAR(still.strand, strandStart - insulin::codonShift, 1.5);
    EXPECT_FALSE(still.asksForTheDrag);
    for (const Sample& sample : samples) {
      if (sample.ribosome != still.ribosome || sample.strand != still.strand) {
        EXPECT_TRUE(sample.asksForTheDrag) << sample.ribosome << " " << sample.strand;
      }
    }
  }
}

// The 5' end is marked while its cap shows, and gives way to the way to it as the cap slides off; the
// strand fades out at the right edge while its 3' end lies beyond, and the way to it stands there.
TEST(TranslationExercise, MarksOnlyTheEndsThatShow) {
  for (const Size display : displays::all) {
    Student learner(3, display);
    for (int step = 3; step <= 11; ++step) {
      learner.reach(step);
      expectEndsMarkedTruly(learner, "step " + std::to_string(step));
    }
    EXPECT_EQ(learner.opacityOf("img/prime5.png"), 1);
    EXPECT_EQ(learner.opacityOf("img/strandRunsOnRight.png"), 1);
    EXPECT_EQ(learner.opacityOf("img/wayTo3.png"), 1);
    learner.reach(13);
    EXPECT_EQ(learner.opacityOf("img/prime5.png"), 0);
    EXPECT_EQ(learner.opacityOf("img/wayTo5.png"), 1);
    EXPECT_LT(learner.sightsOf("img/mRNApart1.png").at(0).box.left + 20, learner.screen().left);
    for (int step = 13; step <= 28; ++step) {
      learner.reach(step);
      expectEndsMarkedTruly(learner, "step " + std::to_string(step));
    }
    EXPECT_EQ(learner.opacityOf("img/strandRunsOnRight.png"), 0);
    EXPECT_EQ(learner.opacityOf("img/prime3.png"), 1);
    EXPECT_EQ(learner.opacityOf("img/wayTo3.png"), 0);
  }
}

// As the ribosome repeats the cycle by itself, the chain stays wholly on the screen, clear of its top edge.
TEST(TranslationExercise, TheGrowingChainStaysOnTheScreen) {
  for (const Size display : displays::all) {
    Student learner(27, display);
    learner.frameLength = 50;
    // The cycles run on by themselves, and the last shift into the step after them.
    int after = 0;
    for (int waited = 0; waited < 120'000 && after < 3000; waited += 50) {
      learner.wait(50);
      expectChainOnTheScreen(learner);
      if (learner.step() == 28) after += 50;
    }
    EXPECT_EQ(learner.step(), 28);
  }
}

// While the tRNAs pass through the large subunit's pockets by themselves, none lies half over a pocket's
// letter: the letters give way to the subunit without them, and come back for the release factor.
TEST(TranslationExercise, NoTRNAHalfHidesAPocketsLetterAsTheCyclesRunOn) {
  Student learner(26);
  learner.frameLength = 50;
  learner.settle();
  moveInExercise(learner, translation);
  const Size letter{13, 13};
  int after = 0;
  for (int waited = 0; waited < 120'000 && after < 1000; waited += 50) {
    learner.wait(50);
    if (learner.step() == 28) after += 50;
    const auto large = learner.sightsOf("img/ribosomeTop.png");
    // The tRNA that she taps away leaves as in her own cycles.
    if (learner.step() < 27 || large.empty() || learner.opacityOf("img/ribosomeTopUnlettered.png") == 1)
      continue;
    for (const double site : {-insulin::codonShift, 0.0, insulin::codonShift}) {
      const Box spot = Box::around(large.back().box.center() + Point{5 + site, 32}, letter);
      for (int number = 1; number <= chainLength; ++number) {
        for (const Sight& tRNA : learner.sightsOf("img/trna" + std::to_string(number) + ".png")) {
          const Box covered = tRNA.box.intersection(spot);
          EXPECT_TRUE(covered.isEmpty() || covered == spot)
              << "tRNA " << number << " over the letter at " << site << ", " << waited << " ms in";
        }
      }
    }
  }
  ASSERT_EQ(learner.step(), 28);
  EXPECT_EQ(learner.opacityOf("img/ribosomeTopUnlettered.png"), 0);
}

// From Met alone on its tRNA to the folded chain, in every frame, however its amino acids move: as many
// peptide bonds as there are joints between them, each drawn across one.
TEST(TranslationExercise, TheChainIsBondedInEveryFrame) {
  Student learner(1);
  learner.onFrame = [&learner] { expectChainBonded(learner, "at step " + std::to_string(learner.step())); };
  learner.reach(31);
  EXPECT_TRUE(learner.sees("img/insulinProtein.png"));
}

TEST(TranslationExercise, ATapNearTheBondBreaksItOnce) {
  Student learner(15);
  EXPECT_EQ(learner.placeOf("img/ballgly.png"), learner.screen().fromCenter(27, -92));
  const Point aboveBond = learner.placeOf("img/bindTRNA.png") - Point{0, 25};
  learner.tap(aboveBond);
  learner.wait(500);
  EXPECT_FALSE(learner.sees("img/bindTRNA.png"));
  learner.tap(aboveBond);
  EXPECT_TRUE(learner.movesOnAfter(1500));
}

TEST(TranslationExercise, ThePeptideBondNeedsBothTouchesInEitherOrder) {
  Student learner(10);
  learner.tap("img/highlight2.png");
  learner.tap("img/highlight2.png");
  learner.settle();
  learner.tap("img/highlight1.png");
  EXPECT_TRUE(learner.movesOnAfter(10000));

  learner.reach(17);
  learner.press(learner.placeOf("img/highlight1.png"));
  learner.lift(learner.placeOf("img/highlight2.png"));
  EXPECT_TRUE(learner.movesOnAfter(9000));
}

TEST(TranslationExercise, AnAbandonedPanelLeadsNowhere) {
  Student learner(8);
  learner.tap("img/bindTRNA.png");
  tapPrev(learner);
  learner.wait(5000);
  EXPECT_EQ(learner.step(), 7);
  EXPECT_FALSE(learner.sees("img/tRNABox.png"));

  // Nor does one that was left when its step is done again, with a new panel.
  learner.reach(10);
  learner.tap("img/highlight1.png");
  learner.tap("img/highlight2.png");
  tapPrev(learner);
  ASSERT_EQ(learner.step(), 9);
  learner.reach(10);
  learner.wait(11000);
  EXPECT_EQ(learner.step(), 10);
}

TEST(TranslationExercise, PrevIsLockedOnlyFromTheSecondBridge) {
  Student learner(31);
  const std::vector<Target> bridges = learner.targets();
  ASSERT_EQ(bridges.size(), 2U);
  learner.tap(bridges[1].grip);
  learner.settle();
  EXPECT_TRUE(canGoBack(learner));
  learner.tap(bridges[0].grip);
  EXPECT_FALSE(canGoBack(learner));
  EXPECT_TRUE(learner.movesOnAfter(1000));
}

// As the chain folds, every cysteine shows the SH at the end of its side chain, as the caption says: an S
// and its H, each clear of the chain's balls and of the caption, until the bridges form.
TEST(TranslationExercise, EveryCysteineShowsItsSulfurAndHydrogen) {
  for (const Size display : displays::all) {
    for (const int step : {29, 30}) {
      Student learner(step, display);
      learner.settle();
      std::vector<Box> atoms;
      for (const std::string sideChain : {"A6", "A7", "A11", "A20"}) {
        const std::vector<Sight> sights = learner.sightsOf("img/sideChain" + sideChain + ".png");
        ASSERT_EQ(sights.size(), 1U) << sideChain;
        EXPECT_EQ(sights[0].opacity, 1) << sideChain;
      }
      const std::vector<Sight> hydrogens = learner.sightsOf("img/thiolHydrogen.png");
      ASSERT_EQ(hydrogens.size(), 4U) << step;
      const Box caption = learner.sightsOf("img/downBar.png").at(0).box;
      for (const Sight& hydrogen : hydrogens) {
        EXPECT_EQ(hydrogen.opacity, 1);
        EXPECT_LT(hydrogen.box.bottom, caption.top);
        for (const auto& bead : insulin::foldedChainA) {
          for (const Sight& ball : learner.sightsOf("img/ball" + lowerCaseSymbolOf(bead.acid) + ".png")) {
            const double apart = (ball.box.width() * 0.96 + hydrogen.box.width() * 5 / 6) / 2;
            EXPECT_GT(distance(ball.box.center(), hydrogen.box.center()), apart)
                << display.width << " at step " << step;
          }
        }
      }
      // The side chain of A20, near the chain's end, just above the caption, stays clear of it.
      EXPECT_LT(learner.sightsOf("img/sideChainA20.png").at(0).box.bottom, caption.top) << display.width;
    }
  }
}

// Each bridge forms as she taps it: its two sulfur atoms lose their hydrogens and join, while the other
// bridge stays open, as the bridge within the A chain did.
TEST(TranslationExercise, EachBridgeLosesItsHydrogensAndJoinsWhenTapped) {
  const auto hydrogensShown = [](Learner& learner, const std::string& picture) {
    return shownPlacesOf(learner, picture).size();
  };
  for (const int first : {0, 1}) {
    Student learner(30);
    EXPECT_EQ(hydrogensShown(learner, "img/thiolHydrogen.png"), 4U);
    learner.reach(31);
    learner.settle();
    EXPECT_EQ(hydrogensShown(learner, "img/thiolHydrogen.png"), 0U);
    EXPECT_EQ(learner.opacityOf("img/sideChainA7.png") + learner.opacityOf("img/sideChainA20.png"), 0);
    EXPECT_EQ(hydrogensShown(learner, "img/bridgeHydrogen.png"), 4U);
    const std::vector<Target> bridges = learner.targets();
    ASSERT_EQ(bridges.size(), 2U);
    learner.tap(bridges.at(first).grip);
    learner.settle();
    EXPECT_EQ(learner.opacityOf("img/Ry.png"), 0) << first;
    EXPECT_EQ(hydrogensShown(learner, "img/bridgeHydrogen.png"), 2U) << first;
    EXPECT_EQ(learner.sees("img/RyJoined1.png") + learner.sees("img/RyJoined2.png"), 1) << first;
  }
}

// The hydrogens on the open bridges' sulfur atoms stand clear of every amino acid of both chains, so that
// no bead's name is read through an H.
TEST(TranslationExercise, TheBridgesHydrogensLieClearOfTheBeads) {
  for (const Size display : displays::all) {
    Student learner(31, display);
    learner.settle();
    std::vector<Point> beads(insulin::overviewChainB.begin(), insulin::overviewChainB.end());
    for (const auto& bead : insulin::foldedChainA)
      beads.push_back(insulin::overviewOrigin + bead.at * insulin::overviewScale);
    // In the close-up a bead of the chains has a radius of 11.4 and an H one of 9; the overview draws both
    // smaller.
    const double apart = (11.4 + 9) * insulin::overviewScale + 1;
    const std::vector<Point> hydrogens = shownPlacesOf(learner, "img/bridgeHydrogen.png");
    ASSERT_EQ(hydrogens.size(), 4U);
    for (const Point hydrogen : hydrogens) {
      for (const Point bead : beads) {
        EXPECT_GT(distance(hydrogen, bead), apart)
            << "H at " << hydrogen.x << ", " << hydrogen.y << "; bead at " << bead.x << ", " << bead.y;
      }
    }
    // Nor does an H lie over the S that bears it. The picture sets each sulfur atom, of radius 8, 0.35 of
    // the way from its cysteine to the other, leaning 11 aside towards the middle of the protein.
    const auto chainB = [](std::size_t number) {
      return (insulin::overviewChainB.at(insulin::chainB.size() - number) - insulin::overviewOrigin) *
             (1 / insulin::overviewScale);
    };
    const auto chainA = [](std::size_t number) { return insulin::foldedChainA.at(number - 1).at; };
    for (const auto& [a, b] : {std::pair{chainA(7), chainB(7)}, std::pair{chainA(20), chainB(19)}}) {
      const Point aside{a.x < 260 ? 11.0 : -11.0, 0};
      for (const Point sulfur : {a + (b - a) * 0.35 - aside, a + (b - a) * 0.65 + aside}) {
        const Point shown = insulin::overviewOrigin + sulfur * insulin::overviewScale;
        for (const Point hydrogen : hydrogens) {
          EXPECT_GT(distance(hydrogen, shown), (8 + 9) * insulin::overviewScale)
              << "H at " << hydrogen.x << ", " << hydrogen.y << "; S at " << shown.x << ", " << shown.y;
        }
      }
    }
  }
}

// The ringed spot of the islet is what the lens on the capillary enlarges: one capillary, unbranched, that
// crosses the ring once, among beta cells only, for alpha cells make no insulin.
TEST(TranslationExercise, TheRingedSpotHoldsOneCapillaryAmongBetaCells) {
  Student learner(32);
  learner.settle();
  const Point spotCenter = learner.sightsOf("img/capillaryCallout.png").at(0).box.center() + Point{100, 8};
  const Box islet = learner.sightsOf("img/langerhans.png").at(0).box;
  const Surface loaded(IMG_Load((std::filesystem::path(RELEASE_FOLDER) / "img/langerhans.png").c_str()));
  ASSERT_TRUE(loaded) << "needs scripts/build to have run";
  const Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const double perUnit = picture->w / islet.width();
  const Point spot = (spotCenter - Point{islet.left, islet.top}) * perUnit;
  const auto pixelAt = [&picture](Point at) {
    const auto* row = static_cast<const std::uint8_t*>(picture->pixels) +
                      static_cast<std::ptrdiff_t>(at.y) * picture->pitch;
    const std::uint8_t* pixel = row + static_cast<std::ptrdiff_t>(4) * static_cast<int>(at.x);
    return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
  };
  // Blood, its plasma and its vessel's wall are red; an alpha cell is pink, bluer than the plasma.
  const auto isVessel = [](std::array<int, 3> rgb) { return rgb[0] - rgb[1] > 40 && rgb[0] - rgb[2] > 45; };
  const auto isAlphaCell = [](std::array<int, 3> rgb) {
    return std::abs(rgb[0] - 0xF6) < 12 && std::abs(rgb[1] - 0xB9) < 12 && std::abs(rgb[2] - 0xCF) < 12;
  };
  // Inside the ring's rim.
  const double inside = 23 * perUnit;
  int alphaPixels = 0;
  for (double y = -inside; y <= inside; ++y)
    for (double x = -inside; x <= inside; ++x)
      if (x * x + y * y <= inside * inside && isAlphaCell(pixelAt(spot + Point{x, y}))) ++alphaPixels;
  EXPECT_EQ(alphaPixels, 0);
  // Round the ring just inside its rim, the vessel is met where it comes in and where it goes out, and
  // nowhere else.
  constexpr int samples = 720;
  std::vector<bool> vessel;
  vessel.reserve(samples);
  for (int i = 0; i < samples; ++i)
    vessel.push_back(isVessel(pixelAt(spot + polar(inside, 360.0 * i / samples))));
  int crossings = 0;
  for (int i = 0; i < samples; ++i)
    if (vessel[i] && !vessel[(i + samples - 1) % samples]) ++crossings;
  EXPECT_EQ(crossings, 2);
}

}  // namespace
}  // namespace corvalis
