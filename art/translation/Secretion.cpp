// Where the finished insulin goes: out of its beta cell and into a capillary, which the blood carries off.
#include <array>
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

/// The lens on the capillary turns what it shows by this many degrees about the wall between the open
/// vesicle and the capillary, as the ring in the islet shows the capillary, rising to the right. The exercise
/// and the lesson place the insulin in it turned alike.
constexpr double capillaryTilt = -35;
constexpr Point tiltedAbout{15, -30};

Point tiltedInTheLens(Point point) {
  return Transform::placing(tiltedAbout, capillaryTilt)(point - tiltedAbout);
}

/// The name of the open vesicle, above it at the top of the lens.
constexpr Point vesicleName{-20, -70};

/// A red blood cell, seen from its edge or from its face.
void redBloodCell(Svg& svg, Point center, double tilt) {
  body(svg, Path::ellipse(center, 12, 7.5, tilt), bloodColor, 0.6);
  svg.fill(Path::ellipse(center, 5.4, 2.9, tilt), darker(bloodColor, 0.12));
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

/// One insulin molecule, as every picture of the secreted insulin draws it: a vesicle holds many.
void insulinMolecule(Svg& svg, Point center) {
  bead(svg, center, 1.5, insulinColor);
}

/// A vesicle of stored insulin in the beta cell, packed with molecules.
void vesicle(Svg& svg, Point center) {
  constexpr double radius = 5.6;
  svg.draw(Path::circle(center, radius), {.fill = white.faded(0.85), .stroke = insulinColor, .width = 0.6});
  insulinMolecule(svg, center);
  for (int i = 0; i < 6; ++i) insulinMolecule(svg, center + polar(3.1, 30 + 60 * i));
}

/// Where the molecules stand that the open vesicle has just let out, from its mouth.
constexpr std::array<Point, 5> leaving{Point{-2.5, 2}, {1.5, 3.5}, {-1, 6}, {3, 7}, {0.5, 9.5}};

/// A capillary across the lens, its wall one cell thin, full of blood: plasma, with red blood cells in single
/// file, for it is hardly wider than one of them. Above it, across a narrow gap, the edge of the beta cell,
/// whose vesicles of stored insulin open at its membrane and let the insulin out; below it, the edge of the
/// next beta cell. The insulin that the open vesicle lets out is a picture of its own, so that the molecules
/// by its mouth are the very ones that then cross into the blood.
void capillaryWindow(Svg& svg) {
  const Path lens = Path::circle({}, lensRadius);
  const Path vessel = Path::curve({{-90, -14}, {-40, -19}, {10, -15}, {50, -20}, {90, -16}});
  svg.clipped(lens, [&] {
    svg.fill(lens, lighter(glandColor, 0.55));
    // Turned as the ring in the islet shows the capillary, rising to the right; the names stay upright.
    svg.placed(
        Transform::placing(tiltedAbout, capillaryTilt) * Transform::placing(Point{} - tiltedAbout), [&] {
          const Points membrane = cellMembrane();
          Points cell = membrane;
          cell.push_back({90, -90});
          cell.push_back({-90, -90});
          svg.fill(Path::polygon(cell), betaCellColor);
          svg.stroke(Path::polyline(membrane), darker(betaCellColor, 0.35), 1.6);
          // Where it meets its neighbour on the left, as the islet draws beta cells side by side.
          const Color outline = darker(betaCellColor, 0.35);
          svg.stroke(Path::curve({{-62, membraneHeight + 2 * std::sin(-62.0 / 18)}, {-66, -70}, {-64, -100}}),
                     outline, 1.2);
          // Its nucleus, as large beside the blood as the islet draws one.
          body(svg, Path::circle({-26, -74}, 17.7), nucleusColor, 0.6);
          for (const Point at : {Point{-4, -58}, {-44, -59}, {40, -62}, {54, -49}}) vesicle(svg, at);
          Points next = sample(-90, 90, 36, [](double x) { return Point{x, 10 + 2 * std::sin(x / 15)}; });
          const Points nextMembrane = next;
          next.push_back({90, 90});
          next.push_back({-90, 90});
          svg.fill(Path::polygon(next), betaCellColor);
          svg.stroke(Path::polyline(nextMembrane), darker(betaCellColor, 0.35), 1.6);
          // Where the next beta cell meets its own neighbour.
          svg.stroke(Path::curve({{8, 10 + 2 * std::sin(8.0 / 15)}, {4, 44}, {10, 100}}), outline, 1.2);
          for (const Point at : {Point{-46, 32}, {-12, 48}, {26, 60}, {58, 42}}) vesicle(svg, at);
          svg.stroke(vessel, darker(bloodColor, 0.15), 33);
          svg.stroke(vessel, lighter(bloodColor, 0.6), 29);
          // Along the vessel, one behind another, clear of where the insulin goes in.
          for (const auto& [at, tilt] : {std::pair{Point{-84, -14.5}, -6.0}, std::pair{Point{-52, -18}, -4.0},
                                         std::pair{Point{44, -19}, -3.0}, std::pair{Point{78, -16.5}, 6.0}})
            redBloodCell(svg, at, tilt);
        });
  });
  svg.stroke(lens, navy, 5.5);
  svg.stroke(lens, lighter(navy, 0.4), 1.2);
  // In the beta cell, clear of the capillary below it.
  leader(svg, vesicleName, tiltedInTheLens(secretingVesicle) + Point{-3, -6});
  label(svg, vesicleName, "vesicle (enlarged)");
  // A little right of the middle, so that the lower line from the islet runs in under its top edge, not
  // across its corner.
  label(svg, Point{10, lensRadius - 3}, "a capillary, magnified");
}

/// Where the capillary's lens lies from the insulin in the islet, as the exercise sets them.
constexpr Point lensFromInsulin{-186, 4};
/// The ring's middle lies on the capillary, down and to the right of the insulin in its beta cell, as the
/// lens draws the vesicle up and to the left of the vessel through its middle.
constexpr Point spotFromInsulin{7, 10};
/// Round the insulin and the capillary beside it.
constexpr double spotRadius = 27;

/// The spot on one of the islet's capillaries, ringed, and the two lines that lead from it to the lens that
/// magnifies it. The picture is centred half-way between the lens and the insulin.
void capillaryCallout(Svg& svg) {
  const Point spot = lensFromInsulin * -0.5 + spotFromInsulin;
  const Point lens = lensFromInsulin * 0.5;
  const double rim = lensRadius + 2;
  const double direction = bearing(lens, spot);
  const double opening = degrees(std::acos((rim - spotRadius) / distance(lens, spot)));
  for (const double side : {-1.0, 1.0}) {
    const double angle = direction + side * opening;
    svg.line(lens + polar(rim, angle), spot + polar(spotRadius, angle), lighter(navy, 0.3), 1.3);
  }
  svg.stroke(Path::circle(spot, spotRadius), navy, 2.6);
}

/// The ring that shows where the insulin is, drawn at the capillary's scale, where it fits within the
/// vessel; the islet's lens draws it smaller. A white rim keeps it plain against the cells about it, however
/// small it is drawn.
void insulinRing(Svg& svg) {
  // A sight of four arcs, with a tick pointing in at each gap, so that it reads as a mark round the
  // molecules, not as the membrane of a vesicle.
  constexpr double radius = 10.5;
  constexpr double tick = 2.6;
  constexpr int quarters = 4;
  constexpr double halfGap = 17;
  Path sight;
  for (int quarter = 0; quarter < quarters; ++quarter) {
    Points arc;
    for (double angle = halfGap; angle <= 90 - halfGap + 0.01; angle += 4)
      arc.push_back(polar(radius, quarter * 90 + angle));
    sight.add(Path::polyline(arc));
    const double gap = quarter * 90;
    sight.add(Path::polyline({polar(radius, gap), polar(radius - tick, gap)}));
  }
  // Each layer whole before the next, so that no white edge cuts across another stroke.
  svg.stroke(sight, white, 5);
  svg.stroke(sight, darker(amber, 0.3), 3.2);
  svg.stroke(sight, amber, 1.8);
}

/// The line from the insulin's name up to its ring, as small as the islet's lens draws it, so that the name
/// shows which dot is the insulin.
void insulinPointer(Svg& svg, double length) {
  const double end = length / 2 - 0.5;
  svg.line({0, end}, {0, -end}, white, 2.4);
  leader(svg, {0, end}, {0, -end});
}

/// The molecules that one vesicle has let out, as the lens on the capillary draws those by its open vesicle,
/// about their middle. At the scale of the cells they would be far too small to see, and the name says that
/// they are drawn enlarged; the islet's lens draws them as many times smaller as it draws the cells.
void insulinCluster(Svg& svg) {
  const Point middle = (leaving.front() + leaving.back()) * 0.5;
  for (const Point at : leaving) insulinMolecule(svg, at - middle);
}

/// The same molecules as the islet's lens draws them, so many times smaller that each would be lost among the
/// cells' granules: there they run together into one dark spot, and a white rim keeps it plain against the
/// cell, as it keeps the ring round it.
void insulinClusterInTheIslet(Svg& svg) {
  const Point middle = (leaving.front() + leaving.back()) * 0.5;
  for (const Point at : leaving) svg.fill(Path::circle(at - middle, 6.6), white);
  for (const Point at : leaving) svg.fill(Path::circle(at - middle, 5.2), darker(insulinColor, 0.35));
}

/// What insulin does: at the edge of a cell, a molecule sits in the cup of its receptor, and glucose from the
/// blood passes in through the membrane. A small card, in the card's own units.
constexpr Size workCard{150, 58};

void insulinAtWork(Svg& svg) {
  const Box card = Box::around({}, {workCard.width - 2, workCard.height - 2});
  const Path outline = Path::rectangle(card, 7);
  constexpr double membrane = 9;
  svg.fill(outline, white);
  svg.clipped(outline, [&] {
    svg.fill(Path::rectangle({card.left, membrane, card.right, card.bottom}), Color::hex(0xDDF1EC));
    svg.line({card.left, membrane}, {card.right, membrane}, Color::hex(0x6FB8AC), 3.2);
    svg.line({card.left, membrane}, {card.right, membrane}, Color::hex(0xBFE5DD), 1.2);
  });
  svg.stroke(outline, haze, 1);
  const Lettering name{.size = 8, .color = navy};
  const Lettering leftName{.size = 8, .color = navy, .align = Align::Left};
  // The receptor spans the membrane; insulin fits the cup at its top.
  constexpr Color receptorColor = Color::hex(0xA88BD8);
  constexpr double receptorX = -38;
  const Style receptor{.fill = receptorColor, .stroke = outlineOf(receptorColor), .width = 0.6};
  svg.draw(Path::rectangle({receptorX - 3, 0, receptorX + 3, 19}, 2), receptor);
  svg.draw(Path::rectangle({receptorX - 9, -1, receptorX + 9, 4}, 2), receptor);
  svg.draw(Path::rectangle({receptorX - 9, -10, receptorX - 4.5, 4}, 2), receptor);
  svg.draw(Path::rectangle({receptorX + 4.5, -10, receptorX + 9, 4}, 2), receptor);
  bead(svg, {receptorX, -4}, 3.4, insulinColor);
  svg.text({receptorX, -18}, "insulin", name);
  svg.text({receptorX + 6, 20}, "receptor", leftName);
  // Glucose passes in by a channel in the membrane.
  constexpr Color channelColor = Color::hex(0xF2B36B);
  constexpr double channelX = 26;
  const Style channel{.fill = channelColor, .stroke = outlineOf(channelColor), .width = 0.6};
  svg.draw(Path::rectangle({channelX - 8, 1, channelX - 3.5, 17}, 2), channel);
  svg.draw(Path::rectangle({channelX + 3.5, 1, channelX + 8, 17}, 2), channel);
  const auto glucose = [&](Point center) {
    Points corners;
    for (int i = 0; i < 6; ++i) corners.push_back(center + polar(3, 30 + 60 * i));
    svg.draw(Path::polygon(corners), {.fill = sugarColor, .stroke = navy, .width = 0.7});
  };
  arrow(svg, {{channelX, -11}, {channelX, 16}}, navy, 1);
  glucose({channelX, -16});
  glucose({channelX, 22});
  svg.text({channelX + 7, -16}, "glucose", leftName);
  svg.text({card.right - 12, 21}, "cell", name);
}

}  // namespace

void addSecretion(Album& album) {
  album.add("insulinAtWork", workCard, insulinAtWork);
  album.add("capillaryWindow", {2 * lensRadius + 12, 2 * lensRadius + 12}, capillaryWindow);
  album.add("capillaryCallout", {262, 188}, capillaryCallout);
  album.add("secretedInsulin", {28, 28}, insulinRing);
  album.add("insulinCluster", {14, 16}, insulinCluster);
  album.add("insulinClusterInTheIslet", {24, 26}, insulinClusterInTheIslet);
  album.add("secretedInsulinPointer", {6, 30}, [](Svg& svg) { insulinPointer(svg, 30); });
  album.add("secretedInsulinShortPointer", {6, 20}, [](Svg& svg) { insulinPointer(svg, 20); });
  album.add("secretedInsulinName", {96, 20}, [](Svg& svg) { label(svg, Point{}, "insulin (enlarged)", 9); });
}

}  // namespace corvalis::art
