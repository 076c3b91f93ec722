// The parts of a replication bubble's arm, at each size that the lesson's and the exercise's bubbles reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "motifs/ForkArm.h"

namespace corvalis::art {
namespace {

// As the bubbles are drawn, in radii of their helix: the arms' greatest height and a strand's thickness.
constexpr double height = 42.0 / 15;
constexpr double thickness = 4.8 / 15;
// Half of a polymerase's height.
constexpr double polymeraseReach = 23.0 / 27;

struct Span {
  std::string part;
  double from;
  double to;
};

/// The parts that lie along one arm from its fork, in order, as far as the origin.
std::vector<Span> partsAlong(const ForkArm& arm, bool leading) {
  std::vector<Span> parts{{"helicase", -ForkArm::helicase, ForkArm::helicase}};
  if (leading) {
    if (arm.hasLeadingPolymerase()) {
      parts.push_back({"leading polymerase", ForkArm::leadingEnd() - ForkArm::polymerase,
                       ForkArm::leadingEnd() + ForkArm::polymerase});
    }
  } else {
    parts.push_back({"bare lagging template", ForkArm::helicase, arm.laggingFrom() - 0.4});
    if (arm.hasLaggingPolymerase()) {
      parts.push_back({"newest fragment", arm.laggingFrom(), arm.laggingWork() - ForkArm::polymerase});
      parts.push_back({"lagging polymerase", arm.laggingWork() - ForkArm::polymerase,
                       arm.laggingWork() + ForkArm::polymerase});
      parts.push_back({"fragment before it", arm.previousFrom(), arm.origin()});
    } else {
      parts.push_back({"newest fragment", arm.laggingFrom(), arm.origin()});
    }
  }
  parts.push_back({"origin", arm.length, arm.length});
  return parts;
}

/// Where the arm's new strand lies: from its 3' end by the fork, or the newest fragment's 5' end, inwards.
std::vector<Point> newStrandOf(const ForkArm& arm, bool leading) {
  std::vector<Point> points;
  const double from = leading ? ForkArm::leadingEnd() : arm.laggingFrom();
  for (double depth = from; depth <= arm.origin(); depth += 0.02) {
    points.push_back(armPoint(depth, ForkArm::pairing, arm.length, height));
  }
  return points;
}

// From the smallest arm drawn, through the first that holds the lagging strand's polymerase, to merged
// bubbles: half as long as the bubbles are wide, and as long along the parent strand.
const std::vector<ForkArm> arms = [] {
  std::vector<ForkArm> along;
  for (const auto& [across, sealed] : std::vector<std::pair<double, bool>>{{2.47, false},
                                                                           {3.0, false},
                                                                           {3.7, false},
                                                                           {4.2, false},
                                                                           {5.3, false},
                                                                           {5.3, true},
                                                                           {12, true},
                                                                           {29, true}}) {
    along.push_back({armAlong(across, height), sealed});
  }
  return along;
}();

TEST(BubbleArms, lieInOrderFromTheForkWithoutOverlapping) {
  for (const ForkArm& arm : arms) {
    for (const bool leading : {true, false}) {
      SCOPED_TRACE(std::to_string(arm.length) + (arm.sealed ? " sealed" : "") +
                   (leading ? " leading" : " lagging"));
      const std::vector<Span> parts = partsAlong(arm, leading);
      for (std::size_t i = 1; i < parts.size(); ++i) {
        EXPECT_LE(parts[i - 1].to, parts[i].from) << parts[i - 1].part << " runs into the " << parts[i].part;
        EXPECT_LE(parts[i].from, parts[i].to) << parts[i].part;
      }
    }
    // The lagging template lies bare behind helicase for no more than the newest fragment's length.
    const double fragment =
        (arm.hasLaggingPolymerase() ? arm.laggingWork() : arm.origin()) - arm.laggingFrom();
    EXPECT_LE(arm.laggingFrom() - ForkArm::helicase, fragment + 1e-9) << arm.length;
    // Every arm draws its leading strand's polymerase, and a long one its lagging strand's too, each on its
    // side of the axis.
    EXPECT_TRUE(arm.hasLeadingPolymerase());
    EXPECT_TRUE(arm.length < 5 || arm.hasLaggingPolymerase());
    for (const double at : {ForkArm::leadingEnd(), arm.laggingWork()}) {
      EXPECT_GT(armPoint(at, ForkArm::pairing / 2, arm.length, height).y - polymeraseReach, 0) << at;
    }
  }
}

TEST(BubbleArms, keepTheNewStrandBesideItsParentAndClearOfTheOtherSide) {
  for (const ForkArm& arm : arms) {
    for (const bool leading : {true, false}) {
      SCOPED_TRACE(std::to_string(arm.length) + (arm.sealed ? " sealed" : "") +
                   (leading ? " leading" : " lagging"));
      std::vector<Point> parent;
      for (double depth = 0; depth <= arm.length; depth += 0.005) {
        parent.push_back(armPoint(depth, 0, arm.length, height));
      }
      const std::vector<Point> strand = newStrandOf(arm, leading);
      ASSERT_FALSE(strand.empty());
      double nearestAxis = 1e9;
      for (const Point& point : strand) {
        nearestAxis = std::min(nearestAxis, point.y);
        // Paired over its whole length, right to its ends: a rung's length from its parent wherever it is,
        // not drawn off it into the bubble nor pressed against it where the arm is steep.
        double nearestParent = 1e9;
        for (const Point& other : parent) nearestParent = std::min(nearestParent, distance(point, other));
        EXPECT_NEAR(nearestParent, ForkArm::pairing, 0.02) << point.x;
      }
      // The other side's new strand lies as far the other way.
      EXPECT_GT(nearestAxis, thickness);
    }
  }
}

// The arm turns smoothly from its fork to the middle, never so tightly that its rungs fan out, and the
// leading strand's polymerase stands right behind helicase, not up the arm from it.
TEST(BubbleArms, AreRoundAndHoldTheLeadingPolymeraseByItsHelicase) {
  for (const ForkArm& arm : arms) {
    SCOPED_TRACE(arm.length);
    constexpr double step = 0.01;
    for (double depth = step; depth + step <= arm.length; depth += step) {
      const Point before = armPoint(depth - step, 0, arm.length, height);
      const Point at = armPoint(depth, 0, arm.length, height);
      const Point after = armPoint(depth + step, 0, arm.length, height);
      const double turned = std::abs(std::remainder(bearing(at, after) - bearing(before, at), 360.0));
      EXPECT_LE(turned, step / 2.4 * 180 / std::numbers::pi) << depth;
    }
    EXPECT_LE(distance(armPoint(ForkArm::leadingEnd(), ForkArm::pairing / 2, arm.length, height), {}), 1.7);
  }
}

}  // namespace
}  // namespace corvalis::art
