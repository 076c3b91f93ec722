// Close-ups of the bonds that enzymes work on: those that helicase breaks, and the one that ligase makes.
#include <array>

#include "biology/CloseUp.h"
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/SchematicNucleotide.h"
#include "motifs/Strand.h"
#include "replication/CellsAndChemistry.h"

namespace corvalis::art {
namespace {

/// One strand of the zoomed DNA, above the row of bond marks where `side` is -1 and below where it is 1.
void zoomedStrand(Svg& svg, std::string_view sequence, double side) {
  constexpr std::array<double, 6> pairX{-116, -62.5, -8, 45, 98.5, 152.5};
  const double pointing = side < 0 ? pointingDown : pointingUp;
  const auto sugarAt = [side](double x) { return Point{x, 1 + side * 68}; };
  const auto phosphateAt = [side](double x) { return Point{x - 27, 1 + side * 84}; };
  Points backbone{sugarAt(-170)};
  for (const double x : pairX) backbone.insert(backbone.end(), {phosphateAt(x), sugarAt(x)});
  backbone.push_back(phosphateAt(206));
  tube(svg, Path::polyline(backbone), parentDna, 5);
  for (std::size_t i = 0; i < pairX.size(); ++i) {
    const Point root{pairX.at(i), 1 + side * 50};
    svg.line(sugarAt(root.x), root, parentDna, 3);
    base(svg, baseOf(sequence[i]), root, pointing, {.width = 22, .length = 36, .letterSize = 16});
    sugarPentagon(svg, sugarAt(root.x), 13, pointing);
    phosphateBall(svg, phosphateAt(root.x), 8.5);
  }
  svg.text({-157, side * 96}, side < 0 ? "5'" : "3'", {.size = 11, .color = navy});
  svg.text({153, side * 94}, side < 0 ? "3'" : "5'", {.size = 11, .color = navy});
}

void zoomedDna(Svg& svg) {
  card(svg, svg.bounds());
  svg.clipped(Path::rectangle({-166, -105, 166, 105}), [&] {
    zoomedStrand(svg, closeUp::templateStrand, -1);
    zoomedStrand(svg, partnersOf(closeUp::templateStrand), 1);
  });
}

void hydrogenBondLabel(Svg& svg) {
  arrow(svg, {{-8, -6}, {8, -6}}, navy, 1.4);
  svg.placed(Transform::placing({-14, -6}, -90), [&] { label(svg, Point{}, "hydrogen bonds"); });
}

enum class Nick { Open, Sealed };

/// Two Okazaki fragments end to end on their template.
void ligaseWindow(Svg& svg, Nick nick) {
  constexpr double gap = 11;
  std::vector<SchematicNucleotide> fresh;
  std::vector<SchematicNucleotide> parent;
  for (const char letter : std::string_view("GTAGAC")) {
    const double x = -128 + 46 * static_cast<double>(fresh.size());
    fresh.push_back({.base = baseOf(letter), .at = {x - 2, -22}, .rotation = 180, .backbone = newDna});
    parent.insert(parent.begin(), fresh.back().partner(gap));
  }
  const Point oxygen = fresh[2].threePrimeOxygen();
  const Point phosphate = fresh[3].phosphate();
  const Point spot = between(oxygen, phosphate, 0.4);
  card(svg, svg.bounds());
  const Paint fadingAtTheEdges =
      svg.linear({-96, 0}, {96, 0}, {{0, white.faded(0)}, {0.1, white}, {0.9, white}, {1, white.faded(0)}});
  svg.masked(fadingAtTheEdges, [&] {
    for (const SchematicNucleotide& nucleotide : fresh) pairingBonds(svg, nucleotide, gap);
    schematicStrand(svg, parent);
    if (nick == Nick::Sealed) {
      svg.line(oxygen, phosphate, amber, 14);
      return schematicStrand(svg, fresh);
    }
    schematicStrand(svg, {fresh.begin(), fresh.begin() + 3});
    schematicStrand(svg, {fresh.begin() + 3, fresh.end()});
    svg.text(oxygen + Point{-2, -8}, "OH", {.size = 9, .color = navy});
  });
  arrow(svg, {{spot.x, -88}, spot - Point{0, 11}}, navy, 1.6);
  label(svg, Point{0, -94}, nick == Nick::Open ? "a nick: one bond is missing" : "new phosphodiester bond",
        12);
}

}  // namespace

void addBondCloseUps(Album& album) {
  album.add("zoomedDNA", {335, 214}, zoomedDna);
  album.add("labelHydrogen", {48, 124}, hydrogenBondLabel);
  album.add("LigaseWindow1", {195, 221}, [](Svg& svg) { ligaseWindow(svg, Nick::Open); });
  album.add("LigaseWindow2", {195, 221}, [](Svg& svg) { ligaseWindow(svg, Nick::Sealed); });
}

}  // namespace corvalis::art
