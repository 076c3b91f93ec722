// Two free amino acids lose water and join: the net reaction of a peptide bond. The atoms and bonds that move
// or break are pictures of their own.
#include <optional>
#include <set>

#include "biology/ModelMrna.h"
#include "motifs/AminoAcidBall.h"
#include "motifs/AminoAcidModel.h"
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/Molecule.h"
#include "translation/Chapters.h"

namespace corvalis::art {
namespace {

constexpr double letterSize = 9.5;
constexpr double bondWidth = letterSize / 8;
/// The amino acid whose carboxyl group joins, and the one whose amino group does.
struct Partners {
  Color left;
  Color right;
  std::string_view leftName{};  ///< A symbol such as "Met", or nothing for any amino acid.
  std::string_view rightName{};
};

/// Any two amino acids, as the lesson first shows them.
constexpr Partners anyTwo{Color::hex(0x84C8F7), Color::hex(0xF2A2C8)};

Partners partnersOf(AminoAcid left, AminoAcid right) {
  return {colorOf(left), colorOf(right), symbolOf(left), symbolOf(right)};
}

void ground(Svg& svg, const Box& box, Color color) {
  svg.fill(Path::rectangle(box, 9), color.faded(0.3));
}

/// What both amino acids keep, about the central carbon: a side chain, a hydrogen and a carbonyl group. The
/// side chain is R, for any amino acid, or glycine's own, a lone H.
Molecule core(Svg& svg, Point center, std::optional<AminoAcid> aminoAcid) {
  svg.fill(Path::circle(center + Point{0, -17}, 6), sideChainColor);
  Molecule molecule(letterSize);
  molecule.atom("CA", center, "C")
      .branch("CA", "R", {0, -17}, aminoAcid == AminoAcid::Gly ? "H" : "R")
      .branch("CA", "HA", {0, 16}, "H")
      .branch("CA", "C", {18, 0}, "C")
      .branch("C", "O", {0, -17}, "O", Bond::Double);
  return molecule;
}

/// Its free bond points at the hydroxyl's oxygen, and later at the other's nitrogen.
void leftAminoAcid(Svg& svg, Color color, std::optional<AminoAcid> aminoAcid = {}) {
  ground(svg, svg.bounds(), color);
  core(svg, {0, 1}, aminoAcid)
      .branch("CA", "N", {-17, 0}, "H_2N")
      .atom("free", {33.4, -5.2})
      .bond("C", "free")
      .draw(svg);
}

void rightAminoAcid(Svg& svg, Color color, std::optional<AminoAcid> aminoAcid = {}) {
  ground(svg, {-35, 19, 43, 67}, color);
  core(svg, {-9, 45}, aminoAcid)
      .branch("CA", "N", {-19, 0}, "N")
      .branch("N", "HN", {0, 16}, "H")
      .branch("C", "OH", {19, 0}, "OH")
      .draw(svg);
}

/// The reaction in short: two beads give a joined pair and water.
void equation(Svg& svg, const Partners& partners) {
  const Lettering sign{.size = 14, .color = navy};
  const Lettering name{.size = 9, .color = navy};
  const auto aminoAcid = [&svg](Point at, Color color, std::string_view symbol) {
    bead(svg, at, 10, color);
    if (!symbol.empty()) svg.text(at, symbol, {.size = 7.5});
  };
  aminoAcid({-104, 0}, partners.left, partners.leftName);
  svg.text({-84, 0}, "+", sign);
  aminoAcid({-64, 0}, partners.right, partners.rightName);
  svg.text({-84, 19}, "two amino acids", name);
  arrow(svg, {{-42, 0}, {-10, 0}});
  svg.line({12, 0}, {50, 0}, navy, 2.6);
  aminoAcid({12, 0}, partners.left, partners.leftName);
  aminoAcid({50, 0}, partners.right, partners.rightName);
  arrow(svg, {{31, 14}, {31, 3}}, navy, 1);
  svg.text({31, 19}, "peptide bond", name);
  svg.text({74, 0}, "+", sign);
  for (const double side : {-52, 52}) bead(svg, Point{101, -2} + polar(10, 90 + side), 4.6, mist);
  bead(svg, {101, -2}, 7.5, Color::hex(0xF58A7B));
  svg.text({101, 19}, "water", name);
}

void panel(Svg& svg, const Partners& partners) {
  card(svg, svg.bounds(), white);
  svg.text({0, -87}, "The net reaction, for free amino acids", {.size = 13, .color = navy});
  svg.text({0, 89}, "On the ribosome, the bond to a tRNA breaks: no water forms",
           {.size = 9.5, .color = navy, .weight = Weight::Regular});
  svg.fill(Path::rectangle({-135, -75, 135, -34}, 8), mist);
  svg.placed({0, -61}, 1, [&] { equation(svg, partners); });
}

/// The middle of the pictures of names, from the middle of the screen, as the pair's other pictures are
/// placed.
constexpr Point namesCenter{0, -32};

void nameAt(Svg& svg, Point at, std::string_view words) {
  svg.text(at - namesCenter, words, {.size = 9, .color = navy});
}

void groupNames(Svg& svg) {
  bracket(svg, Point{-35, 6} - namesCenter, Point{-84, 6} - namesCenter, 3);
  nameAt(svg, {-60, 14}, "carboxyl group");
  bracket(svg, Point{67, 9} - namesCenter, Point{39, 9} - namesCenter, 3);
  nameAt(svg, {53, 17}, "amino group");
}

void productNames(Svg& svg) {
  nameAt(svg, {26, -73}, "water");
  arrow(svg, {Point{-9, 7} - namesCenter, Point{-9, -24} - namesCenter}, navy, 0.9);
  nameAt(svg, {-9, 14}, "peptide bond");
}

/// The lesson shows the pair enlarged, so each of its pictures needs the pixels for that.
void addToPair(Album& album, const std::string& name, Size size, std::function<void(Svg&)> draw) {
  album.add(name, size, std::move(draw), 1.7);
}

void addAtom(Album& album, const std::string& name, Size size, std::string_view symbol) {
  addToPair(album, name, size, [symbol](Svg& svg) {
    svg.text({}, symbol, {.size = letterSize, .color = colorOfElement(symbol.front())});
  });
}

void addBonds(Album& album, const std::string& name, Size size, const std::vector<Points>& bonds) {
  addToPair(album, name, size, [bonds](Svg& svg) {
    for (const Points& bond : bonds) svg.stroke(Path::polyline(bond), ink, bondWidth);
  });
}

/// Its rim sets it off from the exercise's amber circle, of which only this part takes a tap.
void addHighlight(Album& album, const std::string& name, Size size, const Box& box) {
  addToPair(album, name, size, [box](Svg& svg) {
    svg.draw(Path::rectangle(box, 4),
             {.fill = lighter(amber, 0.6), .stroke = darker(amber, 0.25), .width = 0.8});
  });
}

}  // namespace

void addPeptideBond(Album& album) {
  album.add("aminoacidBinding", {290, 204}, [](Svg& svg) { panel(svg, anyTwo); });
  // The card alone, which the exercise shows first as the close-up opens.
  album.add("aminoacidBindingBlank", {290, 204}, [](Svg& svg) { card(svg, svg.bounds(), white); });
  addToPair(album, "left", {68, 47}, [](Svg& svg) { leftAminoAcid(svg, anyTwo.left); });
  addToPair(album, "right", {86, 134}, [](Svg& svg) { rightAminoAcid(svg, anyTwo.right); });
  // The close-ups of the joins made step by step, of amino acids 2 to 4 to the chain, wear the colours of the
  // two amino acids that they join: the chain's newest, and the one that comes.
  std::set<AminoAcid> lefts;
  std::set<AminoAcid> rights;
  for (int number = 2; number <= 4; ++number) {
    const AminoAcid left = insulin::aminoAcidNumber(number - 1);
    const AminoAcid right = insulin::aminoAcidNumber(number);
    album.add("aminoacidBinding" + lowerCaseSymbolOf(left) + lowerCaseSymbolOf(right), {290, 204},
              [=](Svg& svg) { panel(svg, partnersOf(left, right)); });
    if (lefts.insert(left).second)
      addToPair(album, "left" + lowerCaseSymbolOf(left), {68, 47},
                [=](Svg& svg) { leftAminoAcid(svg, colorOf(left), left); });
    if (rights.insert(right).second)
      addToPair(album, "right" + lowerCaseSymbolOf(right), {86, 134},
                [=](Svg& svg) { rightAminoAcid(svg, colorOf(right), right); });
  }
  addAtom(album, "oxygen", {7, 8}, "O");
  addAtom(album, "hydrogen", {6, 8}, "H");
  addBonds(album, "bind1", {8, 3}, {{{-1.4, 0.9}, {3.2, 0.4}}});
  addBonds(album, "bindHN", {7, 7}, {{{-2.8, -1.3}, {0.3, -0.1}}});
  addBonds(album, "waterBind", {26, 6}, {{{-5.2, -2.3}, {-12.2, 2.2}}, {{5.2, -2.3}, {12.2, 2.2}}});
  addHighlight(album, "highlight1", {35, 24}, {-9, -10, 17, 10});
  addHighlight(album, "highlight2", {20, 23}, {-8.5, -11, 7, 6});
  addToPair(album, "groupNames", {190, 112}, groupNames);
  addToPair(album, "productNames", {90, 112}, productNames);
}

}  // namespace corvalis::art
