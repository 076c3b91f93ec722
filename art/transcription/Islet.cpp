// An islet of Langerhans under a magnifying glass, among the clusters of cells that make digestive juice.
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "transcription/Chapters.h"
#include "transcription/Tissue.h"

namespace corvalis::art {
namespace {

constexpr double lensRadius = 103;
constexpr Point chosenCell{-39, -37};  ///< The beta cell that the zoom goes on into.
constexpr Color alphaCellColor = Color::hex(0xF6B9CF);
/// The stretch of capillary that the translation's lens on a capillary magnifies, ringed there: one straight
/// vessel rising to the right through the ring's middle, as the lens draws it, with beta cells on either
/// side, for alpha cells make no insulin.
constexpr Point capillarySpot{-36, 6};
constexpr double capillarySpotRadius = 27;

Points isletOutline(int corners) {
  Points outline = sample(0, 360, corners + 1,
                          [](double angle) { return Transform::placing({}, 25, 76, 69)(polar(1, angle)); });
  outline.pop_back();
  return outline;
}

/// A rosette of wedge-shaped cells, their enzyme granules towards the little duct in the middle.
void acinus(Svg& svg, Point center, double radius, int seed) {
  constexpr int cells = 8;
  constexpr double wedge = 360.0 / cells;
  for (int i = 0; i < cells; ++i) {
    const double angle = wedge * (i + scatter(seed));
    const auto at = [&](double share, double turn) {
      return center + polar(radius * share, angle + turn * wedge);
    };
    body(svg,
         Path::roundedPolygon({at(0.12, -0.5), at(1, -0.5), at(1.08, 0), at(1, 0.5), at(0.12, 0.5)}, 2.5),
         glandColor, 0.45);
    svg.fill(Path::circle(at(0.76, 0), 2.1), darker(nucleusColor, 0.15));
    for (const Point granule : {at(0.3, 0), at(0.44, -0.2), at(0.46, 0.2)})
      svg.fill(Path::circle(granule, 0.75), Color::hex(0xC9763F));
  }
}

void hormoneCell(Svg& svg, const Tile& tile, Color color, Color granules, int seed) {
  Point middle;
  for (const Point corner : tile.corners)
    middle = middle + corner * (1.0 / static_cast<double>(tile.corners.size()));
  middle = between(middle, tile.seed, 0.3);
  const Path outline = Path::roundedPolygon(tile.corners, 4.5);
  body(svg, outline, color, 0.6);
  svg.clipped(outline, [&] {
    for (int i = 0; i < 9; ++i)
      svg.fill(
          Path::circle(middle + polar(5.4 + 2.2 * scatter(i, seed), 40 * (i + scatter(i + 9, seed))), 0.75),
          granules);
  });
  body(svg, Path::circle(middle - Point{0.6, 0.4}, 3.4), nucleusColor, 0.5);
}

void hormoneCells(Svg& svg) {
  int index = 0;
  for (const Tile& tile : tiles(isletOutline(20), 19, chosenCell)) {
    const double alphaShare = distance(tile.seed, {}) > 52 ? 0.42 : 0.1;
    const bool isAlpha = scatter(++index, 3) < alphaShare && distance(tile.seed, chosenCell) > 15 &&
                         distance(tile.seed, capillarySpot) > capillarySpotRadius + 8;
    hormoneCell(svg, tile, isAlpha ? alphaCellColor : betaCellColor,
                isAlpha ? darker(alphaCellColor, 0.35) : insulinColor, index);
  }
}

/// The capillaries that carry the insulin off, with red blood cells in single file.
void capillaries(Svg& svg) {
  const std::vector<Points> vessels{
      // Straight, and unbranched, across the ringed spot.
      {{-112, 52}, {-88, 42}, {-66, 27}, {-39, 8}, {-12, -11}, {6, -28}, {28, -44}, {44, -66}, {56, -94}},
      {{-66, 27}, {-42, 40}, {-16, 36}, {6, 28}, {26, 14}, {52, 20}, {76, 12}, {108, 20}},
      {{6, -28}, {20, -16}, {30, -2}, {26, 14}}};
  for (const Points& vessel : vessels) svg.stroke(Path::curve(vessel), darker(bloodColor, 0.15), 7.2);
  for (const Points& vessel : vessels) svg.stroke(Path::curve(vessel), lighter(bloodColor, 0.6), 5.8);
  int index = 0;
  for (const Points& vessel : vessels) {
    const Points cells = spacedAlong(vessel, 7.5);
    for (std::size_t i = 1; i + 1 < cells.size(); ++i)
      body(svg, Path::ellipse(cells[i], 2.3, 1.6, 180 * scatter(++index)), bloodColor, 0.3);
  }
}

void tissue(Svg& svg) {
  svg.fill(Path::circle({}, lensRadius), lighter(glandColor, 0.55));
  constexpr int acini = 16;
  for (int i = 0; i < acini; ++i) {
    const Transform aroundIslet = Transform::placing({}, 25, 1.04, 0.96);
    acinus(svg, aroundIslet(polar(116, 360 * (i + 0.5) / acini)), 16, i + acini);
    acinus(svg, aroundIslet(polar(91, 360.0 * i / acini)), 16.5, i);
  }
  svg.draw(Path::blob(isletOutline(20)), {.fill = darker(betaCellColor, 0.15), .stroke = white, .width = 4});
  hormoneCells(svg);
  capillaries(svg);
}

void islet(Svg& svg) {
  tube(svg, Path::polyline({polar(lensRadius, 45), polar(120, 45)}), haze, 8);
  tube(svg, Path::polyline({polar(119, 45), polar(144, 45)}), navy, 13);
  const Path lens = Path::circle({}, lensRadius);
  svg.clipped(lens, [&] { tissue(svg); });
  svg.stroke(lens, navy, 5.5);
  svg.stroke(lens, lighter(navy, 0.4), 1.2);
  leader(svg, {-52, -85}, chosenCell + Point{-2, -6});
  label(svg, Point{-52, -85}, "beta cell");
  label(svg, Point{0, 100}, "one islet, magnified");
}

void isletHighlight(Svg& svg) {
  const Path outline = Path::blob(isletOutline(20));
  svg.blurred(3, [&] { svg.stroke(outline, amber, 9); });
  svg.stroke(outline, darker(amber, 0.3), 5.4);
  svg.stroke(outline, amber, 4);
}

}  // namespace

void addIslet(Album& album) {
  album.add("langerhans", {221, 221}, islet);
  album.add("podswietlenie", {221, 221}, isletHighlight);
}

}  // namespace corvalis::art
