#include "translation/EndMarks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "biology/Insulin.h"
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
  const double fivePrimeEnd = first.empty() ? -infinity : first.front().box.left;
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

}  // namespace corvalis
