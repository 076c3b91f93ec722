// Where transcription starts: the TATA box, the factor that finds it, and the exercise's gene with its
// letters.
#include <algorithm>
#include <string>

#include "biology/CloseUp.h"
#include "biology/ModelGene.h"
#include "motifs/Body.h"
#include "motifs/Helix.h"
#include "motifs/Label.h"
#include "motifs/Molecule.h"
#include "motifs/Strand.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

/// The four pairs of the TATA box, enlarged: the upper strand's letters over the lower's.
void tataPairs(Svg& svg, Point center) {
  constexpr std::string_view upper = modelGene::tataUpper;
  constexpr double pitch = 19;
  constexpr double apart = 21.5;
  const BaseShape shape{.width = 13, .length = 15.5, .deepestJoint = 3.2};
  const double left = center.x - pitch * static_cast<double>(upper.size() - 1) / 2;
  strand(svg, {upper, {left, center.y - apart}, pointingDown, parentDna, pitch, shape, 4.5, 9});
  strand(svg, {partnersOf(upper), {left, center.y + apart}, pointingUp, parentDna, pitch, shape, 4.5, 9});
  for (std::size_t pair = 0; pair < upper.size(); ++pair) {
    for (const double aside : {-3, 3}) {
      const Point middle{left + pitch * static_cast<double>(pair) + aside, center.y};
      hydrogenBond(svg, middle - Point{0, 4}, middle + Point{0, 4}, 1.4);
    }
  }
}

/// The helix of the lesson's promoter, as the picture "promoterDNA" shows it about its centre, with the
/// TATA box on its pairs from `modelGene::tataFirstPair`.
Helix promoterHelix() {
  Helix dna = parentHelix();
  static const std::string sequence = [&dna] {
    std::string letters{closeUp::helixSequence};
    for (std::size_t i = 0; i < modelGene::tataUpper.size(); ++i) {
      // The sequence is the first strand's, which lies at the top only near the twist's crests.
      const double x =
          dna.firstPair + dna.rise * static_cast<double>(modelGene::tataFirstPair + static_cast<int>(i));
      const bool isFirstUpper = dna.strandAt(0, x).y < dna.strandAt(1, x).y;
      const Base upper = baseOf(modelGene::tataUpper[i]);
      letters.at(static_cast<std::size_t>(modelGene::tataFirstPair) + i) =
          letterOf(isFirstUpper ? upper : partnerOf(upper));
    }
    return letters;
  }();
  dna.sequence = sequence;
  return dna;
}

/// The picture's middle lies `tataBoxX` right of that of the helix. The strip lies over the helix's pairs of
/// the TATA box, under the factor, and shows them enlarged below it.
constexpr double tataBoxX = 160;

void tataBox(Svg& svg) {
  const double rise = parentHelix().rise;
  const double first = modelGene::tataFirstPair * rise - tataBoxX;
  const double last = first + rise * static_cast<double>(modelGene::tataUpper.size() - 1);
  const Box patch{first - 6.3, -33, last + 6.3, 32};
  // The card keeps to the right, clear of the polymerase that lands over the start of the gene at its left.
  svg.fill(Path::polygon({{patch.left, 26}, {patch.right, 26}, {68, 39}, {-42, 41}}), lighter(amber, 0.8));
  svg.draw(Path::rectangle(patch, 7), {.fill = lighter(amber, 0.62), .stroke = amber, .width = 1.4});
  svg.draw(Path::rectangle({-45, 38, 73.5, 89.5}, 8),
           {.fill = lighter(amber, 0.9), .stroke = amber, .width = 1.4});
  tataPairs(svg, {-3, 63.7});
  svg.text({55, 63.7}, "TATA\nbox", {.size = 11});
}

/// The TATA box named while the polymerase works beside it, in the frame of the picture above: a line from
/// under the middle of its pairs down to its name, which keeps to the right of the polymerase, whose body
/// covers the box's first pair.
void tataName(Svg& svg) {
  const double rise = parentHelix().rise;
  const double first = modelGene::tataFirstPair * rise - tataBoxX;
  const double middle = first + rise * static_cast<double>(modelGene::tataUpper.size() - 1) / 2;
  svg.line({middle, 30}, {middle, 41}, amber, 1.6);
  svg.text({middle - 5, 48}, "TATA box", {.size = 11, .align = Align::Left});
}

