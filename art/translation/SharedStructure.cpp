// What all amino acids share and where they differ: one model, and the highlights that are laid on it.
#include "motifs/AminoAcidBall.h"
#include "motifs/AminoAcidModel.h"
#include "motifs/Label.h"
#include "motifs/Molecule.h"
#include "translation/Chapters.h"

namespace corvalis::art {
namespace {

// The base picture and every glow draw from these same positions, so a highlight lines up with the
// atoms only while its hand-set outline below matches them.
constexpr AminoAcidModel model{.carbon = {0, -32},
                               .hydrogen = {0, -64},
                               .sideChain = {0, 9},
                               .nitrogen = {-56, -32},
                               .aminoHydrogen1 = {-80, -58},
                               .aminoHydrogen2 = {-80, -6},
                               .carboxylCarbon = {50, -32},
                               .carbonylOxygen = {72, -64},
                               .hydroxylOxygen = {76, -7},
                               .hydroxylHydrogen = {107, -7},
                               .radius = 13};

/// A real amino acid, with `sideChain` in the place of R.
void example(Svg& svg, AminoAcid acid, const std::string& sideChain) {
  card(svg, Box::around({}, {95, 72}));
  const double width = widthOf(sideChain, {.size = 9}) + 9;
  // The tint goes down before the formula, so the letters lie on top. It grows to the right only,
  // and its middle height, 10, is that of R: -8 + 18.
  svg.fill(Path::rectangle({-13, 3, width - 13, 17}, 7), lighter(sideChainColor, 0.2));
  Molecule formula(9);
  formula.atom("C", {-5, -8}, "C")
      .branch("C", "H", {0, -17}, "H")
      .branch("C", "N", {-18, 0}, "H_2N")
      .branch("C", "COOH", {18, 0}, "COOH")
      .branch("C", "R", {0, 18}, sideChain)
      .draw(svg);
  svg.text({0, 26}, nameOf(acid), {.size = 9.5, .color = navy});
}

void structure(Svg& svg) {
  svg.text({0, -105}, "An amino acid", {.size = 13, .color = navy});
  aminoAcidModel(svg, model);
  // Cards 95 wide set 98 apart leave a gap of 3 between neighbours.
  svg.placed({-98, 76}, 1, [&] { example(svg, AminoAcid::Gly, "H"); });
  svg.placed({0, 76}, 1, [&] { example(svg, AminoAcid::Ala, "CH_3"); });
  svg.placed({98, 76}, 1, [&] { example(svg, AminoAcid::Cys, "CH_2SH"); });
}

/// The atoms are drawn again on top, so that the glow seems to lie behind them.
void glow(Svg& svg, const Path& region) {
  svg.draw(region, {.fill = lighter(amber, 0.78), .stroke = amber, .width = 2});
  // The clip keeps this second drawing of the whole model within the region, so that no atoms
  // beyond it are repeated.
  svg.clipped(region, [&] { aminoAcidModel(svg, model); });
}

// The outline has a notch from -30 to 30, open below -13, which leaves out the side chain at {0,
// 9}.
void sharedPart(Svg& svg) {
  glow(svg,
       Path::roundedPolygon(
           {{-97, -82}, {123, -82}, {123, 11}, {30, 11}, {30, -13}, {-30, -13}, {-30, 11}, {-97, 11}}, 14));
  label(svg, Point{-75, 23}, "the same in all");
}

// Two separate glows, which leave the central carbon at x = 0 uncovered between -36 and 32.
void linkingGroups(Svg& svg) {
  glow(svg, Path::rectangle({-97, -75, -36, 11}, 16));
  glow(svg, Path::rectangle({32, -81, 123, 11}, 16));
  label(svg, Point{-67, 23}, "amino group");
  label(svg, Point{77, 23}, "carboxyl group");
}

// Both lines end inside the two glows of `linkingGroups`, though this is a picture of its own.
void linkingGroupsName(Svg& svg) {
  leader(svg, {-24, -82}, {-45, -64});
  leader(svg, {24, -82}, {41, -64});
  label(svg, Box::around({0, -87}, {72, 14}), "linking groups", 9.5);
}

void sideChain(Svg& svg) {
  glow(svg, Path::circle(model.sideChain, 21));
  // The offset equals the circle's radius, 21, so the line stops at the rim of the glow.
  leader(svg, {-40, 23}, model.sideChain + polar(21, 160));
  label(svg, Point{-77, 23}, "side chain (R)");
}

/// A picture whose centre lies at `center` of the structure, drawn in the structure's coordinates.
void addOverlay(Album& album, const std::string& name, Size size, Point center, void (*draw)(Svg&)) {
  // Moving everything by the negated centre brings `center` to the origin: with {-70, -70}, the
  // point {-45, -64} lands on {25, 6}.
  album.add(name, size, [=](Svg& svg) { svg.placed(center * -1, 1, [&] { draw(svg); }); });
}

}  // namespace

void addSharedStructure(Album& album) {
  // One size and centre for three highlights, so they share a frame: x from -129 to 129, y from
  // -100 to 34, wide enough for outlines that reach 123.
  constexpr Size highlightSize{258, 134};
  constexpr Point highlightCenter{0, -33};
  album.add("aminoacidsBase", {293, 228}, structure);
  addOverlay(album, "Formula", highlightSize, highlightCenter, sharedPart);
  addOverlay(album, "H2NOH", highlightSize, highlightCenter, linkingGroups);
  addOverlay(album, "Rest", highlightSize, highlightCenter, sideChain);
  addOverlay(album, "description", {229, 49}, {-70, -70}, linkingGroupsName);
}

}  // namespace corvalis::art
