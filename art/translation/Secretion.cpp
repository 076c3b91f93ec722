// Where the finished insulin goes: out of its beta cell and into a capillary, which the blood carries off.
#include <cmath>

#include "motifs/Body.h"
#include "motifs/Label.h"
#include "transcription/Organelles.h"
#include "transcription/Tissue.h"
#include "translation/Chapters.h"

namespace corvalis::art {
namespace {

/// As the islet's lens is drawn, but smaller.
constexpr double lensRadius = 78;
/// Where the vesicle that has opened at the beta cell's membrane lets its insulin out, from the lens's
/// centre.
constexpr Point secretingVesicle{18, -46};

/// A red blood cell, seen from its edge or from its face.
void redBloodCell(Svg& svg, Point center, double tilt) {
  body(svg, Path::ellipse(center, 8, 5, tilt), bloodColor, 0.6);
  svg.fill(Path::ellipse(center, 3.6, 1.9, tilt), darker(bloodColor, 0.12));
}

/// The edge of the beta cell above the capillary: its membrane runs across the lens at about this height.
constexpr double membraneHeight = -44;

/// The outline of the beta cell's edge, left to right, with the vesicle that has fused with the membrane
/// drawn as a cup that opens down, towards the capillary.
Points cellMembrane() {
  const auto height = [](double x) { return membraneHeight + 2 * std::sin(x / 18); };
  const double mouth = secretingVesicle.x;
  constexpr double cup = 7.5;
  constexpr double opening = 55;
  Points points = sample(-90, mouth - cup * std::sin(radians(opening)), 24, [&](double x) {
    return Point{x, height(x)};
  });
  const Point center{mouth, height(mouth) - cup * std::cos(radians(opening))};
  for (const Point at :
       sample(90 + opening, 450 - opening, 20, [&](double turn) { return center + polar(cup, turn); }))
    points.push_back(at);
  for (const Point at : sample(mouth + cup * std::sin(radians(opening)), 90, 24, [&](double x) {
         return Point{x, height(x)};
       }))
    points.push_back(at);
  return points;
}

/// A capillary crossing the lens, its wall one cell thin, with red blood cells in single file; above it the
/// edge of the beta cell, whose vesicles of stored insulin open at its membrane and let the insulin out.
void capillaryWindow(Svg& svg) {
  const Path lens = Path::circle({}, lensRadius);
  const Path vessel = Path::curve({{-90, 14}, {-40, -4}, {10, 6}, {50, -8}, {90, 2}});
  svg.clipped(lens, [&] {
    svg.fill(lens, lighter(glandColor, 0.55));
    const Points membrane = cellMembrane();
    Points cell = membrane;
    cell.push_back({90, -90});
    cell.push_back({-90, -90});
    svg.fill(Path::polygon(cell), betaCellColor);
    svg.stroke(Path::polyline(membrane), darker(betaCellColor, 0.35), 1.6);
    for (const Point at : {Point{-46, -58}, {-16, -66}, {40, -60}, {-58, -76}, {60, -74}})
      insulinGranule(svg, at, 5.5);
    for (const Point at : {Point{-1.5, 1}, {2.5, 4}, {-2, 7}, {1.5, 9.5}})
      bead(svg, secretingVesicle + at, 1.5, insulinColor);
    svg.stroke(vessel, darker(bloodColor, 0.15), 38);
    svg.stroke(vessel, lighter(bloodColor, 0.6), 33);
    for (const auto& [at, tilt] : {std::pair{Point{-62, 7}, 20.0}, std::pair{Point{-30, -2}, -10.0},
                                   std::pair{Point{22, 4}, 15.0}, std::pair{Point{58, -6}, -20.0}})
      redBloodCell(svg, at, tilt);
  });
  svg.stroke(lens, navy, 5.5);
  svg.stroke(lens, lighter(navy, 0.4), 1.2);
  leader(svg, Point{-34, -32}, secretingVesicle + Point{-6, -6});
  label(svg, Point{-34, -32}, "vesicle (enlarged)", 8);
  label(svg, Point{0, lensRadius - 3}, "a capillary, magnified");
}

/// Where the capillary's lens lies from the spot of the islet that it magnifies, as the exercise sets them.
constexpr Point lensFromSpot{-186, 4};
/// Round the insulin and the capillary beside it.
constexpr double spotRadius = 27;

/// The spot on one of the islet's capillaries, ringed, and the two lines that lead from it to the lens that
/// magnifies it. The picture is centred half-way between the two.
void capillaryCallout(Svg& svg) {
  const Point spot = lensFromSpot * -0.5;
  const Point lens = lensFromSpot * 0.5;
  const double rim = lensRadius + 2;
  const double direction = bearing(lens, spot);
  const double opening = degrees(std::acos((rim - spotRadius) / distance(lens, spot)));
  for (const double side : {-1.0, 1.0}) {
    const double angle = direction + side * opening;
    svg.line(lens + polar(rim, angle), spot + polar(spotRadius, angle), lighter(navy, 0.3), 1.3);
  }
  svg.stroke(Path::circle(spot, spotRadius), navy, 2.6);
}

/// A single molecule in a ring that shows where it is. At the scale of the cells it would be far too small to
/// see, so its label says that it is drawn enlarged.
void secretedInsulin(Svg& svg) {
  constexpr Point ring{0, -6};
  svg.stroke(Path::circle(ring, 14), darker(amber, 0.3), 4.2);
  svg.stroke(Path::circle(ring, 14), amber, 2.8);
  const auto chain = [&](Point from, Point step, int length, Color color) {
    for (int i = 0; i < length; ++i) {
      const Point at = from + step * i + Point{0, i % 2 == 0 ? 0.0 : 1.6};
      bead(svg, ring + at, 1.7, color);
    }
  };
  chain({-5, -2.6}, {2.5, 0}, 5, Color::hex(0x2FAF62));
  chain({-6.5, 2.6}, {2.2, 0}, 7, Color::hex(0x4F69C6));
  label(svg, Point{0, 36}, "insulin (enlarged)", 9);
}

}  // namespace

void addSecretion(Album& album) {
  album.add("capillaryWindow", {2 * lensRadius + 12, 2 * lensRadius + 12}, capillaryWindow);
  album.add("capillaryCallout", {248, 168}, capillaryCallout);
  album.add("secretedInsulin", {96, 92}, secretedInsulin);
}

}  // namespace corvalis::art
