#include "motifs/Bubble.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "motifs/Body.h"
#include "motifs/Enzyme.h"
#include "motifs/ForkArm.h"

namespace corvalis::art {
namespace {

/// Enzymes are drawn for a helix of this radius and scaled down, so that their outlines thin with them.
constexpr double fullRadius = 27;

/// Two forks meet as their helicases do, and their bubbles are one.
std::vector<Bubble> merged(const Helix& parent, const std::vector<Bubble>& bubbles) {
  std::vector<Bubble> apart;
  for (const Bubble& bubble : bubbles) {
    const double reach = 2 * ForkArm::helicase * parent.radius(bubble.from);
    if (apart.empty() || apart.back().to + reach < bubble.from) {
      apart.push_back(bubble);
    } else {
      apart.back().merged = true;
    }
    apart.back().to = bubble.to;
  }
  return apart;
}

void stretch(Svg& svg, Helix whole, double from, double to) {
  whole.from = std::max(whole.from, from);
  whole.to = std::min(whole.to, to);
  if (whole.from < whole.to) helix(svg, whole);
}

/// The leading strand lies at the left fork on the upper side, at the right fork on the lower, as the two
/// templates run opposite ways.
bool leadsLeft(double spread) {
  return spread < 0;
}

/// The area under `ease(x, from, from + length)`, from far left to `x`.
double easedArea(double x, double from, double length) {
  if (x <= from) return 0;
  if (x >= from + length) return length / 2 + (x - from - length);
  const double t = (x - from) / length;
  return length * (t * t * t - t * t * t * t / 2);
}

/// One side of a bubble: flat by its forks, so that each part lies beside the others, and wound between them
/// as the parent is, once it is long enough for a turn.
struct Shape {
  double radius;
  ForkArm arm;
  double perArc;  ///< How far along the axis the daughter helix runs for each radius along the arm.
  double flatFrom;
  double flatTo;
  double ramp;
  double wound;
  double turns;

  Shape(const Helix& parent, const Bubble& bubble, double spread)
      : radius(parent.radius(bubble.from)),
        arm{.length = armAlong((bubble.to - bubble.from) / 2 / radius, std::abs(spread) / radius),
            .sealed = bubble.merged},
        perArc((bubble.to - bubble.from) / 2 / radius / arm.length),
        flatFrom(bubble.from +
                 (leadsLeft(spread) ? ForkArm::leadingFlat() : arm.laggingFlat()) * radius * perArc),
        flatTo(bubble.to -
               (leadsLeft(spread) ? arm.laggingFlat() : ForkArm::leadingFlat()) * radius * perArc),
        ramp(std::max(0.0, std::min(2 * radius, (flatTo - flatFrom) / 2))),
        wound(flatTo - flatFrom - ramp),
        turns(wound > 0 ? std::round(wound / (360 / (parent.twist(1) - parent.twist(0)))) : 0) {
    // Where the new strand winds, ligase has long since sealed it across the origin.
    if (turns > 0) arm.sealed = true;
  }

