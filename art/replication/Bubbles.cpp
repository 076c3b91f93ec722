// A long stretch of chromosome being copied from several origins at once, in eleven moments.
#include <algorithm>
#include <array>
#include <string>

#include "biology/Origins.h"
#include "motifs/Bubble.h"
#include "motifs/Label.h"
#include "replication/Chapters.h"

namespace corvalis::art {
namespace {

using origins::moments;

constexpr double spread = 42;  ///< Of the two daughter helices from the axis.
constexpr double namesY = 76;  ///< How far above and below the axis a name is clear of them.

const Helix parent{.from = -290,
                   .to = 290,
                   .radius = 15,
                   .twist = turnEvery(70),
                   .thickness = 4.8,
                   .rise = 7,
                   .pairWidth = 3.4};

/// The names stay where they are as the bubble grows.
void nameBubble(Svg& svg, const Bubble& bubble) {
  bracket(svg, {bubble.from, 14 - namesY}, {bubble.to, 14 - namesY});
  label(svg, Point{2, -namesY}, "replication bubble");
  for (const auto& [nameX, forkX] : {std::pair{-66.0, bubble.from}, {70.0, bubble.to}}) {
    leader(svg, {nameX, 58}, {forkX, 20});
    label(svg, Point{nameX, 58}, "fork");
  }
  // The enzymes that build the new strands, named once, by the one above on the left: a human cell's own.
  const Point name{bubble.from - 56, -60};
  leader(svg, name, leadingPolymeraseAt(parent, bubble, -spread));
  label(svg, name, "DNA polymerase");
}

/// How far from the middle a fork is in view on every screen, its helicase nearly whole.
constexpr double inView = 236;

/// Arrows beside the forks that still have some way to go and are in view: no arrow without its fork. As two
/// forks near each other their arrows shorten, until they have almost met.
void showTravel(Svg& svg, const Bubble& left, const Bubble& right) {
  const double gap = right.from - left.to;
  if (gap < 28) return;
  const double length = std::min(19.0, (gap - 6) / 2);
  if (left.to > -inView) arrow(svg, {{left.to, -27}, {left.to + length, -27}}, navy, 1.6);
  if (right.from < inView) arrow(svg, {{right.from, -27}, {right.from - length, -27}}, navy, 1.6);
}

/// Between the two finished molecules, pointing at that strand in each.
void nameStrand(Svg& svg, const Bubble& bubble, double x, std::string_view name, int upperStrand) {
  const auto pointAt = [&](int strand, double side) {
    const Helix daughter = daughterOf(parent, bubble, side);
    const Points course =
        sample(x - 35, x + 35, 71, [&](double along) { return daughter.strandAt(strand, along); });
    const auto isNearer = [](Point a, Point b) { return std::abs(a.y) < std::abs(b.y); };
    const Point nearest = *std::min_element(course.begin(), course.end(), isNearer);
    leader(svg, {nearest.x, 0}, nearest);
  };
  pointAt(upperStrand, -spread);
  pointAt(1 - upperStrand, spread);
  label(svg, Box::around({x, 0}, {88, 20}), name, 11);
}

std::vector<Bubble> bubblesAt(int moment) {
  std::vector<Bubble> bubbles;
  for (int bubble = 0; bubble < static_cast<int>(origins::firstBubbles.size()); ++bubble) {
    const origins::Forks forks = origins::bubbleAt(bubble, moment);
    bubbles.push_back({forks.from, forks.to});
  }
  return bubbles;
}

void chromosomeAt(Svg& svg, int moment) {
  // Opaque, so that where the next moment is shown over it, it alone shows.
  svg.fill(Path::rectangle(svg.bounds()), white);
  const std::vector<Bubble> bubbles = bubblesAt(moment);
  replicatingHelix(svg, parent, bubbles, spread);
  for (std::size_t i = 1; i < bubbles.size(); ++i) showTravel(svg, bubbles[i - 1], bubbles[i]);
  if (moment < 2) nameBubble(svg, bubbles[2]);
}

/// The names of the two finished molecules and of their strands, laid over the last moment once the enzymes
/// of the forks that met last have left from under them.
void nameMolecules(Svg& svg) {
  const std::vector<Bubble> bubbles = bubblesAt(moments - 1);
  svg.text({0, -namesY}, "Two identical DNA molecules", {.size = 13, .color = navy});
  const Bubble whole{bubbles.front().from, bubbles.back().to, true};
  nameStrand(svg, whole, -86, "parent strand", 0);
  nameStrand(svg, whole, 86, "new strand", 1);
}

}  // namespace

void addBubbles(Album& album) {
  for (int moment = 0; moment < moments; ++moment) {
    album.add("buuble" + std::to_string(moment + 1), {570, 180},
              [moment](Svg& svg) { chromosomeAt(svg, moment); });
  }
  album.add("bubbleNames", {570, 180}, nameMolecules);
  // The enzymes of two forks that meet, as they stood the moment before: once the bubbles are one, they
  // leave. Those above the axis, with both helicases, and those below it.
  for (std::size_t i = 0; i < origins::meetings().size(); ++i) {
    const origins::Meeting meeting = origins::meetings().at(i);
    const std::vector<Bubble> before = bubblesAt(meeting.moment - 1);
    for (const auto& [half, offset] : {std::pair{"Upper", -spread}, {"Lower", spread}}) {
      const double side = offset;
      album.add("bubbleLeavers" + std::string(half) + std::to_string(i + 1), {origins::leaversWidth, 180},
                [=](Svg& svg) {
                  svg.placed({-meeting.x, 0}, 1, [&] {
                    for (const Bubble& bubble : before) {
                      for (const double x : {bubble.from, bubble.to}) {
                        if (std::abs(x - meeting.x) > origins::helicaseWidth) continue;
                        forkEnzymes(svg, parent, before, side, x, side < 0);
                      }
                    }
                  });
                });
    }
  }
}

}  // namespace corvalis::art