/// Lies below the helix: the promoter at the right, and the gene running on from it to the left.
void promoterName(Svg& svg) {
  constexpr Lettering name{.size = 11.5, .color = navy};
  bracket(svg, {186, -5}, {-21, -5});
  svg.text({82, 3}, "promoter", name);
  arrow(svg, {{-28, -5}, {-138, -5}}, navy, 1.1);
  svg.text({-80, 3}, "model of the gene", name);
}

/// A saddle that sits astride the helix, with two helper subunits, about its middle.
void factorShape(Svg& svg) {
  const Color helper = Color::hex(0x6CC3BE);
  protein(svg, {{-62, 2}, {-58, -13}, {-44, -21}, {-28, -14}, {-30, 6}, {-50, 14}}, helper);
  protein(svg, {{62, 0}, {56, -16}, {40, -23}, {26, -14}, {32, 6}, {52, 13}}, helper);
  protein(svg,
          {{0, -25},
           {22, -22},
           {41, -12},
           {52, 4},
           {53, 19},
           {44, 25},
           {33, 19},
           {20, 12},
           {0, 10},
           {-20, 12},
           {-33, 19},
           {-44, 25},
           {-53, 19},
           {-52, 4},
           {-41, -12},
           {-22, -22}},
          Color::hex(0x9FDDD3));
}

void transcriptionFactor(Svg& svg) {
  factorShape(svg);
  // Low, so that the polymerase that waits above it in the exercise leaves the name clear.
  svg.text({0, 2}, "transcription factor", {.size = 9.5});
}

/// The lesson's factor, narrow enough to sit on the TATA box beside the polymerase that holds the gene's
/// start open: its name stands above it, where the saddle has no room for it.
void narrowTranscriptionFactor(Svg& svg) {
  const Box room = svg.bounds();
  constexpr double scale = 0.6;
  svg.placed({0, room.bottom - 26 * scale}, scale, [&] { factorShape(svg); });
  svg.text({0, room.top + 15}, "transcription\nfactor", {.size = 10.5});
}

// The exercise's gene is the parent helix, placed so that the bubble closes into it, in two pictures that
// overlap. Its pairs are spaced as the open DNA's bases are, so that the pairs in the polymerase's window are
// those of the helix and the letters under it where the polymerase stands.
constexpr double geneRise = modelGene::pitch;
constexpr double firstPairX =
    61 - 9 * geneRise;  ///< From the screen's centre, as are the next three: centres of pictures.
constexpr double geneX = 16;
constexpr double leftGeneX = -488;
constexpr double lettersX = 0;
constexpr double furtherLettersX = -409.5;
constexpr double narrowestHalf = 240;  ///< Of the narrowest screen's width, at 4:3.
constexpr int tataPair = 11;           ///< Counted to the right from the first.
constexpr int tataLength = 7;          ///< TATATAT, which reads the same from either end.
constexpr int rnaStartPair = 9;        ///< Under the RNA's first nucleotide.
constexpr int lastPair = 22;           ///< The open DNA covers the letters up to here.
/// The terminator runs from here to the left, as far as `terminatorPair`: it begins with the pair after the
/// gene's last, which the polymerase that has read the whole gene holds open next in its window.
constexpr int terminatorEndPair = rnaStartPair - modelGene::geneLength;
constexpr int terminatorPair = -23;

/// The gene has the template that the polymerase reads, in the lesson and the panel alike.
Base codingAt(int pair) {
  if (pair <= rnaStartPair) return partnerOf(modelGene::templateAt(rnaStartPair - pair));
  return baseOf(modelGene::promoterCoding.at(static_cast<std::size_t>(pair - rnaStartPair - 1)));
}

/// The pairs that either picture of the helix shows, each with its own letters.
constexpr int firstDrawnPair = -50;
constexpr int lastDrawnPair = 26;

/// The helix's first strand, the template, from `firstDrawnPair` on.
const std::string& geneTemplate() {
  static const std::string letters = [] {
    std::string made;
    for (int pair = firstDrawnPair; pair <= lastDrawnPair; ++pair)
      made += letterOf(partnerOf(codingAt(pair)));
    return made;
  }();
  return letters;
}

