// What protects the two ends of an mRNA: the 5' cap and the poly-A tail, as pieces and close up.
#include "biology/ModelMrna.h"
#include "motifs/Body.h"
#include "motifs/Cap.h"
#include "motifs/Label.h"
#include "motifs/Nucleotide.h"
#include "motifs/WindingStrand.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

constexpr Lettering title{.size = 14, .color = navy};
constexpr Lettering note{.size = 10, .color = navy};
constexpr double bond = 17;

/// A guanosine with a methyl group on nitrogen 7, about the centre of its ribose.
void addMethylguanosine(Molecule& molecule, Point sugar) {
  addSugar(molecule, NucleicAcid::RNA, Transform::placing(sugar, 0, bond, bond));
  const Point rings = molecule["C1'"] + Point{1.48, -2.75} * bond;
  addBase(molecule, Base::G, Transform::placing(rings, -48, bond, bond), Attachment::Sugar);
  molecule.bond("C1'", "N9").atom("N7", molecule["N7"], "N^+");
  molecule.branch("N7", "methyl", polar(bond * 1.1, -126), "H_3C");
}

/// Three phosphates in a row to the left of carbon 5'. The last oxygen is "end".
void addTriphosphate(Molecule& molecule) {
  std::string last = "C5'";
  for (const std::string phosphorus : {"Pa", "Pb", "Pc"}) {
    molecule.branch(last, phosphorus + "O", {-bond, 0}, "O")
        .branch(phosphorus + "O", phosphorus, {-bond, 0}, "P");
    molecule.branch(phosphorus, phosphorus + "=O", {0, -bond}, "O", Bond::Double);
    molecule.branch(phosphorus, phosphorus + "-O", {0, bond}, "O^-");
    last = phosphorus;
  }
  molecule.branch(last, "end", {-bond, 0}, "O");
}

/// Lets a strand fade out before the card's edge, lest it seem to run on into the strand behind the card.
void fadingOut(Svg& svg, double from, double to, const Svg::Drawing& drawing) {
  svg.masked(svg.linear({from, 0}, {to, 0}, {{0, white}, {1, white.faded(0)}}), drawing);
}

void capCloseUp(Svg& svg) {
  card(svg, svg.bounds());
  svg.text({-78, -78}, "The 5' cap", title);
  Molecule cap(9.5);
  addMethylguanosine(cap, {50, 28});
  addTriphosphate(cap);
  const Point end = cap["end"];
  svg.fill(Path::rectangle({21, -78, 152, 71}, 10), lighter(colorOf(Base::G), 0.78));
  svg.fill(Path::rectangle({end.x - 7, end.y - 27, 20, end.y + 27}, 10), lighter(phosphateColor, 0.6));
  svg.draw(Path::ellipse(cap["methyl"] - Point{5, 0}, 13, 9), {.fill = lighter(amber, 0.45)});
  svg.line(end - Point{6, 0}, end - Point{16, 0}, ink, 1.2);
  fadingOut(svg, -136, -153, [&] {
    strand(svg, {" CAU", end - Point{74, 0}, pointingDown, rna, 17, {12, 24, 10}, 6.5, 7});
  });
  cap.draw(svg);
  svg.text({-124, end.y - 14}, "pre-mRNA", {.size = 10, .color = rna});
  svg.text({-128, end.y + 38}, "5' end", {.size = 10, .color = rna});
  svg.text({-38, end.y + 38}, "three phosphates", note);
  svg.text({86, 84}, "methylated guanosine", note);
  svg.text(cap["methyl"] + Point{2, -17}, "methyl", note);
}

/// Bases up, as the lesson's pre-mRNA has them beside it.
void tailCloseUp(Svg& svg) {
  card(svg, svg.bounds());
  svg.text({0, -52}, "The poly-A tail", title);
  constexpr double y = 10;
  constexpr double pitch = 15;
  svg.fill(Path::rectangle({-88, y - 31, 50, y + 9}, 7), lighter(amber, 0.62));
  fadingOut(svg, 80, 98, [&] {
    strand(svg, {"AAAAA AAAGACC", {-78, y}, pointingUp, rna, pitch, {11.5, 23, 10}, 6.5, 4});
  });
  for (const double aside : {-4, 0, 4}) svg.fill(Path::circle({-78 + 5 * pitch + aside, y - 13}, 1.1), navy);
  svg.text({-95, y}, "3'", {.size = 11, .color = rna});
  svg.text({76, y - 33}, "pre-mRNA", {.size = 10, .color = rna});
  bracket(svg, {50, y + 16}, {-88, y + 16});
  svg.text({-19, y + 35}, "about 200\nadenine nucleotides", {.size = 11, .color = navy});
}

/// Its left end meets the backbone.
void capPiece(Svg& svg) {
  constexpr double across = 10.9;
  rnaCap(svg, {-11.5 + across, 0}, across);
}

/// The tail as a piece: its adenines on a backbone through the middle of the picture, pointing `side`, with
/// its name on the other side if it has one.
void tailPiece(Svg& svg, double side, std::string_view name, bool isLargeLettered = false) {
  const double half = svg.bounds().width() / 2;
  const double reach = half * 13.5 / 33;
  // Fewer adenines than the tail's usual eight leave each room for letters as large as the strand's.
  const std::string_view sequence = isLargeLettered ? insulin::polyATail.substr(0, 5) : insulin::polyATail;
  const BaseShape shape = isLargeLettered ? BaseShape{reach * 0.78, reach, reach * 0.66}
                                          : BaseShape{reach * 0.53, reach, reach * 0.5};
  polyATail(svg, {.course = {{1 - half, 0}, {half - 1, 0}},
                  .sequence = sequence,
                  .side = side,
                  .shape = shape,
                  .thickness = reach * 0.26});
  if (name.empty()) return;
  const double nameY = side == pointingDown ? -7.5 : 7.5;
  svg.text({0, nameY}, name, {.size = 8, .color = rna});
}

/// The tail at the end of the splicing row, drawn at the size that it grows to once the introns are out;
/// until then the row has room only for it smaller. Its bases stand side by side, so that their letters are
/// as large as they can be.
void tailInRow(Svg& svg) {
  constexpr double grown = 1.4;
  const double half = svg.bounds().width() / 2;
  polyATail(svg, {.course = {{1 - half, 0}, {half - 1, 0}},
                  .sequence = insulin::polyATail,
                  .side = pointingDown,
                  .shape = {.width = 5 * grown, .length = 12 * grown, .letterSize = 5.8 * grown},
                  .thickness = 3.6 * grown});
}

}  // namespace

void addCapAndTail(Album& album) {
  album.add("mRNAWindow", {318, 206}, capCloseUp);
  album.add("polyAtail", {211, 137}, tailCloseUp);
  album.add("cap", {24, 18}, capPiece);
  album.add("tail", {66, 30}, [](Svg& svg) { tailPiece(svg, pointingDown, "poly-A tail"); });
  album.add("tailBasesUp", {66, 30}, [](Svg& svg) { tailPiece(svg, pointingUp, "poly-A tail", true); });
  album.add("tailInRow", {43 * 1.4, 34 * 1.4}, tailInRow);
}

}  // namespace corvalis::art
