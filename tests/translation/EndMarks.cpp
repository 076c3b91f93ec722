#include "translation/EndMarks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "biology/Insulin.h"
#include "biology/ModelMrna.h"
#include "content/Colors.h"
#include "translation/Pieces.h"

namespace corvalis {
namespace {

/// So far past an edge an end must lie to be off the screen, more than half a codon, and so visible a mark
/// must be to count as shown: while the strand shifts by a codon, one mark gives way to the other.
constexpr double wellPast = 25;
constexpr double plain = 0.6;
constexpr double infinity = std::numeric_limits<double>::infinity();

/// The most that she sees of any such picture.
double opacityOf(Learner& learner, const std::string& picture) {
  double most = 0;
  for (const Sight& sight : learner.sightsOf(picture)) most = std::max(most, sight.opacity);
  return most;
}

}  // namespace

void expectEndsMarkedTruly(Learner& learner, const std::string& when) {
  // A part that lies wholly past an edge is not seen at all.
  const std::vector<Sight> first = learner.sightsOf("img/mRNApart1.png");
  const std::vector<Sight> last = learner.sightsOf("img/mRNApart3.png");
  double strand = 0;
  for (const char* part : {"img/mRNApart1.png", "img/mRNApart2.png", "img/mRNApart3.png"})
    strand = std::max(strand, opacityOf(learner, part));
  if (strand < 0.5) return;
  // While the ends are marked at all, an end beyond an edge is marked by the way to it.
  double marks = 0;
  for (const char* mark : {"img/prime5.png", "img/prime3.png", "img/wayTo5.png", "img/wayTo3.png"})
    marks = std::max(marks, opacityOf(learner, mark));
  const double wayShown = marks > plain ? 0.5 : -1;
  const Screen& screen = learner.screen();
  // The 5' end is the cap's outer side, a little in from the left edge of the first part's picture.
  constexpr double firstPartWidth = 327;
  const double fivePrimeEnd =
      first.empty()
          ? -infinity
          : first.front().box.left + insulin::fivePrimeEndX * first.front().box.width() / firstPartWidth;
  const double threePrimeEnd = last.empty() ? infinity : last.front().box.right;
  if (fivePrimeEnd < screen.left - wellPast) {
    EXPECT_LT(opacityOf(learner, "img/prime5.png"), plain) << when;
    EXPECT_GT(opacityOf(learner, "img/wayTo5.png"), wayShown) << when;
  } else if (fivePrimeEnd >= screen.left) {
    EXPECT_LT(opacityOf(learner, "img/wayTo5.png"), plain) << when;
  }
  if (threePrimeEnd > screen.right + wellPast) {
    EXPECT_LT(opacityOf(learner, "img/prime3.png"), plain) << when;
    EXPECT_GT(opacityOf(learner, "img/wayTo3.png"), wayShown) << when;
  } else if (threePrimeEnd <= screen.right) {
    EXPECT_LT(opacityOf(learner, "img/wayTo3.png"), plain) << when;
  }
}

void expectChainOnTheScreen(Learner& learner) {
  const Screen& screen = learner.screen();
  constexpr double clear = 3;
  std::string acids = "M";
  acids += insulin::chainA;
  for (const char acid : acids) {
    const std::string picture = ballPicture(aminoAcidOf(acid));
    for (const Sight& sight : learner.sightsOf(picture)) {
      if (sight.opacity < 0.3) continue;
      EXPECT_GE(sight.box.top, screen.top + clear) << picture << " at step " << learner.step();
      EXPECT_LE(sight.box.right, screen.right - clear) << picture << " at step " << learner.step();
    }
  }
}

namespace {

bool isBond(const Mark& mark) {
  return mark.kind == Mark::Kind::Rectangle && mark.color.red == bondInk.red &&
         mark.color.green == bondInk.green && mark.color.blue == bondInk.blue;
}

/// The two balls across whose middle the bond lies, along the line between them. Along a straight row, the
/// balls either side of two neighbours have the same middle: the nearest count.
std::optional<std::pair<std::size_t, std::size_t>> joinedBy(const Mark& bond,
                                                            const std::vector<Point>& balls) {
  const Point middle = bond.transform(bond.box.center());
  const Point along = bond.transform(Point{bond.box.right, bond.box.top + bond.box.height() / 2}) - middle;
  std::optional<std::pair<std::size_t, std::size_t>> ends;
  double nearest = infinity;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    for (std::size_t j = i + 1; j < balls.size(); ++j) {
      const Point apart = balls[j] - balls[i];
      const double across = std::abs(apart.x * along.y - apart.y * along.x) / std::hypot(along.x, along.y);
      const bool fits = distance(between(balls[i], balls[j]), middle) < 0.5 && across < 0.5;
      if (fits && distance(balls[i], balls[j]) < nearest) {
        ends = {i, j};
        nearest = distance(balls[i], balls[j]);
      }
    }
  }
  return ends;
}

}  // namespace

