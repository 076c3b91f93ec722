#include "motifs/Bubble.h"

#include <algorithm>

#include "motifs/Body.h"
#include "motifs/Enzyme.h"

namespace corvalis::art {
namespace {

/// Enzymes are drawn for a helix of this radius and scaled down, so that their outlines thin with them.
constexpr double fullRadius = 27;

std::vector<Bubble> merged(const std::vector<Bubble>& bubbles) {
  std::vector<Bubble> apart;
  for (const Bubble& bubble : bubbles) {
    if (apart.empty() || apart.back().to < bubble.from) apart.push_back(bubble);
    apart.back().to = bubble.to;
  }
  return apart;
}

void stretch(Svg& svg, Helix whole, double from, double to) {
  whole.from = std::max(whole.from, from);
  whole.to = std::min(whole.to, to);
  if (whole.from < whole.to) helix(svg, whole);
}

/// One side of a bubble, `spread` below the axis: a parent strand wound with its new partner. At one fork
/// that partner is the leading strand, which follows the fork: its polymerase works right behind helicase,
/// on the strand's 3' end. At the other it is the lagging strand, whose template lies bare for a stretch
/// behind helicase until the next fragment is begun there; the strand's end there is a 5' end, and its
/// polymerase works a little way in from it. The leading strand lies at the left fork on the upper side, at
/// the right fork on the lower, as the two templates run opposite ways.
void side(Svg& svg, const Helix& parent, const Bubble& bubble, double spread) {
  const double radius = parent.radius(bubble.from);
  const bool leadsLeft = spread < 0;
  const double leading = radius * 1.1;
  const double lagging = radius * 2.2;
  const double bareFrom = leadsLeft ? leading : lagging;
  const double bareTo = leadsLeft ? lagging : leading;
  const double flank = std::min(radius * 4, (bubble.to - bubble.from) / 2);
  const double height = spread * std::sqrt(flank / (radius * 4));  // A short bubble is flatter.
  const auto depthAt = [=](double x) { return std::min(x - bubble.from, bubble.to - x); };
  const auto axisAt = [=](double x) {
    return Point{x, height * std::sin(radians(90 * std::min(1.0, depthAt(x) / flank)))};
  };

  Helix daughter = parent;
  (spread < 0 ? daughter.second : daughter.first) = newDna;
  daughter.radius = [=](double x) {
    const bool nearerFrom = x - bubble.from < bubble.to - x;
    const double bare = nearerFrom ? bareFrom : bareTo;
    return radius * (0.3 + 0.7 * ease(depthAt(x), bare, bare + radius));
  };
  daughter.bend = [=](Point point) { return axisAt(point.x) + Point{0, point.y}; };
  stretch(svg, daughter, bubble.from + bareFrom, bubble.to - bareTo);

  for (const auto& [forkX, copiedX] :
       {std::pair{bubble.from, bubble.from + bareFrom}, std::pair{bubble.to, bubble.to - bareTo}}) {
    tube(svg, Path::polyline(sample(forkX, copiedX, 8, axisAt)), parentDna, parent.thickness);
  }
  // The leading strand's polymerase works on its 3' end; the lagging strand's, on the 3' end of the newest
  // fragment, which lies in from the strand's 5' end by the fork, over the new DNA.
  const double leadingEnd = leadsLeft ? bubble.from + bareFrom : bubble.to - bareTo;
  const double copied = (bubble.to - bareTo) - (bubble.from + bareFrom);
  const double inward = std::min(radius * 1.3, copied * 0.2);  // A short arm has room for both.
  const double laggingWork = leadsLeft ? bubble.to - bareTo - inward : bubble.from + bareFrom + inward;
  for (const double x : {leadingEnd, laggingWork}) {
    svg.placed(axisAt(x), radius / fullRadius, [&] {
      enzyme(svg, polymeraseIII, Box::around({}, {28, 46}), 0);
    });
  }
}

}  // namespace

void replicatingHelix(Svg& svg, const Helix& parent, const std::vector<Bubble>& bubbles, double spread) {
  const std::vector<Bubble> apart = merged(bubbles);
  double closedFrom = parent.from;
  for (const Bubble& bubble : apart) {
    stretch(svg, parent, closedFrom, bubble.from);
    side(svg, parent, bubble, -spread);
    side(svg, parent, bubble, spread);
    closedFrom = bubble.to;
  }
  stretch(svg, parent, closedFrom, parent.to);
  for (const Bubble& bubble : apart) {
    for (const double x : {bubble.from, bubble.to}) {
      svg.placed({x, 0}, parent.radius(x) / fullRadius, [&] { helicase(svg, Box::around({}, {40, 72})); });
    }
  }
}

}  // namespace corvalis::art
