/*
 * Draws the parts of a dividing cell, each in the coordinates of the picture that asks for it.
 * cellBody() works in layers: cytoplasm, then a soft shade and the organelles clipped to the
 * outline, then the membrane over the clipped edge. The nucleus, centrosomes and spindle are
 * separate calls, so the caller's order decides what lies on top.
 */
#include "replication/DividingCell.h"

#include <algorithm>

#include "motifs/Body.h"

namespace corvalis::art {
namespace {

constexpr Color cytoplasm = Color::hex(0xFBE9DC);
constexpr Color membrane = Color::hex(0xE59A82);
constexpr Color microtubule = Color::hex(0x3E9A7C);

void smallMitochondrion(Svg& svg, Point at, double direction) {
  constexpr Color color = Color::hex(0xF0A078);
  svg.placed(Transform::placing(at, direction), [&] {
    body(svg,
         Path::blob({{-9, 0.6}, {-6, -3.4}, {0, -4.2}, {6, -3.4}, {9, 0.6}, {6, 3.8}, {0, 3}, {-6, 3.8}}),
         color, 0.6);
    const Points cristae = sample(-6.3, 6.3, 40, [](double x) {
      return Point{x, 2 * std::sin(x * 2) - 0.2};
    });
    svg.stroke(Path::polyline(cristae), darker(color, 0.3), 0.7);
  });
}

void organelles(Svg& svg, Points outline, const Points& centrosomes) {
  outline.push_back(outline.front());
  const Points rim = spacedAlong(outline, 4);
  const int last = static_cast<int>(rim.size()) - 2;
  for (int i = 1; i <= last; ++i) {
    const double along = bearing(rim[i - 1], rim[i + 1]);
    // This points inwards only for an outline that runs clockwise on the screen: along the top it
    // heads right, and 90 degrees more is down. The other way round, cellBody() would clip the
    // organelles away.
    const auto inwards = [&](double depth) { return rim[i] + polar(depth, along + 90); };
    const auto isNear = [&](Point other) { return distance(other, inwards(12)) < 19; };
    if (std::any_of(centrosomes.begin(), centrosomes.end(), isNear)) continue;
    // The pattern repeats every 16 points, or 64 units of rim. The two points either side of 10
    // stay empty, since the mitochondrion there reaches 9 units each way.
    if (i % 16 == 10) {
      smallMitochondrion(svg, inwards(12), along + 24 * scatter(i) - 12);
    } else if (i % 16 == 2) {
      bead(svg, inwards(8 + 7 * scatter(i)), 1.8 + scatter(i, 1), Color::hex(0xF3C9B0));
    } else if (std::abs(i % 16 - 10) > 2) {
      svg.fill(Path::circle(inwards(5 + 20 * scatter(i, 2)), 0.7), membrane.faded(0.7));
    }
  }
}

}  // namespace

void cellBody(Svg& svg, const Points& outline, const Points& centrosomes) {
  const Path shape = Path::blob(outline);
  svg.fill(shape, cytoplasm);
  svg.clipped(shape, [&] {
    svg.blurred(6, [&] { svg.placed({-3, -4}, 1, [&] { svg.stroke(shape, membrane.faded(0.38), 13); }); });
    organelles(svg, outline, centrosomes);
  });
  svg.stroke(shape, darker(membrane, 0.25), 3.2);
  // The narrower light stroke leaves 0.75 of the dark one showing on each side, which makes the
  // double line.
  svg.stroke(shape, lighter(membrane, 0.4), 1.7);
}

void nucleusWithPores(Svg& svg, Point center, double radius) {
  const Path shape = Path::circle(center, radius);
  svg.fill(shape, svg.lit(nucleoplasmColor));
  for (int piece = 0; piece < 14; ++piece) {
    // Each piece fills 0.78 of its share of the circle, and the gaps of nearly 6 degrees between
    // them are the pores.
    const Points arc = sample(piece + 0.11, piece + 0.89, 6,
                              [&](double turn) { return center + polar(radius, turn * 360 / 14); });
    tube(svg, Path::curve(arc), Color::hex(0xA99BD8), 2.8);
  }
}

void centrosome(Svg& svg, Point at, bool radiates) {
  for (int ray = 0; radiates && ray < 16; ++ray) {
    svg.line(at + polar(5, ray * 22.5), at + polar(10.5 + 4 * scatter(ray), ray * 22.5),
             microtubule.faded(0.75), 0.6);
  }
  svg.fill(Path::circle(at, 7.2), lighter(microtubule, 0.8));
  for (const Transform& place :
       {Transform::placing(at + Point{-3.4, -1}, 110), Transform::placing(at + Point{2.9, 1.2}, 20)}) {
    svg.placed(place, [&] {
      body(svg, Path::rectangle(Box::around({}, {6.6, 3.6}), 0.8), microtubule, 0.5);
      for (const double y : {-0.6, 0.6}) svg.line({-2.6, y}, {2.6, y}, white.faded(0.7), 0.35);
    });
  }
}

void spindleFibre(Svg& svg, Point pole, Point to, double width) {
  // The control point is 0.4 of the way across but 0.8 of the way up or down, so the fibre bows
  // away from a horizontal axis: from {0, 0} to {100, 50} it is {40, 40}, where the straight line
  // has y = 20.
  svg.stroke(Path().moveTo(pole).quadTo({between(pole, to, 0.4).x, between(pole, to, 0.8).y}, to),
             microtubule, width);
}

void spindle(Svg& svg, Point pole, Point otherPole, double halfWidth) {
  const int fibres = 4 + 2 * static_cast<int>(halfWidth / 14);
  // A quadratic curve passes only halfway to its control point, so shares up to 2 are needed for
  // the outermost fibres to pass `halfWidth` from the axis.
  for (const Point& bow : sample(-2, 2, fibres, [&](double share) {
         return polar(share * halfWidth, bearing(pole, otherPole) + 90);
       })) {
    svg.stroke(Path().moveTo(pole).quadTo(between(pole, otherPole) + bow, otherPole), microtubule.faded(0.5),
               0.6);
  }
}

}  // namespace corvalis::art