/// The picture whose middle lies `pictureX` from the screen's centre.
void gene(Svg& svg, double pictureX) {
  const Box room = svg.bounds();
  Helix dna = parentHelix();
  dna.from = pictureX + room.left - firstPairX - geneRise;
  dna.to = pictureX + room.right - firstPairX + geneRise;
  dna.rise = geneRise;
  dna.firstPair = firstDrawnPair * geneRise;
  dna.radius = 26.1;  // As near to the parent helix's as the picture's height allows.
  dna.sequence = geneTemplate();
  // Its left end fades where the other picture lies under it.
  svg.masked(svg.linear({room.left, 0}, {room.left + 24, 0}, {{0, white.faded(0)}, {1, white}}), [&] {
    svg.placed({firstPairX - pictureX, 0}, 1, [&] { helix(svg, dna); });
  });
}

/// The coding strand's letters, each under its base pair, in the band `row`. Dots stand for those that do not
/// fit.
void geneLetters(Svg& svg, double pictureX, Box row) {
  const double rise = geneRise;
  const double middle = row.center().y;
  for (int pair = terminatorPair - 10; pair <= lastPair; ++pair) {
    if (pair >= terminatorPair && pair <= terminatorEndPair) continue;
    const Point at{firstPairX + pair * rise - pictureX, middle};
    const double margin = row.right - std::abs(at.x);
    if (margin < rise / 2) continue;
    if (margin < rise * 1.5 || pair == lastPair) {
      for (const double aside : {-4, 0, 4}) svg.fill(Path::circle(at + Point{aside, 0}, 1), navy);
      continue;
    }
    const Base letter = codingAt(pair);
    const bool isTata = pair >= tataPair && pair < tataPair + tataLength;
    svg.fill(
        Path::rectangle(Box::around(at, {isTata ? rise + 0.4 : rise - 1.6, row.height()}), isTata ? 0 : 2.5),
        isTata ? amber : lighter(colorOf(letter), 0.55));
    svg.text(at, std::string(1, letterOf(letter)), {.size = 11});
    // Noted as the coding strand's base that it names, pointing up at the template, so that what the row
    // spells can be read beside the bases that the open DNA draws.
    svg.noteBase(letterOf(letter), at + Point{0, 2}, at, rise - 1.6);
  }
}

/// How far below the letters' middle their names lie: the line that spans what is named, and its words.
constexpr double namesLine = 9;
constexpr double namesWords = namesLine + 8.5;
constexpr Lettering namesLettering{.size = 9.5, .color = navy};

/// Where the gene's name is centred, on the pairs, and how high it is drawn about its middle.
constexpr int geneNamePair = rnaStartPair - 7;
constexpr double geneNameMiddle = namesLine + 4;
constexpr double geneNameHeight = 20;
constexpr double geneNameWideHeight = 22;
constexpr double geneNameWideArrowBelowTop = 4;

/// Above, the letters; below them the name of the promoter at the right, which holds the TATA box in amber.
/// The gene's name is a picture of its own, "geneName", which lies under the rest of the letters until the
/// polymerase comes to read them.
void lettersAndNames(Svg& svg) {
  const Box room = svg.bounds();
  geneLetters(svg, lettersX, {room.left, room.top, room.right, room.top + 12});
  const double rise = geneRise;
  const auto pairX = [rise](double pair) { return firstPairX + pair * rise - lettersX; };
  const double letters = room.top + 6;
  const double line = letters + namesLine;
  // It ends on the narrowest screen, as the letters do.
  bracket(svg, {std::min(room.right, narrowestHalf) - 4, line}, {pairX(rnaStartPair + 0.5), line}, 3);
  // Under the middle of the amber letters, where the view that has drawn back shows it whole, right of the
  // polymerase, on the narrowest screen too.
  svg.text({pairX(tataPair + (tataLength - 1) / 2.0), letters + namesWords}, "promoter with TATA box",
           namesLettering);
}

