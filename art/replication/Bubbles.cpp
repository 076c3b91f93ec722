// A long stretch of chromosome being copied from several origins at once, in eleven moments.
#include <array>
#include <string>

#include "motifs/Bubble.h"
#include "replication/Fork.h"

namespace corvalis::art {
namespace {

constexpr int moments = 11;
constexpr double forkTravel = 6.8;  ///< From one moment to the next.

/// The bubbles at the first moment. They are spaced to merge one pair after another, the last at the end.
constexpr std::array<Bubble, 5> firstBubbles{{{-345, -305}, {-201, -149}, {-23, 33}, {118, 186}, {305, 345}}};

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
  replicatingHelix(svg, parent, bubbles, 21);
}

}  // namespace

void addBubbles(Album& album) {
  for (int moment = 0; moment < moments; ++moment) {
    album.add("buuble" + std::to_string(moment + 1), {570, 68},
              [moment](Svg& svg) { chromosomeAt(svg, moment); });
  }
}

}  // namespace corvalis::art
