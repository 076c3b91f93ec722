// The structural formula of one DNA nucleotide on a card, and the tints that pick out its three parts.
#include "motifs/Label.h"
#include "motifs/Nucleotide.h"
#include "motifs/SchematicNucleotide.h"
#include "replication/Chapters.h"

namespace corvalis::art {
namespace {

// Draws the adenine nucleotide of DNA as a structural formula on a card, plus one highlighted
// cut-out for each of its three parts. All of it is laid out in the card's coordinates, and
// regions() supplies both the names written on the card and the outlines of the cut-outs. Card and
// cut-outs alike go through namedFormula(), so a lit part matches the card beneath it.
constexpr double bondLength = 24;
constexpr Point sugarCenter{-4, -12};
constexpr Point phosphorus{-76, -54.1};

/// One part of the formula, in the card's coordinates.
struct Region {
  std::string picture;
  Box pictureBox;
  std::string name;
  Point nameAt;
  Points outline;
};

// The outlines keep clear of each other, which is why the sugar's is notched at its upper left,
// around the phosphate's. Each picture box exceeds its outline by at least 1 on every side, room
// for the outer half of the 1.8 wide stroke.
std::vector<Region> regions() {
  return {{"phosphateGroup",
           Box::around({-20, -55}, {250, 60}),
           "phosphate\ngroup",
           {-116, -71},
           {{-144, -84}, {-45, -84}, {-45, -26}, {-144, -26}}},
          {"pentose",
           Box::around({-5, -5}, {164, 119}),
           "deoxyribose\nsugar",
           {-54, 15},
           {{-41, -63.5}, {33, -63.5}, {33, 46}, {-86, 46}, {-86, -14}, {-41, -14}}},
          {"nitrogenousBase",
           Box::around({85, 15}, {113, 133}),
           "nitrogenous base\n(adenine)",
           {88, 63},
           {{36, -46}, {140.5, -46}, {140.5, 80.5}, {36, 80.5}}}};
}

Molecule deoxyadenosinePhosphate() {
  Molecule molecule(11);
  addPhosphate(molecule, Transform::placing(phosphorus, 0, 21, 21));
  addSugar(molecule, NucleicAcid::DNA, Transform::placing(sugarCenter, 0, bondLength, bondLength));
  addBase(molecule, Base::A, Transform::placing({73, 19.6}, 50, bondLength, bondLength), Attachment::Sugar);
  molecule.bond("O5'", "C5'").bond("C1'", glycosidicNitrogen(Base::A));
  return molecule;
}

void namedFormula(Svg& svg) {
  svg.fill(Path::circle(phosphorus, 14), lighter(phosphateColor, 0.25));
  const Molecule molecule = deoxyadenosinePhosphate();
  molecule.draw(svg);
  const Lettering number{.size = 9, .color = navy, .weight = Weight::Regular};
  // Each number sits 34% of the way from its atom to the ring's centre, hence inside the ring;
  // carbon 5' lies outside it and gets a fixed offset instead.
  for (const std::string carbon : {"1'", "2'", "3'", "4'"})
    svg.text(between(molecule["C" + carbon], sugarCenter, 0.34), carbon, number);
  svg.text(molecule["C5'"] + Point{8, 12}, "5'", number);
  for (const Region& region : regions()) svg.text(region.nameAt, region.name, {.size = 9.5, .color = navy});
}

/// Opaque, with its share of the formula drawn afresh, so that the tint does not muddy the colours.
void litRegion(Svg& svg, const Region& region) {
  const Path outline = Path::roundedPolygon(region.outline, 10);
  svg.draw(outline, {.fill = lighter(amber, 0.72), .stroke = amber, .width = 1.8});
  svg.clipped(outline, [&] { namedFormula(svg); });
}

void formulaCard(Svg& svg) {
  card(svg, svg.bounds());
  svg.text({84, -84}, "One DNA nucleotide", {.size = 13, .color = navy});
  namedFormula(svg);
  schematicNucleotide(svg, {.at = {-120, 78}, .rotation = 90, .scale = 0.85});
  svg.text({-82, 88}, "the same, simplified",
           {.size = 9, .color = navy, .align = Align::Left, .weight = Weight::Regular});
}

}  // namespace

void addNucleotideFormula(Album& album) {
  album.add("molecule", {332, 212}, formulaCard);
  for (const Region& region : regions()) {
    // Captures a copy, since the vector from regions() lasts only as long as the loop.
    album.add(region.picture, region.pictureBox.size(), [region](Svg& svg) {
      // Brings the box's centre to the origin: the phosphate's picture shifts by (20, 55), so it
      // fits the card when centred at (-20, -55).
      svg.placed(region.pictureBox.center() * -1, 1, [&] { litRegion(svg, region); });
    });
  }
}

}  // namespace corvalis::art