/// The gene's name, with the arrow along the letters that it runs to the left from where its RNA starts: in
/// a picture centred on the middle of the name. Where the view draws back to `scale`, the name's letters are
/// drawn larger by as much, so that they read as well as before, and the arrow stays where it was, in a
/// taller picture whose top lies where the smaller one's does: a little nearer to the arrow, so that the
/// larger letters end as little lower as can be.
void geneName(Svg& svg, double scale) {
  const auto pairX = [](double pair) { return (pair - geneNamePair) * geneRise; };
  constexpr double arrowBelowTop = namesLine + 1 - geneNameMiddle + geneNameHeight / 2;
  const double line = svg.bounds().top + (scale < 1 ? geneNameWideArrowBelowTop : arrowBelowTop);
  arrow(svg, {{pairX(rnaStartPair), line}, {pairX(rnaStartPair - 14), line}}, navy, 1.1);
  Lettering words = namesLettering;
  words.size /= scale;
  // As far below the arrow as ever, for its larger letters.
  const double gap = namesWords - (namesLine + 1) - namesLettering.size / 2;
  svg.text({0, line + gap + words.size / 2}, "model stretch of the gene", words);
}

/// The letters beyond the gene. The terminator's name stays in view when the polymerase has stopped on it.
void furtherLetters(Svg& svg) {
  const double rise = geneRise;
  const Box room = svg.bounds();
  const Box terminator{firstPairX + (terminatorPair - 0.5) * rise - furtherLettersX, room.top, room.right,
                       room.bottom};
  svg.clipped(Path::rectangle({room.left, room.top, terminator.left, room.bottom}),
              [&] { geneLetters(svg, furtherLettersX, room); });
  svg.fill(Path::rectangle(terminator, 2.5), amber);
  // Beside the polymerase that stands on its near end, clear of the screen's left edge.
  const double nameX = firstPairX + (terminatorPair + 6.5) * rise - furtherLettersX;
  svg.text({nameX, -0.3}, "terminator", {.size = 12});
}

/// The name of the row of letters, beside the way to its 3' end at the screen's left edge.
void codingRowLeft(Svg& svg) {
  const Box room = svg.bounds();
  svg.placed({room.left + 17, 0}, 1, [&] { wayToEnd(svg, "3'", -1); });
  svg.text({room.left + 38, 0.5}, "coding strand", {.size = 9.5, .color = navy, .align = Align::Left});
}

}  // namespace

void addPromoter(Album& album) {
  album.add("tataBox", {150, 181}, tataBox);
  album.add("tataName", {150, 181}, tataName);
  // The ends of the DNA's strands, which run on into the helix on either side of the bubble.
  album.add("bubbleTo5Left", {34, 12}, [](Svg& svg) { towardEnd(svg, "5'", -1); });
  album.add("bubbleTo3Right", {34, 12}, [](Svg& svg) { towardEnd(svg, "3'", 1); });
  album.add("bubbleTo3Left", {34, 12}, [](Svg& svg) { towardEnd(svg, "3'", -1); });
  album.add("bubbleTo5Right", {34, 12}, [](Svg& svg) { towardEnd(svg, "5'", 1); });
  // The way to the 5' end of the exercise's row of letters, at the screen's right edge.
  album.add("wayTo5Right", {34, 12}, [](Svg& svg) { wayToEnd(svg, "5'", 1); });
  album.add("promoterDNA", {570, 65}, [](Svg& svg) { helix(svg, promoterHelix()); });
  album.add("promoterName", {380, 20}, promoterName);
  album.add("transcriptionFactor", {128, 54}, transcriptionFactor);
  album.add("transcriptionFactorNarrow", {80, 66}, narrowTranscriptionFactor);
  album.add("DNATranscriptionInteract", {570, 58}, [](Svg& svg) { gene(svg, geneX); });
  album.add("DNATranscriptionInteractLeft", {570, 58}, [](Svg& svg) { gene(svg, leftGeneX); });
  album.add("AGCT", {570, 34}, lettersAndNames);
  album.add("geneName", {250, geneNameHeight}, [](Svg& svg) { geneName(svg, 1); });
  album.add("geneNameWide", {250, geneNameWideHeight}, [](Svg& svg) { geneName(svg, 0.7); });
  album.add("codingRowLeft", {104, 13}, codingRowLeft);
  album.add("additionalCGAT", {340, 11}, furtherLetters);
}

}  // namespace corvalis::art
