// The translation lesson, as a learner pages through it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/ActivityChecks.h"
#include "content/InsulinAChainLayout.h"
#include "desktop/PngFile.h"
#include "translation/EndMarks.h"
#include "translation/Pieces.h"

namespace corvalis {
namespace {

TEST(TranslationLesson, StepsUnlockOnTime) {
  const std::string captionOnly;
  // clang-format off
  expectLessonSignals(translation, {
      openingOf(7000),  lockedFor(3000), lockedFor(3000),  lockedFor(6000),  lockedFor(2000),   // 5
      lockedFor(3000),  captionOnly,     lockedFor(7000),  lockedFor(12000), lockedFor(2800),   // 10
      lockedFor(2000),  lockedFor(4000), lockedFor(11500), lockedFor(19000), lockedFor(4000),   // 15
      lockedFor(2501),  lockedFor(7000), lockedFor(2000),  lockedFor(1001),  lockedFor(6500),   // 20
      captionOnly,      lockedFor(1000), lockedFor(3401),  lockedFor(1500),  lockedFor(1000),   // 25
      lockedFor(1000),  lockedFor(1001), lockedFor(2000),  lockedFor(1000),  lockedFor(2000),   // 30
      lockedFor(9002),  lockedFor(2900), lockedFor(2500),  lockedFor(1501),  lockedFor(52501),  // 35
      lockedFor(1500),  "@2500 UNLOCKNEXT UNLOCKPREV", captionOnly, lockedFor(3000), lockedFor(7000),
      lockedFor(4000),
      "LOCKNEXT LOCKPREV SHOWENDBUTTON @4500 UNLOCKNEXT UNLOCKPREV",
      "LOCKNEXT LOCKPREV SHOWENDBUTTON LEARNFINISH"});
  // clang-format on
}

TEST(TranslationLesson, CanBeFinishedOnEveryDisplay) {
  for (const Size display : displays::all) expectLessonPlaysThrough(translation, display);
}

TEST(TranslationLesson, GoesBackFromEveryStep) {
  const Differences bouncing{{1, {"img/arrow.png"}}};
  for (const Size display : displays::all) expectLessonGoesBack(translation, display, bouncing);
}

class TranslationLessonStep : public testing::Test {
protected:
  void reach(int step) {
    learner.frameLength = 100;
    openLesson(learner, translation);
    watchLessonUpTo(learner, step);
  }

