// A long stretch of chromosome being copied from several origins at once, in eleven moments.
#include <algorithm>
#include <array>
#include <string>

#include "motifs/Bubble.h"
#include "motifs/Label.h"
#include "replication/Fork.h"

namespace corvalis::art {
namespace {

constexpr int moments = 11;
constexpr double forkTravel = 6.8;  ///< From one moment to the next.

/// The bubbles at the first moment. They are spaced to merge one pair after another, the last at the end.
constexpr std::array<Bubble, 5> firstBubbles{{{-345, -305}, {-201, -149}, {-23, 33}, {118, 186}, {305, 345}}};

constexpr double spread = 21;  ///< Of the two daughter helices from the axis.

/// Beside the middle bubble, while there is room. The names stay where they are as it grows.
void nameBubble(Svg& svg, const Bubble& bubble) {
  leader(svg, {-60, -24}, {bubble.from + 24, -24});
  label(svg, Point{-90, -24}, "replication bubble");
  leader(svg, {74, 24}, {bubble.to + 3, 7});
  label(svg, Point{74, 24}, "fork");
}

/// Between the two finished molecules, pointing at that strand in each.
void nameStrand(Svg& svg, const Helix& parent, double x, std::string_view name, int upperStrand) {
  const auto pointAt = [&](int strand, double axisY) {
    const Points course = sample(x - 23, x + 23, 47, [&](double along) {
      return parent.strandAt(strand, along) + Point{0, axisY};
    });
    const auto isNearer = [](Point a, Point b) { return std::abs(a.y) < std::abs(b.y); };
    const Point nearest = *std::min_element(course.begin(), course.end(), isNearer);
    leader(svg, {nearest.x, 0}, nearest);
  };
  pointAt(upperStrand, -spread);
  pointAt(1 - upperStrand, spread);
  label(svg, Box::around({x, 0}, {72, 13}), name, 9.5);
}

void chromosomeAt(Svg& svg, int moment) {
  std::vector<Bubble> bubbles;
  const double travelled = forkTravel * moment;
  for (const auto& [from, to] : firstBubbles) bubbles.push_back({from - travelled, to + travelled});
  const Helix parent{.from = -290,
                     .to = 290,
                     .radius = 10,
                     .twist = turnEvery(47),
                     .thickness = 3.4,
                     .rise = 4.7,
                     .pairWidth = 2.4};
  replicatingHelix(svg, parent, bubbles, spread);
  if (moment < 2) nameBubble(svg, bubbles[2]);
  if (moment == moments - 1) {
    nameStrand(svg, parent, -70, "parent strand", 0);
    nameStrand(svg, parent, 70, "new strand", 1);
  }
}

}  // namespace

void addBubbles(Album& album) {
  for (int moment = 0; moment < moments; ++moment) {
    album.add("buuble" + std::to_string(moment + 1), {570, 68},
              [moment](Svg& svg) { chromosomeAt(svg, moment); });
  }
}

}  // namespace corvalis::art