  [[nodiscard]] double windingAt(double x) const {
    if (turns == 0) return 0.0;
    return ease(x, flatFrom, flatFrom + ramp) - ease(x, flatTo - ramp, flatTo);
  }
};

/// The polymerase that works at the fork `forkX` of `bubble`, on the side that lies `spread` from the axis,
/// if the arm there is long enough to hold it: the leading strand's right behind helicase, the lagging
/// strand's at the 3' end of its newest fragment.
void polymerasesAt(Svg& svg, const Helix& parent, const Bubble& bubble, double spread, double forkX) {
  const Shape shape(parent, bubble, spread);
  const ForkArm& arm = shape.arm;
  const bool left = leadsLeft(spread);
  const bool leads = (forkX == bubble.from) == left;
  const double inward = forkX == bubble.from ? 1 : -1;
  if (!(leads ? arm.hasLeadingPolymerase() : arm.hasLaggingPolymerase())) return;
  const double depth = leads ? ForkArm::leadingEnd() : arm.laggingWork();
  svg.placed(
      daughterOf(parent, bubble, spread).bend({forkX + inward * depth * shape.radius * shape.perArc, 0}),
      shape.radius / fullRadius, [&] {
        enzyme(svg, polymeraseIII, Box::around({}, {28, 46}), 0);
      });
}

/// A side of a bubble, from its fork in: the parent strand bare as far as its new partner reaches, then the
/// two paired. Every new strand grows 5' to 3', along its template from 3' to 5'. At the leading strand's
/// fork, which it follows, it runs continuous from the origin to its 3' end right behind helicase, where its
/// polymerase works. At the lagging strand's fork the template lies bare for a stretch behind helicase, up to
/// the 5' end of the newest Okazaki fragment; its polymerase works at that fragment's 3' end, short of the
/// piece made before it.
void side(Svg& svg, const Helix& parent, const Bubble& bubble, double spread) {
  const Shape shape(parent, bubble, spread);
  const ForkArm& arm = shape.arm;
  const double radius = shape.radius;
  const Helix daughter = daughterOf(parent, bubble, spread);
  const int parentStrand = spread < 0 ? 0 : 1;

  // The new strand's pieces, as distances in from their fork.
  const std::vector<std::pair<double, double>> leadingPieces{{ForkArm::leadingEnd(), arm.origin()}};
  std::vector<std::pair<double, double>> laggingPieces{{arm.laggingFrom(), arm.origin()}};
  if (arm.hasLaggingPolymerase()) {
    laggingPieces = {{arm.laggingFrom(), arm.laggingWork()}, {arm.previousFrom(), arm.origin()}};
  }
  const bool left = leadsLeft(spread);
  std::vector<std::pair<double, double>> pieces;
  for (const auto& [fork, inward, list] :
       {std::tuple{bubble.from, 1.0, left ? leadingPieces : laggingPieces},
        std::tuple{bubble.to, -1.0, left ? laggingPieces : leadingPieces}}) {
    for (const auto& [near, far] : list) {
      const double a = fork + inward * near * radius * shape.perArc;
      const double b = fork + inward * far * radius * shape.perArc;
      pieces.emplace_back(std::min(a, b), std::max(a, b));
    }
  }
  std::ranges::sort(pieces);
  // Pieces that meet at a sealed origin are one strand.
  std::vector<std::pair<double, double>> strands;
  for (const auto& piece : pieces) {
    if (!strands.empty() && piece.first <= strands.back().second + 1e-6) {
      strands.back().second = std::max(strands.back().second, piece.second);
    } else {
      strands.push_back(piece);
    }
  }
  for (const auto& [from, to] : strands) stretch(svg, daughter, from, to);

  // The parent strand runs on unbroken where it lies flat, over the ends of the pieces paired with it.
  const auto template_ = [&](double from, double to) {
    Helix bare = daughter;
    bare.from = std::max(parent.from, from);
    bare.to = std::min(parent.to, to);
    if (bare.from < bare.to) singleStrand(svg, bare, parentStrand);
  };
  if (shape.turns == 0) {
    template_(bubble.from, bubble.to);
  } else {
    // It fades into the helix where that begins to wind, so that no seam shows.
    const auto fading = [&](double opaque, double clear) {
      return svg.linear({opaque, 0}, {clear, 0}, {{0, white}, {1, white.faded(0)}});
    };
    svg.masked(fading(shape.flatFrom - radius, shape.flatFrom),
               [&] { template_(bubble.from, shape.flatFrom); });
    svg.masked(fading(shape.flatTo + radius, shape.flatTo), [&] { template_(shape.flatTo, bubble.to); });
  }

  polymerasesAt(svg, parent, bubble, spread, left ? bubble.from : bubble.to);
  polymerasesAt(svg, parent, bubble, spread, left ? bubble.to : bubble.from);
}

/// The helicase that opens the fork at `x`.
void helicaseAt(Svg& svg, const Helix& parent, double x) {
  svg.placed({x, 0}, parent.radius(x) / fullRadius, [&] { helicase(svg, Box::around({}, {40, 72})); });
}

}  // namespace

Helix daughterOf(const Helix& parent, const Bubble& bubble, double spread) {
  const Shape shape(parent, bubble, spread);
  const double radius = shape.radius;
  const double upper = spread < 0 ? -1 : 1;
  const double pairedAt = radius * ForkArm::pairing / 2;

  Helix daughter = parent;
  (spread < 0 ? daughter.second : daughter.first) = newDna;
  daughter.from = bubble.from;
  daughter.to = bubble.to;
  daughter.twist = [=](double x) {
    if (shape.turns == 0) return 0.0;
    const double along =
        easedArea(x, shape.flatFrom, shape.ramp) - easedArea(x, shape.flatTo - shape.ramp, shape.ramp);
    return 360 * shape.turns * along / shape.wound;
  };
  daughter.groove = [=](double x) { return 180 - 40 * shape.windingAt(x); };
  daughter.radius = [=](double x) { return pairedAt + (radius - pairedAt) * shape.windingAt(x); };
  const double height = std::abs(spread) / radius;
  const double armLength = shape.arm.length;
  daughter.bend = [=](Point point) {
    // The parent strand runs along the opening; the helix's axis lies inside it.
    const double across = (point.y - upper * pairedAt) * -upper / radius;
    const bool nearerFrom = point.x - bubble.from < bubble.to - point.x;
    const double depth = (nearerFrom ? point.x - bubble.from : bubble.to - point.x) / radius / shape.perArc;
    const Point arm = armPoint(depth, across, armLength, height);
    return Point{nearerFrom ? bubble.from + arm.x * radius : bubble.to - arm.x * radius,
                 upper * arm.y * radius};
  };
  return daughter;
}

Point leadingPolymeraseAt(const Helix& parent, const Bubble& bubble, double spread) {
  const Shape shape(parent, bubble, spread);
  return daughterOf(parent, bubble, spread)
      .bend({bubble.from + ForkArm::leadingEnd() * shape.radius * shape.perArc, 0});
}

void replicatingHelix(Svg& svg, const Helix& parent, const std::vector<Bubble>& bubbles, double spread) {
  const std::vector<Bubble> apart = merged(parent, bubbles);
  double closedFrom = parent.from;
  for (const Bubble& bubble : apart) {
    stretch(svg, parent, closedFrom, bubble.from);
    side(svg, parent, bubble, -spread);
    side(svg, parent, bubble, spread);
    closedFrom = bubble.to;
  }
  stretch(svg, parent, closedFrom, parent.to);
  for (const Bubble& bubble : apart) {
    for (const double x : {bubble.from, bubble.to}) helicaseAt(svg, parent, x);
  }
}

void forkEnzymes(Svg& svg, const Helix& parent, const std::vector<Bubble>& bubbles, double spread, double x,
                 bool withHelicase) {
  for (const Bubble& bubble : merged(parent, bubbles)) {
    if (bubble.from != x && bubble.to != x) continue;
    polymerasesAt(svg, parent, bubble, spread, x);
    if (withHelicase) helicaseAt(svg, parent, x);
  }
}

}  // namespace corvalis::art