  Learner learner{displays::sixteenByNine};
};

TEST_F(TranslationLessonStep, NothingFliesAcrossTheCaption) {
  reach(1);
  const double barTop = learner.sightsOf("img/downBar.png").at(0).box.top;
  for (const auto& [step, picture] : {std::pair{9, "img/ballcys.png"}, std::pair{39, "img/ribosomeDown.png"},
                                      std::pair{40, "img/ribosomeBOTTOM.png"}}) {
    watchLessonUpTo(learner, step - 1);
    tapNext(learner);
    while (!canGoBack(learner)) {
      learner.wait(100);
      for (const auto& sight : learner.sightsOf(picture)) ASSERT_LE(sight.box.bottom, barTop) << picture;
    }
  }
}

// Where one picture gives way to another, the first has gone before the second shows: neither is drawn over
// the other.
TEST(TranslationLesson, WhatGivesWayHasGoneBeforeWhatFollowsShows) {
  struct Change {
    int step;
    std::vector<std::string> going, coming;
  };
  const std::vector<Change> changes{
      {3, {"img/mRNABig.png"}, {"img/aminoacids.png"}},
      {4, {"img/aminoacids.png"}, {"img/aminoacidsBase.png", "img/Formula.png"}},
      {5, {"img/H2NOH.png", "img/description.png"}, {"img/Rest.png"}},
      {6, {"img/aminoacidsBase.png", "img/Rest.png"}, {"img/groupNames.png", "img/left.png"}},
      {15, {"img/chromosome11.png", "img/insulinGeneNames.png"}, {"img/backgroundCell.png"}},
      {32, {"img/prime5.png"}, {"img/wayTo5.png"}},
  };
  const auto most = [](Learner& learner, const std::vector<std::string>& pictures) {
    double opacity = 0;
    for (const std::string& picture : pictures) {
      for (const Sight& sight : learner.sightsOf(picture)) opacity = std::max(opacity, sight.opacity);
    }
    return opacity;
  };
  for (const Size display : displays::all) {
    Learner learner(display);
    learner.frameLength = 50;
    openLesson(learner, translation);
    for (const Change& change : changes) {
      watchLessonUpTo(learner, change.step - 1);
      tapNext(learner);
      while (!canGoBack(learner)) {
        learner.wait(50);
        EXPECT_TRUE(most(learner, change.going) < 0.02 || most(learner, change.coming) < 0.02)
            << "step " << change.step;
      }
    }
  }
}

// The carboxyl carbon lets go of the OH whole: until it is part of the water, its O keeps its bond and its
// H, and it is the O that leaves the carbon, not the H alone that leaves the O.
TEST_F(TranslationLessonStep, TheOHLeavesAsOneGroup) {
  reach(7);
  learner.frameLength = 50;
  // The H that is bonded to the O is the one nearest to it.
  const auto hydrogenBy = [this](Point oxygen) {
    std::vector<Sight> sights = learner.sightsOf("img/hydrogen.png");
    return std::min_element(sights.begin(), sights.end(),
                            [oxygen](const Sight& one, const Sight& other) {
                              return distance(one.box.center(), oxygen) <
                                     distance(other.box.center(), oxygen);
                            })
        ->box.center();
  };
  const Point oxygenAtFirst = learner.placeOf("img/oxygen.png");
  const Point hydroxyl = hydrogenBy(oxygenAtFirst) - oxygenAtFirst;
  tapNext(learner);
  bool hasLeft = false;
  while (!canGoBack(learner)) {
    learner.wait(50);
    if (learner.opacityOf("img/waterBind.png") > 0) break;
    const Point oxygen = learner.placeOf("img/oxygen.png");
    if (distance(oxygen, oxygenAtFirst) < 1) continue;
    hasLeft = true;
    EXPECT_GT(learner.opacityOf("img/bind1.png"), 0.9);
    EXPECT_LT(distance(hydrogenBy(oxygen) - oxygen, hydroxyl), 0.5);
  }
  EXPECT_TRUE(hasLeft);
}

// The subunits of the third ribosome come together on the screen: none is cut off by its edge.
TEST(TranslationLesson, TheThirdRibosomeAssemblesOnTheScreen) {
  watchLessonStepsOnEveryDisplay(translation, 40, 40, 50, [](Learner& learner, Size) {
    const Screen& screen = learner.screen();
    for (const char* subunit : {"img/ribosomeUP.png", "img/ribosomeBOTTOM.png"}) {
      for (const Sight& sight : learner.sightsOf(subunit)) {
        if (sight.opacity < 0.02) continue;
        EXPECT_GE(sight.box.top, screen.top) << subunit;
        EXPECT_LE(sight.box.bottom, screen.bottom) << subunit;
      }
    }
  });
}

// Each new ribosome of the polysome begins with its small subunit: no large subunit shows more than faintly
// where no small subunit stands under it.
TEST(TranslationLesson, NoLargeSubunitOfThePolysomeShowsWithoutItsSmallOne) {
  watchLessonStepsOnEveryDisplay(translation, 40, 40, 50, [](Learner& learner, Size) {
    const auto smalls = learner.sightsOf("img/ribosomeBOTTOM.png");
    for (const Sight& large : learner.sightsOf("img/ribosomeUP.png")) {
      if (large.opacity <= 0.2) continue;
      const bool under = std::any_of(smalls.begin(), smalls.end(), [&](const Sight& small) {
        return small.opacity > 0.2 && std::abs(small.box.center().x - large.box.center().x) < 20;
      });
      ASSERT_TRUE(under) << "a large subunit without its small one, at " << large.box.center().x;
    }
  });
}

// As the ribosome builds it, the chain stays wholly on the screen, clear of its top edge.
TEST(TranslationLesson, TheGrowingChainStaysOnTheScreen) {
  watchLessonStepsOnEveryDisplay(translation, 35, 35, 50,
                                 [](Learner& learner, Size) { expectChainOnTheScreen(learner); });
}

// Step 9 assembles the A chain as the ribosome builds it, from its amino end: each ball flies to its own
// place in the folded chain, A1 first.
TEST_F(TranslationLessonStep, TheChainGrowsFromItsAminoEnd) {
  reach(8);
  tapNext(learner);
  std::string arrived;
  std::vector<bool> isFilled(insulin::foldedChainA.size());
  while (!canGoBack(learner)) {
    learner.wait(100);
    for (std::size_t place = 0; place < isFilled.size(); ++place) {
      const auto& [acid, at] = insulin::foldedChainA.at(place);
      for (const Sight& sight : learner.sightsOf(ballPicture(acid))) {
        // Until its bridge forms, the chain lies open.
        const Point open = at + InsulinAChainLayout::unfolding(static_cast<int>(place) + 1);
        if (isFilled[place] || sight.opacity == 0 || distance(sight.box.center(), open) > 0.5) continue;
        isFilled[place] = true;
        arrived += static_cast<char>(acid);
      }
    }
  }
  EXPECT_EQ(arrived, "GIVEQCCTSICSLYQLENYCN");
}

// What the caption says insulin does is drawn beside it: insulin in a receptor on a cell, and glucose going
// in; the card stands above the caption and clear of the molecule, on every display, and goes with it.
TEST(TranslationLesson, InsulinIsSeenAtItsReceptorBesideTheMolecule) {
  for (const Size display : displays::all) {
    Learner learner{display};
    learner.frameLength = 100;
    openLesson(learner, translation);
    watchLessonUpTo(learner, 12);
    const Box card = learner.sightsOf("img/insulinAtWork.png").at(0).box;
    EXPECT_EQ(learner.opacityOf("img/insulinAtWork.png"), 1);
    EXPECT_LE(card.bottom, learner.sightsOf("img/downBar.png").at(0).box.top);
    EXPECT_GE(card.left, learner.screen().left);
    for (const auto& [acid, at] : insulin::foldedChainA) {
      for (const Sight& ball : learner.sightsOf(ballPicture(acid))) {
        EXPECT_TRUE(ball.opacity == 0 || ball.box.intersection(card).isEmpty()) << ballPicture(acid);
      }
    }
    for (const Sight& name : learner.sightsOf("img/insulinDescription.png")) {
      EXPECT_TRUE(name.box.intersection(card).isEmpty());
    }
    watchLessonUpTo(learner, 13);
    EXPECT_EQ(learner.opacityOf("img/insulinAtWork.png"), 0);
  }
}

// Each amino acid that flies in to the chain keeps clear of those that have already joined it.
TEST_F(TranslationLessonStep, NoArrivingAminoAcidPassesOverTheChain) {
  reach(8);
  tapNext(learner);
  std::set<std::string> pictures;
  for (const auto& [acid, at] : insulin::foldedChainA) pictures.insert(ballPicture(acid));
  while (!canGoBack(learner)) {
    learner.wait(50);
    std::vector<Box> balls;
    for (const std::string& picture : pictures) {
      for (const Sight& sight : learner.sightsOf(picture)) {
        if (sight.opacity > 0.5) balls.push_back(sight.box);
      }
    }
    for (std::size_t one = 0; one < balls.size(); ++one) {
      for (std::size_t other = one + 1; other < balls.size(); ++other) {
        ASSERT_GT(distance(balls[one].center(), balls[other].center()), 0.8 * balls[one].width());
      }
    }
  }
}

// The ribosome that assembles on the polysome's start codon holds the initiator tRNA, which comes with its
// small subunit: it shows only once that subunit is there.
/// What is seen of the newest ribosome of the polysome at one moment.
struct NewestRibosome {
  std::optional<Sight> small, large, chain;
};

/// Checks one moment of its assembly against the end, where it stands; returns whether the small subunit,
/// in sight, is still on its way along the strand.
bool expectAssemblingTruly(const NewestRibosome& now, const NewestRibosome& docked, double screenLeft) {
  // The tRNA stands 115 right of and 135 below the middle of its picture, 280 wide; its Met tops it by 62.
  const auto metTop = [](const Sight& chain) {
    return chain.box.center().y + (135 - 62) * chain.box.width() / 280;
  };
  bool onItsWay = false;
  if (now.small && now.small->box.center().x > screenLeft) {
    EXPECT_TRUE(now.chain && now.chain->opacity > 0) << "the small subunit arrives without its tRNA";
    if (!now.chain) return false;
    EXPECT_NEAR(now.chain->box.center().x - now.small->box.center().x,
                docked.chain->box.center().x - docked.small->box.center().x, 0.5);
    EXPECT_EQ(now.small->box.top, docked.small->box.top) << "across the strand";
    onItsWay = now.small->box.center().x < docked.small->box.center().x - 1;
  }
  if (!now.chain) return onItsWay;
  // The anticodon stays clear of the bases until the tRNA stands over the start codon.
  if (now.chain->box.center().x < docked.chain->box.center().x - 0.5) {
    EXPECT_LT(now.chain->box.center().y, docked.chain->box.center().y - 1);
  }
  if (now.large && now.large->opacity > 0) {
    EXPECT_NEAR(now.large->box.center().x, docked.large->box.center().x, 0.5) << "not straight down";
    if (now.chain->box != docked.chain->box) {
      EXPECT_LT(now.large->box.bottom, metTop(*now.chain)) << "down before the tRNA has sat down";
    }
  }
  return onItsWay;
}

// The newest ribosome of the polysome assembles as the first one did: its small subunit comes in along the
// strand already carrying the initiator tRNA in its P site, which sits down only once it has reached the
// start codon; only then does the large subunit come straight down onto them.
TEST_F(TranslationLessonStep, TheNewestRibosomeOfThePolysomeHoldsTheInitiatorTrna) {
  for (const Size display : displays::all) {
    Learner reader{display};
    openLesson(reader, translation);
    watchLessonUpTo(reader, 39);
    tapNext(reader);
    struct Moment {
      std::vector<Sight> small, large, chain;
    };
    std::vector<Moment> moments;
    while (!canGoBack(reader)) {
      reader.wait(50);
      moments.push_back({reader.sightsOf("img/ribosomeBOTTOM.png"), reader.sightsOf("img/ribosomeUP.png"),
                         reader.sightsOf("img/startChain.png")});
    }
    // Its parts are those left of halfway between it and the middle one, once it stands.
    std::vector<double> xs;
    for (const Sight& sight : moments.back().small) xs.push_back(sight.box.center().x);
    ASSERT_EQ(xs.size(), 3U);
    std::ranges::sort(xs);
    const auto newest = [side = (xs[0] + xs[1]) / 2](const std::vector<Sight>& sights) {
      const auto found =
          std::ranges::find_if(sights, [side](const Sight& s) { return s.box.center().x < side; });
      return found == sights.end() ? std::nullopt : std::optional{*found};
    };
    const auto seen = [&](const Moment& moment) {
      return NewestRibosome{newest(moment.small), newest(moment.large), newest(moment.chain)};
    };
    const NewestRibosome docked = seen(moments.back());
    ASSERT_TRUE(docked.small && docked.large && docked.chain);
    bool cameAlongTheStrand = false;
    for (const Moment& moment : moments) {
      cameAlongTheStrand |= expectAssemblingTruly(seen(moment), docked, reader.screen().left);
    }
    EXPECT_TRUE(cameAlongTheStrand);
  }
}

/// A drawn picture's pixel, in ARGB8888.
std::uint32_t pixelOf(const Surface& picture, int x, int y) {
  const auto* row =
      static_cast<const std::uint8_t*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

/// How far in from its top edge (or with `fromTheBottom`, its bottom edge), in units, `picture` is first
/// opaque in the column `x` units from its left edge.
double opaqueFrom(const char* picture, double x, bool fromTheBottom = false) {
  std::string failure;
  const Surface drawn = readPng(std::filesystem::path(RELEASE_FOLDER) / "img" / picture, failure);
  EXPECT_TRUE(drawn) << failure;
  if (!drawn) return 0;
  // The pictures at this size have four pixels a unit.
  constexpr double perUnit = 4;
  const int column = static_cast<int>(x * perUnit);
  for (int row = 0; row < drawn->h; ++row) {
    if (pixelOf(drawn, column, fromTheBottom ? drawn->h - 1 - row : row) >> 24 >= 128) return row / perUnit;
  }
  return drawn->h / perUnit;
}

// The cap sits on the strand right against its first base, with no bare backbone between them: across the
// cap's middle, the strand is solid from the cap's outer side, its 5' end, through the first base.
TEST(TranslationLesson, TheCapSitsAgainstTheFirstBase) {
  std::string failure;
  const Surface strand = readPng(std::filesystem::path(RELEASE_FOLDER) / "img/mRNApart1@2x.png", failure);
  ASSERT_TRUE(strand) << failure;
  constexpr double perUnit = 4;
  // The cap's middle lies on the middle line of the picture, 20 units high, level with the bases.
  const int row = strand->h / 2;
  const auto opaque = [&](int column) { return pixelOf(strand, column, row) >> 24 >= 128; };
  int column = 0;
  while (column < strand->w && !opaque(column)) ++column;
  const double outerSide = column / perUnit;
  while (column < strand->w && opaque(column)) ++column;
  const double solidTo = column / perUnit;
  EXPECT_NEAR(outerSide, insulin::fivePrimeEndX, 1);
  // The first base, 11.5 wide, runs on from the cap's flat side.
  EXPECT_GE(solidTo - outerSide, insulin::capWidth + 11)
      << "bare backbone between the cap and the first base";
}

// The small subunit waits with its tRNA beyond the strand's capped end, the tRNA bound in its P site, the
// anticodon resting on the site's bed. The tRNA lifts just clear of the bed and the capped end comes into the
// gap between them; the subunit binds there and slides along the strand to the start codon. The subunit stays
// below the strand and the tRNA above it, never across it, and the tRNA goes along in the P site, never
// floating clear of it. The anticodon touches the bases only where it sits down, on the start codon.
TEST_F(TranslationLessonStep, TheSmallSubunitTakesTheCappedEndBetweenItAndItsTrnaAndSlidesToTheStartCodon) {
  reach(18);
  const auto strand = [&] { return learner.sightsOf("img/mRNApart1.png").at(0).box; };
  const auto subunit = [&] { return learner.sightsOf("img/ribosomeDown.png").at(0).box; };
  const auto trna = [&] { return learner.sightsOf("img/trna1.png").at(0).box; };
  const double inSiteP = trna().center().x - subunit().center().x;
  ASSERT_LT(subunit().right, strand().left + insulin::fivePrimeEndX)
      << "the small subunit does not wait beyond the 5' end";
  // Where the anticodon's middle base ends and, under it, where the subunit's bed begins.
  const Box waiting = subunit();
  const double anticodonTip = trna().bottom - opaqueFrom("trna1@2x.png", trna().width() / 2, true);
  const double bedTop = waiting.top + opaqueFrom("ribosomeDown@2x.png", trna().center().x - waiting.left);
  EXPECT_GE(anticodonTip, bedTop) << "the tRNA floats above its subunit";
  EXPECT_LE(anticodonTip, bedTop + 2) << "the tRNA sinks into its subunit";
  const double waitingFrom = subunit().left;
  tapNext(learner);
  // Where each stands, from the strand's letters, once the strand has passed between them.
  struct Sample {
    double subunitTop, trnaBottom, trnaX, strandLeft;
    bool overStrand, trnaOverStrand;
  };
  std::vector<Sample> samples;
  do {
    learner.wait(10);
    const Box line = strand();
    const Box below = subunit();
    const Box carried = trna();
    samples.push_back({below.top - line.top, carried.bottom - line.top, carried.center().x, line.left,
                       below.right > line.left, carried.right > line.left});
    EXPECT_NEAR(carried.center().x - below.center().x, inSiteP, 0.5);
    EXPECT_LE(below.top - carried.bottom, 25) << "the tRNA floats clear of its subunit";
  } while (!canGoBack(learner));
  const Box seated = trna();
  EXPECT_GT(seated.bottom, strand().top) << "the anticodon does not sit on the start codon";
  // The strand's end comes to the screen's left edge, which the waiting subunit kept within.
  EXPECT_GE(waitingFrom, strand().left);
  // Neither ever reaches further into the strand than where they end, the subunit under it and the anticodon
  // on the start codon; and the anticodon touches the bases only there.
  const Sample& docked = samples.back();
  EXPECT_TRUE(std::ranges::any_of(samples, &Sample::overStrand));
  // Until it sits down, the anticodon rides plainly above the bases, by half a base's height or more.
  const double halfABase = strand().height() / 2;
  for (const Sample& sample : samples) {
    ASSERT_GE(sample.subunitTop, docked.subunitTop - 0.5) << "the small subunit crosses the strand";
    if (!sample.trnaOverStrand) continue;
    if (std::abs(sample.trnaX - seated.center().x) > 1) {
      ASSERT_GE(docked.trnaBottom - sample.trnaBottom, halfABase) << "the anticodon slides over the bases";
    }
    ASSERT_LE(sample.trnaBottom, docked.trnaBottom + 0.5) << "the tRNA crosses the strand";
    if (sample.trnaBottom > 0) {
      EXPECT_NEAR(sample.trnaX, seated.center().x, 0.5);
    }
  }

  // It binds at the cap and slides on along the strand, 5' to 3', while the strand holds still: the tRNA in
  // its P site passes from over the cap to over the start codon. Along the strand it never goes back.
  const auto alongTheStrand = [](const Sample& sample) { return sample.trnaX - sample.strandLeft; };
  double slidFrom = 0;
  double slidTo = 0;
  for (std::size_t still = 0, i = 1; i <= samples.size(); ++i) {
    if (i < samples.size() && std::abs(samples[i].strandLeft - samples[still].strandLeft) < 0.01) continue;
    const double from = alongTheStrand(samples[still]);
    const double to = alongTheStrand(samples[i - 1]);
    if (to - from > slidTo - slidFrom) std::tie(slidFrom, slidTo) = std::pair{from, to};
    still = i;
  }
  constexpr double capMiddle = insulin::fivePrimeEndX + insulin::capWidth / 2;
  EXPECT_LT(std::abs(slidFrom - capMiddle), insulin::capWidth / 2) << "the subunit does not bind at the cap";
  EXPECT_NEAR(slidTo, insulin::startCodonX, 4) << "the subunit does not slide to the start codon";
  for (std::size_t i = 1; i < samples.size(); ++i)
    ASSERT_GE(alongTheStrand(samples[i]), alongTheStrand(samples[i - 1]) - 0.01) << "it slides back to 5'";
  EXPECT_NEAR(alongTheStrand(samples.back()), insulin::startCodonX, 0.5);

  // There it stays, with its subunit, through the codons, the close-up and its anticodon, until the large
  // subunit joins.
  const Box small = subunit();
  for (int step = 20; step <= 26; ++step) {
    tapNext(learner);
    do {
      learner.wait(50);
      ASSERT_EQ(trna(), seated) << step;
      ASSERT_EQ(subunit(), small) << step;
    } while (!canGoBack(learner));
  }
  tapPrev(learner);
  watchStep(learner);
  EXPECT_EQ(trna(), seated);
}

// The large subunit comes down onto the small one from above, its P site over the first tRNA, so that the
// tRNA passes up into the site between its walls: it never reaches over the tRNA from the side.
TEST_F(TranslationLessonStep, TheLargeSubunitComesDownOverTheFirstTrna) {
  for (const Size display : displays::all) {
    Learner reader{display};
    openLesson(reader, translation);
    watchLessonUpTo(reader, 26);
    const Box tRNA = reader.sightsOf("img/trna1.png").at(0).box;
    // The Met on it tops the tRNA by a quarter of its height.
    const double metTop = tRNA.top - tRNA.height() * 21 / 82;
    tapNext(reader);
    std::vector<Box> seen;
    while (!canGoBack(reader)) {
      reader.wait(10);
      seen.push_back(reader.sightsOf("img/ribosomeTop.png").at(0).box);
    }
    ASSERT_EQ(reader.sightsOf("img/trna1.png").at(0).box, tRNA);
    const double docked = seen.back().center().x;
    bool cameDown = false;
    for (const Box& large : seen) {
      const bool overTheTrna = large.left < tRNA.right && large.right > tRNA.left;
      if (!overTheTrna || large.bottom <= metTop) continue;
      EXPECT_NEAR(large.center().x, docked, 0.5) << "a wall sweeps across the tRNA";
      cameDown = true;
    }
    EXPECT_TRUE(cameDown);
  }
}

/// The box round the blue frame on a codon or an anticodon, if it shows.
std::optional<Box> codonFrame(Learner& learner) {
  constexpr Color blue{0.152, 0.49, 0.835};
  std::optional<Box> around;
  for (const Mark& mark : learner.frame().marks) {
    if (mark.kind != Mark::Kind::Rectangle || mark.color.alpha < 0.5) continue;
    if (std::abs(mark.color.red - blue.red) > 0.01 || std::abs(mark.color.blue - blue.blue) > 0.01) continue;
    const Point a = mark.transform(Point{mark.box.left, mark.box.top});
    const Point b = mark.transform(Point{mark.box.right, mark.box.bottom});
    const Box edge{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    around = around ? Box{std::min(around->left, edge.left), std::min(around->top, edge.top),
                          std::max(around->right, edge.right), std::max(around->bottom, edge.bottom)}
                    : edge;
  }
  return around;
}

// The codons read from the start codon are framed in turn, and the last one read stays framed while the
// caption speaks of it; the start codon, named next, is the one under the anticodon. No frame crosses the
// letters of the anticodon that sits on the start codon.
TEST_F(TranslationLessonStep, TheCodonBeingReadIsFramed) {
  reach(19);
  const Box strand = learner.sightsOf("img/mRNApart1.png").at(0).box;
  const Box trna = learner.sightsOf("img/trna1.png").at(0).box;
  const auto expectOnACodon = [&](const std::string& when) -> double {
    const std::optional<Box> frame = codonFrame(learner);
    if (!frame) {
      ADD_FAILURE() << "no frame at " << when;
      return 0;
    }
    EXPECT_GT(frame->top, trna.bottom - 6) << when;
    EXPECT_GT(frame->bottom, strand.center().y) << when;
    return frame->center().x;
  };
  std::set<long> framed;
  tapNext(learner);
  do {
    learner.wait(100);
    if (codonFrame(learner)) framed.insert(std::lround(expectOnACodon("reading")));
  } while (!canGoBack(learner));
  EXPECT_EQ(framed.size(), 3U);
  const double lastRead = expectOnACodon("step 20");
  EXPECT_GT(lastRead, trna.center().x + 60);
  tapNext(learner);
  EXPECT_EQ(expectOnACodon("step 21"), lastRead);
  tapNext(learner);
  watchStep(learner);
  EXPECT_NEAR(expectOnACodon("step 22"), trna.center().x, 1);
}

// The name stands beside the anticodon and a row above it, clear of the codons on the strand, rather than
// on them, and its line comes to the anticodon's frame.
TEST_F(TranslationLessonStep, TheAnticodonLabelStandsBesideTheAnticodonClearOfTheStrand) {
  reach(24);
  learner.settle();
  const Box label = learner.sightsOf("img/anticodon.png").at(0).box;
  const Box trna = learner.sightsOf("img/trna1.png").at(0).box;
  EXPECT_GT(label.left, trna.center().x);
  EXPECT_LT(label.top, trna.bottom - 24);
  EXPECT_GT(label.bottom, trna.bottom - 12);
}

// Codon and anticodon run in opposite directions, and the ends of each are marked where it is said: 3' to 5'
// either side of the anticodon, 5' to 3' under the start codon below it, until the tRNA binds.
TEST_F(TranslationLessonStep, TheEndsOfTheStartCodonAndItsAnticodonAreMarkedWhereTheirDirectionsAreCompared) {
  reach(24);
  learner.settle();
  EXPECT_FALSE(learner.sees("img/anticodonEnds.png") || learner.sees("img/codonEnds.png"));
  tapNext(learner);
  learner.settle();
  ASSERT_EQ(learner.opacityOf("img/anticodonEnds.png"), 1);
  ASSERT_EQ(learner.opacityOf("img/codonEnds.png"), 1);
  const Box trna = learner.sightsOf("img/trna1.png").at(0).box;
  const Box anticodonEnds = learner.sightsOf("img/anticodonEnds.png").at(0).box;
  const Box codonEnds = learner.sightsOf("img/codonEnds.png").at(0).box;
  EXPECT_NEAR(anticodonEnds.center().x, trna.center().x, 0.5);
  EXPECT_NEAR(codonEnds.center().x, trna.center().x, 0.5);
  // At the anticodon's letters, the tRNA's lowest part, and below the codon under them.
  EXPECT_LT(anticodonEnds.top, trna.bottom);
  EXPECT_GT(anticodonEnds.bottom, trna.bottom - 12);
  EXPECT_GT(codonEnds.top, trna.bottom + 12);
  tapNext(learner);
  learner.settle();
  EXPECT_FALSE(learner.sees("img/anticodonEnds.png") || learner.sees("img/codonEnds.png"));
}

// A plain 5' or 3' stands only at an end that is drawn; past an edge the strand runs on towards its end. The
// 5' stands under the cap wherever the strand goes, and leaves the screen with it.
TEST_F(TranslationLessonStep, TheEndsAreMarkedForAsLongAsTheStrandIsThere) {
  reach(17);
  EXPECT_LT(learner.placeOf("img/prime5.png").x, learner.placeOf("img/wayTo3.png").x);
  watchLessonStepsOnEveryDisplay(translation, 17, 39, 50, [](Learner& viewer, Size) {
    const std::string when = "step " + std::to_string(viewer.step());
    expectEndsMarkedTruly(viewer, when);
    const std::vector<Sight> strand = viewer.sightsOf("img/mRNApart1.png");
    if (strand.empty() || strand.front().opacity < 0.5) return;
    constexpr double firstPartWidth = 327;
    const Box& first = strand.front().box;
    // The mark's middle lies a little in from the cap's outer side, under the cap's middle.
    constexpr double underTheCap = insulin::fivePrimeEndX + 11;
    for (const Sight& mark : viewer.sightsOf("img/prime5.png")) {
      if (mark.opacity < 0.1) continue;
      EXPECT_NEAR(mark.box.center().x, first.left + underTheCap * first.width() / firstPartWidth, 1) << when;
    }
  });
  watchLessonUpTo(learner, 35);
  // The end of the strand now lies on the small subunit, and the mark stands just beyond it.
  const Box mark = learner.sightsOf("img/prime3.png").at(0).box;
  EXPECT_GT(mark.left, learner.sightsOf("img/ribosomeDown.png").at(0).box.right);
  EXPECT_LT(mark.left - learner.sightsOf("img/mRNApart3.png").at(0).box.right, 35);
  // The freed strand keeps them; they go with it.
  watchLessonUpTo(learner, 39);
  EXPECT_TRUE(learner.sees("img/prime3.png"));
  watchLessonUpTo(learner, 40);
  EXPECT_FALSE(learner.sees("img/prime5.png") || learner.sees("img/prime3.png") ||
               learner.sees("img/mRNApart3.png"));
}

// The caption that says the mRNA has a cap and a tail has both named; the names go as the mRNA leaves.
// The marks of the strand's ends are pointed out where they stand and as large as they are drawn before and
// after, so that they never seem to jump.
TEST_F(TranslationLessonStep, TheMarksOfTheEndsKeepTheirSizeAsTheyArePointedOut) {
  reach(32);
  const Box left = learner.sightsOf("img/wayTo5.png").at(0).box;
  const Box right = learner.sightsOf("img/wayTo3.png").at(0).box;
  tapNext(learner);
  bool blinked = false;
  while (!canGoBack(learner)) {
    learner.wait(50);
    ASSERT_EQ(learner.sightsOf("img/wayTo5.png").at(0).box, left);
    ASSERT_EQ(learner.sightsOf("img/wayTo3.png").at(0).box, right);
    blinked = blinked || learner.opacityOf("img/wayTo5.png") < 0.5;
  }
  EXPECT_TRUE(blinked) << "the marks are not pointed out";
}

// As the view follows the ribosome, the cap slides off the left edge with the strand, and only then does
// the arrow to the 5' end show: never while the end it points to is on the screen.
TEST_F(TranslationLessonStep, TheWayToTheFivePrimeEndShowsOnlyOnceTheCapHasGone) {
  reach(31);
  learner.frameLength = 20;
  learner.settle();
  // The cap's flat side stands against the first base; once it is within a hair of the edge, the first base
  // stands at the edge and the cap is gone.
  constexpr double firstPartWidth = 327;
  constexpr double hair = 1;
  tapNext(learner);
  bool capWasShown = false;
  bool capWent = false;
  while (!canGoBack(learner)) {
    learner.wait(20);
    const Box part = learner.sightsOf("img/mRNApart1.png").at(0).box;
    const bool capShows =
        part.left + insulin::capFlatSideX * part.width() / firstPartWidth > learner.screen().left + hair;
    capWasShown = capWasShown || capShows;
    capWent = capWent || !capShows;
    if (capShows) {
      ASSERT_EQ(learner.opacityOf("img/wayTo5.png"), 0) << "the arrow points off the screen at the cap";
    } else {
      ASSERT_EQ(learner.opacityOf("img/wayTo5.png"), 1) << "the first base is drawn without its cap";
    }
  }
  EXPECT_TRUE(capWasShown && capWent);
  EXPECT_EQ(learner.opacityOf("img/wayTo5.png"), 1);
}

TEST_F(TranslationLessonStep, TheCapAndTheTailAreNamedWhileTheMrnaWaitsInTheNucleus) {
  reach(15);
  learner.settle();
  EXPECT_TRUE(learner.sees("img/capName.png") && learner.sees("img/polyATailName.png"));
  watchLessonUpTo(learner, 16);
  learner.settle();
  EXPECT_FALSE(learner.sees("img/capName.png") || learner.sees("img/polyATailName.png"));
}

TEST_F(TranslationLessonStep, TheReleaseFactorCanBeLeftOnItsWay) {
  reach(36);
  tapNext(learner);
  learner.wait(1500);
  tapPrev(learner);
  watchStep(learner);
  EXPECT_FALSE(learner.sees("img/releaseFactor.png"));

  // Its arrival must not unlock a later step.
  tapNext(learner);
  tapNext(learner);
  SignalLog log(learner);
  tapNext(learner);
  watchStep(learner);
  EXPECT_EQ(log.take(), lockedFor(3000));
}

TEST_F(TranslationLessonStep, AHurriedReleaseFactorDocksBeforeItDriftsOff) {
  reach(36);
  // Where it stands from the strand, which stays still while it docks and drifts off, in the units of the
  // view before it draws back.
  const double restWidth = learner.sightsOf("img/ribosomeDown.png").at(0).box.width();
  const auto fromTheSubunit = [&] {
    const double scale = learner.sightsOf("img/ribosomeDown.png").at(0).box.width() / restWidth;
    return (learner.placeOf("img/releaseFactor.png") - learner.placeOf("img/mRNApart3.png")) * (1 / scale);
  };
  const Point dock = Point{learner.screen().left + 184, learner.screen().centerY - 31} -
                     learner.placeOf("img/mRNApart3.png");
  tapNext(learner);
  learner.wait(200);
  tapNext(learner);
  learner.wait(200);
  tapNext(learner);
  learner.wait(1000);
  EXPECT_LT(distance(fromTheSubunit(), dock), 1e-6);
  // From the dock it drifts to the right and up, not across the way it came.
  while (!canGoBack(learner)) {
    const Point offset = fromTheSubunit() - dock;
    EXPECT_NEAR(offset.y, offset.x * -30 / 240, 1e-6);
    EXPECT_GE(offset.x, 0);
    learner.wait(100);
  }
}

// The spent tRNA leaves by the E site's own channel, straight up through the large subunit's top, never
// across the subunit's body; and it is seen out of the ribosome, above the subunit, before it fades.
TEST_F(TranslationLessonStep, TheSpentTrnaLeavesUpTheESitesChannel) {
  reach(33);
  const Box inSiteE = learner.sightsOf("img/trna1.png").at(0).box;
  const Box large = learner.sightsOf("img/ribosomeTop.png").at(0).box;
  const double top = large.top + opaqueFrom("ribosomeTop@2x.png", inSiteE.center().x - large.left);
  const double anticodonTip = opaqueFrom("trna1@2x.png", inSiteE.width() / 2, true);
  tapNext(learner);
  bool seenOut = false;
  while (!canGoBack(learner)) {
    learner.wait(20);
    const auto seen = learner.sightsOf("img/trna1.png");
    if (seen.empty() || seen.at(0).opacity < 0.02) continue;
    const Box now = seen.at(0).box;
    ASSERT_NEAR(now.center().x, inSiteE.center().x, 1) << "the tRNA leaves its site sideways";
    seenOut = seenOut || (seen.at(0).opacity >= 0.5 && now.bottom - anticodonTip < top);
  }
  EXPECT_TRUE(seenOut) << "the tRNA fades within the ribosome";
}

TEST_F(TranslationLessonStep, WhatLeavesIsGoneBeforeItCrossesTheMenuButtonOrTheChain) {
  reach(33);
  const auto overlaps = [this](const std::string& picture, const Box& box) {
    const auto sights = learner.sightsOf(picture);
    return std::any_of(sights.begin(), sights.end(),
                       [&](const Sight& sight) { return !sight.box.intersection(box).isEmpty(); });
  };
  const Box menuButton = learner.sightsOf("img/mainMenuButton.png").at(0).box;
  for (const int step : {34, 35, 37, 39}) {
    watchLessonUpTo(learner, step - 1);
    tapNext(learner);
    while (!canGoBack(learner)) {
      learner.wait(100);
      for (int number = 1; number <= 22; ++number) {
        ASSERT_FALSE(overlaps("img/trna" + std::to_string(number) + ".png", menuButton))
            << step << " " << number;
      }
      for (const auto& factor : learner.sightsOf("img/releaseFactor.png")) {
        for (const char* acid :
             {"met", "asn", "cys", "tyr", "glu", "leu", "gln", "ser", "ile", "thr", "val", "gly"})
          ASSERT_FALSE(overlaps("img/ball" + std::string(acid) + ".png", factor.box)) << acid;
      }
    }
  }
}

// Over the stop codon the subunits part from each other and from the mRNA, the large one never coming down
// toward the strand and the small one never rising toward it, while the view draws back to make room. At the
// end both are still there, whole on the screen, apart from the strand, from each other and from the chain,
// clear of the menu button and the caption; the mRNA stays, and the chain is wholly in view. The release
// factor, which the caption says can be used again, is still seen too, free of both subunits.
TEST_F(TranslationLessonStep, TheSubunitsPartOverTheStopCodonAndStayInViewApart) {
  for (const Size display : displays::all) {
    Learner reader{display};
    openLesson(reader, translation);
    watchLessonUpTo(reader, 38);
    // Where a piece stands from the strand, in the units of the view before it draws back.
    const double restWidth = reader.sightsOf("img/ribosomeDown.png").at(0).box.width();
    const auto fromTheStrand = [&](const char* picture) {
      const double scale = reader.sightsOf("img/ribosomeDown.png").at(0).box.width() / restWidth;
      return (reader.placeOf(picture) - reader.placeOf("img/mRNApart3.png")) * (1 / scale);
    };
    const Point largeAtRest = fromTheStrand("img/ribosomeTop.png");
    const Point smallAtRest = fromTheStrand("img/ribosomeDown.png");
    const Point factorInSiteA = fromTheStrand("img/releaseFactor.png");
    tapNext(reader);
    int closedAround = 0;
    while (!canGoBack(reader)) {
      reader.wait(50);
      ASSERT_EQ(reader.opacityOf("img/mRNApart3.png"), 1);
      ASSERT_LE(fromTheStrand("img/ribosomeTop.png").y, largeAtRest.y + 0.01) << "the large subunit sinks";
      ASSERT_GE(fromTheStrand("img/ribosomeDown.png").y, smallAtRest.y - 0.01) << "the small subunit rises";
      // Until the subunits begin to part, the factor is held in the A site, a codon wide.
      if (distance(fromTheStrand("img/ribosomeTop.png"), largeAtRest) < 0.01 &&
          distance(fromTheStrand("img/ribosomeDown.png"), smallAtRest) < 0.01) {
        ++closedAround;
        const Point factor = fromTheStrand("img/releaseFactor.png");
        ASSERT_LT(std::abs(factor.x - factorInSiteA.x), insulin::codonShift / 2)
            << "the release factor leaves the A site through the closed ribosome, at " << display.width << "x"
            << display.height;
        ASSERT_LT(std::abs(factor.y - factorInSiteA.y), insulin::codonShift / 2)
            << "the release factor leaves the A site through the closed ribosome, at " << display.width << "x"
            << display.height;
      }
    }
    EXPECT_GT(closedAround, 10);
    watchStep(reader);
    ASSERT_TRUE(reader.sees("img/ribosomeTop.png") && reader.sees("img/ribosomeDown.png"))
        << "the subunits have gone";
    const Box large = reader.sightsOf("img/ribosomeTop.png").at(0).box;
    const Box small = reader.sightsOf("img/ribosomeDown.png").at(0).box;
    EXPECT_EQ(reader.opacityOf("img/ribosomeTop.png"), 1);
    EXPECT_EQ(reader.opacityOf("img/ribosomeDown.png"), 1);
    const Box strand = reader.sightsOf("img/mRNApart3.png").at(0).box;
    EXPECT_LT(large.bottom, strand.top) << "the large subunit still lies on the strand";
    EXPECT_GT(small.top, strand.bottom) << "the small subunit still lies under the strand";
    const Screen& screen = reader.screen();
    const Box menuButton = reader.sightsOf("img/mainMenuButton.png").at(0).box;
    const double barTop = reader.sightsOf("img/downBar.png").at(0).box.top;
    ASSERT_TRUE(reader.sees("img/releaseFactor.png")) << "the release factor has vanished";
    EXPECT_GE(reader.opacityOf("img/releaseFactor.png"), 0.9);
    const Box factor = reader.sightsOf("img/releaseFactor.png").at(0).box;
    EXPECT_TRUE(factor.intersection(large).isEmpty()) << "the release factor is still on the large subunit";
    EXPECT_TRUE(factor.intersection(small).isEmpty()) << "the release factor is still on the small subunit";
    EXPECT_LT(factor.bottom, strand.top);
    for (const Box& part : {large, small, factor}) {
      EXPECT_GE(part.left, screen.left);
      EXPECT_LE(part.right, screen.right);
      EXPECT_LE(part.bottom, barTop);
      EXPECT_TRUE(part.intersection(menuButton).isEmpty());
    }
    for (const char* acid :
         {"met", "asn", "cys", "tyr", "glu", "leu", "gln", "ser", "ile", "thr", "val", "gly"}) {
      for (const Sight& ball : reader.sightsOf("img/ball" + std::string(acid) + ".png")) {
        if (ball.opacity == 0) continue;
        EXPECT_GE(ball.box.top, screen.top) << acid;
        EXPECT_TRUE(ball.box.intersection(large).isEmpty()) << acid;
        // Stood off the chain by a bead's width, so that it is not read as hanging from it.
        const double bead = ball.box.width();
        const Box near{ball.box.left - bead, ball.box.top - bead, ball.box.right + bead,
                       ball.box.bottom + bead};
        EXPECT_TRUE(near.intersection(factor).isEmpty()) << "the release factor hangs from " << acid;
      }
    }
  }
}

// The two cysteines' side chains reach for each other across an open loop; as they bond, the chain folds and
// their hydrogens leave.
TEST_F(TranslationLessonStep, TheBridgeFoldsTheChainAndItsHydrogensLeave) {
  reach(10);
  const auto shown = [&](const char* picture) {
    std::vector<Point> places;
    for (const Sight& sight : learner.sightsOf(picture)) {
      if (sight.opacity > 0) places.push_back(sight.box.center());
    }
    return places;
  };
  const std::vector<Point> cysteinesOpen = shown("img/ballcys.png");
  EXPECT_EQ(shown("img/thiolHydrogen.png").size(), 2U);
  tapNext(learner);
  watchStep(learner);
  const std::vector<Point> cysteinesFolded = shown("img/ballcys.png");
  ASSERT_EQ(cysteinesFolded.size(), cysteinesOpen.size());
  double farthest = 0;
  for (std::size_t i = 0; i < cysteinesOpen.size(); ++i)
    farthest = std::max(farthest, distance(cysteinesOpen[i], cysteinesFolded[i]));
  EXPECT_GT(farthest, 20);
  EXPECT_TRUE(shown("img/thiolHydrogen.png").empty());
  EXPECT_EQ(shown("img/sulphur.png").size(), 1U);
}

// The ribosome moves along the strand, which holds still, before the view follows it back.
// Where the caption says that its anticodon pairs with the codon in the A site, it is seen paired there.
TEST_F(TranslationLessonStep, TheSecondTrnaStandsPairedInTheASiteWhenItIsSaidToPair) {
  reach(30);
  const Point inSiteP = learner.placeOf("img/trna1.png");
  const Point inSiteA = learner.placeOf("img/trna2.png");
  EXPECT_NEAR(inSiteA.x - inSiteP.x, insulin::codonShift, 0.5);
  EXPECT_NEAR(inSiteA.y, inSiteP.y, 0.5);
  watchLessonUpTo(learner, 31);
  EXPECT_EQ(learner.placeOf("img/trna2.png"), inSiteA);
}

// Until it stands over the A site, an arriving tRNA keeps its anticodon clear of the codons that it passes.
TEST_F(TranslationLessonStep, ArrivingTrnasKeepOffTheStrandUntilTheyReachTheASite) {
  reach(34);
  const Box inSiteP = learner.sightsOf("img/trna2.png").at(0).box;
  const double siteA = inSiteP.center().x + insulin::codonShift;
  tapNext(learner);
  int seen = 0;
  while (!canGoBack(learner)) {
    learner.wait(50);
    for (int number = 3; number <= 22; ++number) {
      for (const Sight& sight : learner.sightsOf("img/trna" + std::to_string(number) + ".png")) {
        if (sight.opacity == 0 || sight.box.center().x < siteA + insulin::codonShift / 2) continue;
        ++seen;
        ASSERT_LT(sight.box.bottom, inSiteP.bottom - 9.5) << number;
      }
    }
  }
  EXPECT_GT(seen, 20);
}

// As the ribosome comes apart, the release factor and the last tRNA are seen to drift off, not just vanish.
// The tRNA leaves from its own codon, in the P site, straight away from the strand while the large subunit
// stands round it: it never passes over the codon in the E site, which it does not pair with. Once the
// ribosome has come apart it stays in view, whole and free: clear of the strand, the subunits and the
// release factor.
TEST_F(TranslationLessonStep, TheReleaseFactorAndTheLastTrnaDriftOff) {
  reach(38);
  std::map<std::string, Point> atRest;
  std::map<std::string, int> seenMoving;
  // Where each stands from the strand, in the units of the view before it draws back.
  const double restWidth = learner.sightsOf("img/ribosomeDown.png").at(0).box.width();
  const auto fromTheStrand = [&](const std::string& picture) {
    const double scale = learner.sightsOf("img/ribosomeDown.png").at(0).box.width() / restWidth;
    return (learner.placeOf(picture) - learner.placeOf("img/mRNApart3.png")) * (1 / scale);
  };
  for (const std::string picture : {"img/releaseFactor.png", "img/trna22.png", "img/ribosomeTop.png"}) {
    atRest[picture] = fromTheStrand(picture);
  }
  tapNext(learner);
  while (!canGoBack(learner)) {
    learner.wait(100);
    for (const auto& [picture, place] : atRest) {
      if (learner.opacityOf(picture) > 0 && distance(fromTheStrand(picture), place) > 1)
        seenMoving[picture] += 100;
    }
    EXPECT_LE(fromTheStrand("img/trna22.png").y, atRest["img/trna22.png"].y + 0.01);
    if (distance(fromTheStrand("img/ribosomeTop.png"), atRest["img/ribosomeTop.png"]) < 0.01) {
      EXPECT_NEAR(fromTheStrand("img/trna22.png").x, atRest["img/trna22.png"].x, 0.01);
    }
  }
  for (const std::string picture : {"img/releaseFactor.png", "img/trna22.png"})
    EXPECT_GE(seenMoving[picture], 800) << picture;
  learner.settle();
  ASSERT_EQ(learner.opacityOf("img/trna22.png"), 1) << "the tRNA is not seen free";
  const Box tRNA = learner.sightsOf("img/trna22.png").at(0).box;
  const auto overlaps = [&tRNA](const Box& other) {
    return tRNA.left < other.right && other.left < tRNA.right && tRNA.top < other.bottom &&
           other.top < tRNA.bottom;
  };
  for (const char* other : {"img/ribosomeTop.png", "img/ribosomeDown.png", "img/releaseFactor.png"})
    EXPECT_FALSE(overlaps(learner.sightsOf(other).at(0).box)) << other;
  EXPECT_LT(tRNA.bottom, learner.sightsOf("img/mRNApart3.png").at(0).box.top - 4)
      << "the tRNA sits on the strand";
}

// The release factor has the chain cut from the last tRNA while the ribosome is whole: the chain's last
// amino acid, Asn, stands plainly apart from the tRNA's 3' end, by more than a ball's width, before the
// release factor and the subunits begin to leave, and stays so while the tRNA lifts off its codon.
// The release factor leaves the ribosome past the large subunit's side where it stood whole.
TEST_F(TranslationLessonStep, TheReleaseFactorLeavesTheRibosome) {
  reach(38);
  // Across from the strand, which stays still, in the units of the view before it draws back.
  const double restWidth = learner.sightsOf("img/ribosomeDown.png").at(0).box.width();
  const auto fromTheStrand = [&](double x) {
    const double scale = learner.sightsOf("img/ribosomeDown.png").at(0).box.width() / restWidth;
    return (x - learner.placeOf("img/mRNApart3.png").x) / scale;
  };
  const double largeRight = fromTheStrand(learner.sightsOf("img/ribosomeTop.png").at(0).box.right);
  tapNext(learner);
  watchStep(learner);
  EXPECT_GT(fromTheStrand(learner.placeOf("img/releaseFactor.png").x), largeRight)
      << "the release factor stays in the ribosome";
}

TEST_F(TranslationLessonStep, TheChainComesFreeOfTheLastTrnaBeforeTheRibosomeComesApart) {
  reach(38);
  FreedChain freed(learner);
  EXPECT_LT(freed.gapFromTheTrnasEnd(), 0);
  tapNext(learner);
  for (int time = 0; !canGoBack(learner); time += 50) {
    ASSERT_TRUE(freed.holds("at " + std::to_string(time) + " ms"));
    learner.wait(50);
  }
  EXPECT_TRUE(freed.wasApart());
}

TEST_F(TranslationLessonStep, TheRibosomeMovesAlongTheMrnaWhileItStaysStill) {
  reach(31);
  const double strandAtRest = learner.placeOf("img/mRNApart1.png").x;
  const Point ribosomeAtRest = learner.placeOf("img/ribosomeDown.png");
  const auto apart = [&] {
    return learner.placeOf("img/ribosomeTop.png").x - learner.placeOf("img/ribosomeDown.png").x;
  };
  const double subunitsApart = apart();
  tapNext(learner);
  double farthest = 0;
  while (!canGoBack(learner)) {
    learner.wait(50);
    if (learner.placeOf("img/mRNApart1.png").x != strandAtRest) continue;
    farthest = std::max(farthest, learner.placeOf("img/ribosomeDown.png").x - ribosomeAtRest.x);
    EXPECT_NEAR(apart(), subunitsApart, 1e-9);
  }
  EXPECT_NEAR(farthest, 41, 1);
  EXPECT_EQ(learner.placeOf("img/ribosomeDown.png"), ribosomeAtRest);
  EXPECT_NEAR(learner.placeOf("img/mRNApart1.png").x, strandAtRest - 41, 0.5);
}

// The protein's name never lies under the protein as it grows until its amino acids can be read.
TEST_F(TranslationLessonStep, TheGrowingProteinNeverCoversItsName) {
  reach(1);
  learner.frameLength = 20;
  tapNext(learner);
  int seen = 0;
  while (!canGoBack(learner)) {
    learner.wait(20);
    if (learner.opacityOf("img/protein.png") == 0) continue;
    ++seen;
    const Box name = learner.sightsOf("img/protein.png").at(0).box;
    const Box chains = learner.sightsOf("img/mRNABig.png").at(0).box;
    ASSERT_LT(chains.right, name.left);
  }
  EXPECT_GT(seen, 10);
}

// Before the folded chain shows, the freed chain is seen to lose its methionine, which drifts off as it
// fades; on a wide screen too, the chain's top row, Met's, is whole below the screen's top edge.
TEST_F(TranslationLessonStep, MetIsSeenCutOffTheFreedChain) {
  reach(40);
  tapNext(learner);
  std::optional<Point> metWhenWhole;
  bool drifted = false;
  while (!canGoBack(learner)) {
    learner.wait(50);
    const auto met = learner.sightsOf("img/ballmet.png");
    if (met.empty() || met.at(0).opacity == 0) continue;
    if (!metWhenWhole) metWhenWhole = met.at(0).box.center();
    ASSERT_GE(met.at(0).box.top, learner.screen().top);
    if (distance(met.at(0).box.center(), *metWhenWhole) > 15) drifted = true;
  }
  ASSERT_TRUE(metWhenWhole);
  EXPECT_TRUE(drifted);
  EXPECT_FALSE(learner.sees("img/ballmet.png"));
  EXPECT_TRUE(learner.sees("img/insulinProtein.png"));
}

// Once the close-up has shown the net reaction, it gives way to the ribosome, on which Met has joined Gly.
TEST_F(TranslationLessonStep, ThePeptideBondsCloseUpGivesWayToTheRibosome) {
  reach(31);
  learner.wait(1000);
  EXPECT_EQ(learner.opacityOf("img/aminoacidBindingmetgly.png"), 0);
  EXPECT_TRUE(learner.sees("img/ballmet.png"));
}

// As Met is cut off and the chain becomes the folded A chain, no amino acid is drawn over another, which
// would hide its name.
TEST_F(TranslationLessonStep, NoAminoAcidPassesOverAnotherAsTheChainsJoin) {
  reach(40);
  tapNext(learner);
  // Each kind of amino acid once: each has a picture of its own.
  std::string names = "M";
  names += insulin::chainA;
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  while (!canGoBack(learner)) {
    learner.wait(50);
    std::vector<Box> balls;
    for (const char name : names) {
      for (const Sight& sight : learner.sightsOf(ballPicture(aminoAcidOf(name)))) {
        if (sight.opacity > 0.3) balls.push_back(sight.box);
      }
    }
    for (std::size_t one = 0; one < balls.size(); ++one) {
      for (std::size_t other = one + 1; other < balls.size(); ++other) {
        const double apart = distance(balls[one].center(), balls[other].center());
        ASSERT_GT(apart, 0.75 * std::min(balls[one].width(), balls[other].width()));
      }
    }
  }
}

// The caption has the insulin leave its beta cell from a vesicle and enter the blood in a capillary of the
// islet: the lens on one shows it first at the cell's edge, above the capillary, and then in it.
TEST_F(TranslationLessonStep, TheSecretedInsulinLeavesAVesicleForTheCapillary) {
  reach(41);
  tapNext(learner);
  while (!learner.sees("img/secretedInsulin.png")) learner.wait(20);
  const Box lens = learner.sightsOf("img/capillaryWindow.png").at(0).box;
  const Point first = learner.sightsOf("img/secretedInsulin.png").at(0).box.center();
  EXPECT_TRUE(lens.contains(first));
  EXPECT_LT(first.y, lens.center().y - 20);
  watchStep(learner);
  const Box vessel = learner.sightsOf("img/capillaryWindow.png").at(0).box;
  const Box insulin = learner.sightsOf("img/secretedInsulin.png").at(0).box;
  EXPECT_TRUE(vessel.contains(insulin.center()));
  EXPECT_FALSE(learner.sees("img/insulinProtein.png"));
}

// The A chain's amino acids join one at a time: while one is on its way, none other is, and each comes to
// rest before the next sets off.
TEST_F(TranslationLessonStep, TheChainGrowsOneAminoAcidAtATime) {
  reach(8);
  learner.frameLength = 20;
  tapNext(learner);
  std::set<std::string> pictures;
  for (const auto& bead : insulin::foldedChainA)
    pictures.insert("img/ball" + lowerCaseSymbolOf(bead.acid) + ".png");
  const auto places = [&] {
    std::set<std::pair<int, int>> all;
    for (const std::string& picture : pictures)
      for (const Sight& sight : learner.sightsOf(picture))
        if (sight.opacity > 0)
          all.insert({std::lround(sight.box.center().x), std::lround(sight.box.center().y)});
    return all;
  };
  auto before = places();
  for (int time = 0; time < 12500; time += 20) {
    learner.wait(20);
    const auto now = places();
    std::vector<std::pair<int, int>> moved;
    std::ranges::set_difference(now, before, std::back_inserter(moved));
    ASSERT_LE(moved.size(), 1U) << time;
    before = now;
  }
  EXPECT_EQ(before.size(), insulin::foldedChainA.size());
}

// Insulin is made on the rough ER: the mRNA that leaves the nucleus goes to a ribosome there. Over the cell
// the ER's ribosomes are dots; the one that the mRNA goes to is drawn whole only in a lens from one of them,
// and the mRNA, drawn large, only inside that lens.
TEST_F(TranslationLessonStep, TheMrnaGoesToARibosomeOnTheRoughErSeenThroughALens) {
  reach(15);
  tapNext(learner);
  // In the cell the mRNA is small, a strand at the cell's scale, wherever it goes.
  while (!canGoBack(learner)) {
    learner.wait(50);
    const auto lensNow = learner.sightsOf("img/ribosomeOnTheRoughERLens.png");
    const auto mRNA = learner.sightsOf("img/mRNAExported.png");
    if (!lensNow.empty() && lensNow.at(0).opacity == 1 && !mRNA.empty() && mRNA.at(0).opacity > 0) {
      ASSERT_LT(mRNA.at(0).box.height(), lensNow.at(0).box.height() / 4);
    }
    // The lens shows the ribosome at work on the mRNA, which is never missing from it.
    if (!lensNow.empty()) {
      ASSERT_LE(lensNow.at(0).opacity, learner.opacityOf("img/mRNAInTheLens.png"));
    }
  }
  const Box lens = learner.sightsOf("img/ribosomeOnTheRoughERLens.png").at(0).box;
  // At the end it is seen in the cell where it has come, at the ring on the ER's dot, where the lens's line
  // begins at the top left of its picture; and drawn large in the lens, whose frame it shares.
  ASSERT_EQ(learner.opacityOf("img/mRNAExported.png"), 1);
  const Point ring = lens.center() + Point{-119.5, -71.06};
  const Box there = learner.sightsOf("img/mRNAExported.png").at(0).box;
  EXPECT_LT(std::max({there.left - ring.x, ring.x - there.right, there.top - ring.y, ring.y - there.bottom}),
            6)
      << "the mRNA has not come to the ringed ribosome";
  const Box inTheLens = learner.sightsOf("img/mRNAInTheLens.png").at(0).box;
  EXPECT_EQ(inTheLens.center(), lens.center());
  EXPECT_EQ(inTheLens.width(), lens.width());
  EXPECT_EQ(learner.opacityOf("img/mRNAInTheLens.png"), 1);
  EXPECT_FALSE(learner.sees("img/boundRibosome.png") || learner.sees("img/boundRibosomeName.png"));
  EXPECT_TRUE(learner.sees("img/roughERName.png"));
  EXPECT_FALSE(learner.sees("img/ribosomeName.png"));
}

// The lens shows a ribosome at work on the ER: the mRNA, drawn over it in a picture of the same frame, runs
// between its two subunits, closed on it, and its capped 5' end lies outside the ribosome on the left.
TEST(TranslationLessonPictures, TheLensShowsTheMrnaBetweenTheClosedSubunits) {
  std::string failure;
  const Surface lens =
      readPng(std::filesystem::path(RELEASE_FOLDER) / "img/ribosomeOnTheRoughERLens@2x.png", failure);
  const Surface strand = readPng(std::filesystem::path(RELEASE_FOLDER) / "img/mRNAInTheLens@2x.png", failure);
  ASSERT_TRUE(lens && strand) << failure;
  ASSERT_EQ(lens->w, strand->w);
  const auto opaque = [&](int x, int y) { return pixelOf(strand, x, y) >> 24 == 255; };
  // The strand's rows where it crosses the lens's middle, where the ribosome stands.
  const int middle = lens->w / 2;
  std::vector<int> rows;
  for (int y = 0; y < strand->h; ++y)
    if (opaque(middle, y)) rows.push_back(y);
  ASSERT_FALSE(rows.empty()) << "no strand through the ribosome";
  const int strandRow = (rows.front() + rows.back()) / 2;
  // It runs on out of the ribosome on the right, and ends on the left at its cap.
  EXPECT_TRUE(opaque(middle + lens->w / 12, strandRow)) << "the strand stops inside the ribosome";
  int capEnd = middle;
  while (capEnd > 0 && opaque(capEnd - 1, strandRow)) --capEnd;
  // Just outside the strand, above and below, the lens shows something other than its open cytoplasm, as it
  // does left of the cap: the subunits, which hold the strand between them.
  const std::uint32_t cytoplasm = pixelOf(lens, capEnd - 4, strandRow);
  const int reach = 6;
  EXPECT_NE(pixelOf(lens, middle, rows.front() - reach), cytoplasm) << "no large subunit above the strand";
  EXPECT_NE(pixelOf(lens, middle, rows.back() + reach), cytoplasm) << "no small subunit below the strand";
  // The cap lies outside the ribosome, where the lens shows open cytoplasm.
  EXPECT_LT(capEnd, middle - lens->w / 40);
  EXPECT_EQ(pixelOf(lens, capEnd + 8, strandRow), cytoplasm) << "the cap lies within the ribosome";
}

// The lens on the islet is tied to the pancreas: for as long as it shows, a ring marks the islet that it
// magnifies, on the gland outside the lens, and a line runs from it to the lens.
// The arrow from the mRNA to the protein is never cut by the protein's picture as that grows under it: while
// it shows at all, it is drawn in front of it.
TEST_F(TranslationLessonStep, TheArrowToTheProteinStaysWholeAsItGoes) {
  reach(1);
  tapNext(learner);
  bool seenOver = false;
  do {
    const auto& marks = learner.frame().marks;
    const auto indexOf = [&marks](const std::string& picture) {
      for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i].content == picture && marks[i].color.alpha > 0.02) return static_cast<int>(i);
      return -1;
    };
    const int arrow = indexOf("img/arrow.png");
    const int grown = indexOf("img/mRNABig.png");
    if (arrow >= 0 && grown >= 0) {
      seenOver = true;
      ASSERT_GT(arrow, grown) << "the arrow lies under the protein's picture";
    }
    learner.wait(20);
  } while (!canGoBack(learner));
  EXPECT_TRUE(seenOver);
}

// The pancreas shows first where it lies in the body, at the body's scale; the body has gone before the
// gland grows far past that size, so that it never seems to lie over the chest.
TEST_F(TranslationLessonStep, TheBodyGoesAsThePancreasGrows) {
  reach(12);
  tapNext(learner);
  double inTheBody = 0;
  bool grew = false;
  do {
    learner.wait(20);
    if (learner.opacityOf("img/organ.png") < 0.99) continue;
    const double width = learner.sightsOf("img/organ.png").at(0).box.width();
    if (inTheBody == 0) inTheBody = width;
    if (width < 2 * inTheBody) continue;
    grew = true;
    ASSERT_LT(learner.opacityOf("img/humanSilhouette.png"), 0.1) << "the large pancreas lies over the body";
  } while (!canGoBack(learner));
  EXPECT_TRUE(grew);
}

TEST_F(TranslationLessonStep, TheIsletsLensMarksTheIsletThatItMagnifies) {
  reach(13);
  tapNext(learner);
  int seen = 0;
  while (!canGoBack(learner)) {
    learner.wait(50);
    const auto lens = learner.sightsOf("img/langerhans.png");
    if (lens.empty() || lens.at(0).opacity == 0) continue;
    const auto mark = learner.sightsOf("img/magnifiedIslet.png");
    ASSERT_EQ(mark.size(), 1U);
    ASSERT_EQ(mark.at(0).opacity, lens.at(0).opacity);
    const Box gland = learner.sightsOf("img/organ.png").at(0).box;
    const Box ring = mark.at(0).box;
    EXPECT_TRUE(gland.contains({ring.left, ring.top}) && gland.contains({ring.right, ring.bottom}));
    EXPECT_LT(mark.at(0).box.left, lens.at(0).box.left);
    EXPECT_GT(mark.at(0).box.right, lens.at(0).box.left);
    ++seen;
  }
  EXPECT_GT(seen, 10);
}

// The nucleus is named only once it has grown to its full size, its names clear of the cell's; the set of
// chromosomes shows only once the nucleus and the gland have gone, and is then seen whole and in full, its
// numbers readable, for a while before a copy of 11 is lifted out of it.
TEST_F(TranslationLessonStep, TheNucleusAndTheChromosomeSetAreEachSeenWholeAndAlone) {
  reach(13);
  tapNext(learner);
  const auto seen = [&](const std::string& picture) {
    return learner.sees(picture) && learner.opacityOf(picture) > 0;
  };
  int inFullView = 0;
  bool named = false;
  while (!canGoBack(learner) && !learner.sees("img/chromosomesLifted.png")) {
    learner.wait(50);
    if (seen("img/nucleusNames.png")) {
      named = true;
      ASSERT_FALSE(seen("img/cell.png"));
      ASSERT_EQ(learner.sightsOf("img/nucleusNames.png").at(0).box,
                learner.sightsOf("img/openedNucleus.png").at(0).box);
    }
    if (!seen("img/chromosomes.png")) continue;
    ASSERT_FALSE(seen("img/openedNucleus.png") || seen("img/organ.png"));
    if (learner.opacityOf("img/chromosomes.png") == 1) inFullView += 50;
  }
  EXPECT_TRUE(named);
  EXPECT_GE(inFullView, 1000);
}

// As the view passes into the lens, the mRNA comes out of it large only once the cell has gone: drawn large
// over the cell, its cap would lie by the pore, as if it left the nucleus tail first.
TEST_F(TranslationLessonStep, TheMrnaGrowsOutOfTheLensOnlyOnceTheCellHasGone) {
  reach(16);
  tapNext(learner);
  bool grown = false;
  do {
    learner.wait(10);
    const auto mRNA = learner.sightsOf("img/mRNAExported.png");
    if (mRNA.empty() || mRNA.at(0).opacity == 0) continue;
    const Box box = mRNA.at(0).box;
    if (std::max(box.width(), box.height()) < 150) continue;
    grown = true;
    ASSERT_FALSE(learner.sees("img/backgroundCell.png")) << "the large mRNA lies over the cell";
  } while (!canGoBack(learner));
  EXPECT_TRUE(grown);
}

// Once the large mRNA lies straight, as the letterless stripe, its letters come in over it at once: the
// stripe never plainly shows alone.
TEST_F(TranslationLessonStep, TheStraightenedMrnaShowsItsLetters) {
  reach(16);
  tapNext(learner);
  bool straightened = false;
  do {
    learner.wait(10);
    if (learner.opacityOf("img/stripe.png") < 0.75) continue;
    straightened = true;
    ASSERT_GT(learner.opacityOf("img/mRNApart1.png"), 0.1) << "the straight mRNA shows no letters";
  } while (!canGoBack(learner));
  EXPECT_TRUE(straightened);
}

// The close-up of chromosome 11 first shows over one of the pair 11 in the set, and only then grows.
TEST_F(TranslationLessonStep, ChromosomeElevenIsLiftedOutOfItsOwnPair) {
  reach(13);
  tapNext(learner);
  std::optional<Point> whereItAppears;
  while (!canGoBack(learner)) {
    learner.wait(50);
    const auto closeUp = learner.sightsOf("img/chromosome11.png");
    if (closeUp.empty() || closeUp.at(0).opacity == 0) continue;
    if (!whereItAppears) whereItAppears = learner.placeOf("img/chromosome11.png");
    if (closeUp.at(0).opacity < 1) {
      ASSERT_EQ(learner.placeOf("img/chromosome11.png"), *whereItAppears);
    }
    // Once it has left its place, its pair keeps only the other copy.
    if (learner.placeOf("img/chromosome11.png") != *whereItAppears) {
      ASSERT_FALSE(learner.sees("img/chromosomes.png"));
    }
    // Growing, it moves to the middle over where the others lay: they have gone by then.
    if (learner.placeOf("img/chromosome11.png").x != whereItAppears->x) {
      ASSERT_EQ(learner.opacityOf("img/chromosomesLifted.png"), 0);
    }
  }
  ASSERT_TRUE(whereItAppears);
  EXPECT_EQ(*whereItAppears, learner.screen().fromCenter(151.5, -72));
}

// The name of the insulin that the vesicle lets out goes with it into the blood, and a line ties it to the
// ring round the molecules all the way, from the name's top to the ring's bottom.
TEST_F(TranslationLessonStep, TheSecretedInsulinsNameIsTiedToItsRingAllTheWay) {
  reach(41);
  tapNext(learner);
  int seen = 0;
  while (!canGoBack(learner)) {
    learner.wait(50);
    const double named = learner.opacityOf("img/secretedInsulinName.png");
    if (named == 0) continue;
    ++seen;
    ASSERT_EQ(learner.opacityOf("img/secretedInsulinShortPointer.png"), named);
    const Box ring = learner.sightsOf("img/secretedInsulin.png").at(0).box;
    const Box line = learner.sightsOf("img/secretedInsulinShortPointer.png").at(0).box;
    const Box name = learner.sightsOf("img/secretedInsulinName.png").at(0).box;
    ASSERT_NEAR(line.center().x, ring.center().x, 0.5);
    ASSERT_LE(line.top, ring.bottom + 0.5);
    ASSERT_GT(line.top, ring.center().y);
    ASSERT_GT(line.bottom, name.top);
    ASSERT_LT(line.bottom, name.center().y);
  }
  EXPECT_GT(seen, 10);
}

TEST_F(TranslationLessonStep, GoingBackFromTheEndHidesEndAndZoomsOutOfTheChainAgain) {
  reach(42);
  SignalLog log(learner);
  tapPrev(learner);
  learner.wait(1000);
  EXPECT_EQ(learner.sightsOf("img/ballgly.png").back().box.width(), 25);
  watchStep(learner);
  EXPECT_EQ(log.take(), "HIDEENDBUTTON " + lockedFor(4000));
}

}  // namespace
}  // namespace corvalis