void expectChainBonded(Learner& learner, const std::string& when) {
  std::vector<Point> balls;
  std::vector<double> radii;
  std::vector<Mark> bonds;
  for (const Mark& mark : learner.frame().marks) {
    if (mark.color.alpha <= 0) continue;
    // A close-up of a bond draws amino acids of its own, and insulin drawn whole shows its beads alone.
    const bool isCloseUp =
        mark.content == "img/tRNABox.png" || mark.content.starts_with("img/aminoacidBinding");
    if (isCloseUp || mark.content == "img/insulinProtein.png") return;
    if (mark.content.starts_with("img/ball")) {
      balls.push_back(mark.transform(mark.box.center()));
      // The ball drawn in the picture, 25 wide, is 22.8 across.
      const Point across = mark.transform(Point{mark.box.right, mark.box.top}) -
                           mark.transform(Point{mark.box.left, mark.box.top});
      radii.push_back(std::hypot(across.x, across.y) * 11.4 / 25);
    }
    if (isBond(mark)) bonds.push_back(mark);
  }
  if (balls.empty()) return;
  ASSERT_EQ(bonds.size(), balls.size() - 1) << when;
  // Each bond joins two balls; together they must make one unbranched chain.
  std::vector<std::size_t> group(balls.size());
  std::iota(group.begin(), group.end(), std::size_t{0});
  const auto root = [&group](std::size_t ball) {
    while (group[ball] != ball) ball = group[ball];
    return ball;
  };
  std::vector<int> bondsAt(balls.size(), 0);
  for (const Mark& bond : bonds) {
    const auto ends = joinedBy(bond, balls);
    ASSERT_TRUE(ends) << "a bond joins no two balls " << when;
    const auto [from, to] = *ends;
    EXPECT_NE(root(from), root(to)) << "a bond closes a ring " << when;
    // It reaches no farther into either ball than its shortest bar, 3 of its 2.2 wide, and so never runs
    // into the names on balls that lie close.
    const Point along = bond.transform(Point{bond.box.right, bond.box.top}) -
                        bond.transform(Point{bond.box.left, bond.box.top});
    const Point thick = bond.transform(Point{bond.box.left, bond.box.bottom}) -
                        bond.transform(Point{bond.box.left, bond.box.top});
    const double perUnit = std::hypot(thick.x, thick.y) / 2.2;
    const double gap = distance(balls[from], balls[to]) - radii[from] - radii[to];
    EXPECT_LE(std::hypot(along.x, along.y), std::max(gap, 0.0) + 3 * perUnit + 0.01) << when;
    group[root(from)] = root(to);
    ++bondsAt[from];
    ++bondsAt[to];
  }
  EXPECT_LE(*std::max_element(bondsAt.begin(), bondsAt.end()), 2) << when;
}

namespace {

constexpr const char* lastTrna = "img/trna22.png";
constexpr const char* lastStrandPart = "img/mRNApart3.png";

}  // namespace

FreedChain::FreedChain(Learner& learner)
    : learner_(learner),
      strandWidthClose_(learner.sightsOf(lastStrandPart).at(0).box.width()),
      largeAtRest_(fromTheStrand("img/ribosomeTop.png")),
      factorAtRest_(fromTheStrand("img/releaseFactor.png")) {}

Point FreedChain::fromTheStrand(const std::string& picture) const {
  const double strandWidth = learner_.sightsOf(lastStrandPart).at(0).box.width();
  return (learner_.placeOf(picture) - learner_.placeOf(lastStrandPart)) * (strandWidthClose_ / strandWidth);
}

double FreedChain::gapFromTheTrnasEnd() const {
  // The tRNA's 3' end, where the chain hangs, stands near the top of its picture, 41 wide.
  const Box tRNA = learner_.sightsOf(lastTrna).at(0).box;
  const double perUnit = tRNA.width() / 41;
  const Point end = tRNA.center() + Point{-0.6, -39.4} * perUnit;
  double gap = infinity;
  for (const Sight& asn : learner_.sightsOf("img/ballasn.png")) {
    if (asn.opacity > 0.5)
      gap = std::min(gap, (distance(asn.box.center(), end) - asn.box.width() / 2) / asn.box.width());
  }
  return gap;
}

bool FreedChain::holds(const std::string& when) {
  if (opacityOf(learner_, lastTrna) <= 0.5) return true;
  const double gap = gapFromTheTrnasEnd();
  constexpr double still = 0.01;
  if (distance(fromTheStrand("img/ribosomeTop.png"), largeAtRest_) < still &&
      distance(fromTheStrand("img/releaseFactor.png"), factorAtRest_) < still) {
    isApart_ = gap >= 1;
    return true;
  }
  EXPECT_TRUE(isApart_) << "the ribosome comes apart before the chain is clear of the tRNA " << when;
  EXPECT_GE(gap, 1) << when;
  return isApart_ && gap >= 1;
}

}  // namespace corvalis
