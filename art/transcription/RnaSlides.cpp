// Three slides on how RNA compares with DNA: its sugar, its uracil, and its sequence.
#include <string>

#include "motifs/Label.h"
#include "motifs/Nucleotide.h"
#include "motifs/Strand.h"
#include "motifs/TranscriptionBubble.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

constexpr Lettering note{.size = 10, .color = navy, .weight = Weight::Regular};

/// The two wide slides are drawn about the middle of the screen; their card stands a little right of it,
/// clear of the menu button, and fills their picture.
constexpr Box wideCard{-184, -102, 196, 102};

void addWideSlide(Album& album, std::string name, void (*draw)(Svg&)) {
  album.add(std::move(name), wideCard.size(), [=](Svg& svg) {
    svg.placed(wideCard.center() * -1, 1, [&] {
      card(svg, wideCard);
      draw(svg);
    });
  });
}

Lettering headingOf(NucleicAcid kind) {
  return {.size = 13, .color = kind == NucleicAcid::RNA ? rna : parentDna};
}

/// A cytosine nucleotide, its base named and its carbons 2', 3' and 5' numbered, placed by the H or OH on
/// its carbon 2', which the lesson frames.
void nucleotide(Svg& svg, NucleicAcid kind, Point framed) {
  constexpr double bond = 20;
  constexpr double baseBond = 17;
  const bool isRna = kind == NucleicAcid::RNA;
  const Point sugar = framed - polar(1.15 * bond, 54) - Point{isRna ? 4.0 : 0.0, bond};
  Molecule molecule(11);
  addSugar(molecule, kind, Transform::placing(sugar, 0, bond, bond));
  const Point phosphate = molecule["C5'"] - Point{2 * bond, 0};
  addPhosphate(molecule, Transform::placing(phosphate, 0, bond, bond));
  addBase(molecule, Base::C, Transform::placing(molecule["C1'"] - Point{0, 39}, -30, baseBond, baseBond),
          Attachment::Sugar);
  molecule.bond("O5'", "C5'").bond("C1'", "N1");
  molecule.atom("X2'", molecule["C2'"] + Point{0, bond}, isRna ? "OH" : "H");
  svg.fill(Path::circle(phosphate, 30), lighter(phosphateColor, 0.6));
  molecule.draw(svg);
  // The carbons that name a strand's ends are numbered too: the phosphate hangs from 5', the next
  // nucleotide would join at the OH on 3'.
  const Lettering carbon{.size = 10, .color = tealLettering};
  svg.text(molecule["C2'"] + Point{11, 1}, "2'", carbon);
  svg.text(molecule["C3'"] + Point{-11, 1}, "3'", carbon);
  svg.text(molecule["C5'"] + Point{-14, 14}, "5'", carbon);
  svg.text(phosphate + Point{0, 41}, "phosphate", note);
  svg.text(molecule["C5"] - Point{22, 0}, std::string("base: ") + letterOf(Base::C), note);
  svg.text(sugar + Point{0, 3}, "sugar", note);
  const double middle = framed.x - 40;
  svg.text({middle, 72}, isRna ? "RNA: ribose" : "DNA: deoxyribose", headingOf(kind));
  svg.text({middle, 87}, isRna ? "OH on carbon 2'" : "only H on carbon 2'", note);
}

void sugars(Svg& svg) {
  svg.line({6, -88}, {6, 88}, haze, 0.8);
  nucleotide(svg, NucleicAcid::DNA, {-66, 43.5});
  nucleotide(svg, NucleicAcid::RNA, {146, 43.5});
}

/// Thymine or uracil: its name, its formula, and its shape fitted to adenine's.
void partnerOfAdenine(Svg& svg, NucleicAcid kind, double x) {
  const bool isRna = kind == NucleicAcid::RNA;
  const Base which = partnerOf(Base::A, kind);
  Molecule molecule(11);
  addBase(molecule, which, Transform::placing({x - 2, 2}, -30, 21, 21));
  if (!isRna) {
    const Point methyl = molecule["C7"] - Point{6, 0};
    svg.draw(Path::ellipse(methyl, 15, 11), {.fill = white, .stroke = navy, .width = 0.9});
    svg.line(methyl - Point{0, 11}, methyl - Point{0, 20}, navy, 0.9);
    svg.text(methyl - Point{0, 33}, "methyl\ngroup", note);
  }
  molecule.draw(svg);
  svg.text({x, -75}, isRna ? "RNA: uracil" : "DNA: thymine", headingOf(kind));
  const BaseShape shape{15, 26, 11};
  base(svg, which, {x - shape.length, 64}, 0, shape);
  base(svg, Base::A, {x + shape.length, 64}, 180, shape);
  svg.text({x, 81}, "pairs with adenine", note);
}

void thymineAndUracil(Svg& svg) {
  partnerOfAdenine(svg, NucleicAcid::DNA, -80);
  svg.line({6, -88}, {6, 88}, haze, 0.8);
  partnerOfAdenine(svg, NucleicAcid::RNA, 80);
  svg.text({163, 0}, "the same\nring, with\nno methyl\ngroup", note);
}

/// The RNA between its template and the coding strand, whose letters it repeats: the bubble's window as the
/// RNA's first nucleotides pair in it, base for base.
void threeStrands(Svg& svg) {
  constexpr double pitch = 24;
  constexpr double left = -46;
  constexpr int length = modelGene::closeUpLength;
  std::string read;
  std::string message;
  int firstPaired = -1;
  for (int column = 0; column < modelGene::basesInWindow; ++column) {
    const int index = modelGene::indexInWindow(column, length);
    read += letterOf(modelGene::templateAt(index));
    if (index < 0 || index >= length) continue;
    if (firstPaired < 0) firstPaired = column;
    message += letterOf(modelGene::transcriptAt(index));
  }
  const double right = left + pitch * (modelGene::basesInWindow - 1);
  const double rnaLeft = left + pitch * firstPaired;
  const double rnaRight = rnaLeft + pitch * static_cast<double>(message.size() - 1);
  card(svg, svg.bounds());
  for (std::size_t i = 0; i < message.size(); ++i) {
    const double x = rnaLeft + pitch * static_cast<double>(i);
    if (message[i] == 'U') svg.fill(Path::rectangle({x - 11.5, -50, x + 11.5, 44}, 6), lighter(amber, 0.45));
  }
  const auto row = [&](std::string_view name, std::string_view letters, double from, double to, double y,
                       double pointing, Color color) {
    const bool isTemplate = pointing == pointingDown;
    strand(svg, {letters, {from, y}, pointing, color, pitch, {14.5, 26, 11}, 6.5, 10});
    svg.text({from - 21, y}, isTemplate ? "5'" : "3'", {.size = 11, .color = color});
    svg.text({to + 22, y}, isTemplate ? "3'" : "5'", {.size = 11, .color = color});
    svg.text({-122, y + (isTemplate ? 8 : -8)}, name, {.size = 12, .color = color});
  };
  row("template\nstrand", read, left, right, -70, pointingDown, parentDna);
  row("RNA", message, rnaLeft, rnaRight, -18, pointingUp, rna);
  row("coding\nstrand", partnersOf(read), left, right, 36, pointingUp, parentDna);
  svg.text({0, 74}, "The RNA has the letters of the coding strand,\nwith U in place of T.",
           {.size = 11.5, .color = navy});
}

}  // namespace

void addRnaSlides(Album& album) {
  addWideSlide(album, "slide1", sugars);
  addWideSlide(album, "slide2", thymineAndUracil);
  album.add("slide3", {331, 208}, threeStrands);
}

}  // namespace corvalis::art
