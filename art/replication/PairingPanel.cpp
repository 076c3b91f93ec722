// The panel in which a new strand is built on a template, nucleotide by nucleotide, from its 5' end on the
// right. The frame and the template are drawn in the panel's coordinates. A new DNA strand starts from an RNA
// primer, which lies on the right and runs on under the tray.
#include <algorithm>
#include <utility>

#include "biology/CloseUp.h"
#include "motifs/Label.h"
#include "motifs/Molecule.h"
#include "motifs/SchematicNucleotide.h"
#include "motifs/Strand.h"
#include "replication/Chapters.h"

namespace corvalis::art {
namespace {

constexpr Size pieceSize{41, 73};
constexpr Point frameCenter{15, -5};
/// A new RNA strand's frame reaches lower, over the coding strand held aside below the RNA.
constexpr Point rnaFrameCenter{15, 3.5};
constexpr Point codingAsideCenter{15, 106};
constexpr Point templateCenter{-46, -21};
constexpr Point linkOnPiece{19.8, 22};
constexpr double pitch = 45.2;
constexpr Size lyingBaseSize{34, 18};
constexpr double gap = 23;  ///< Between paired bases, for the marks of their hydrogen bonds.
/// Where the tray of free nucleotides begins, when the primer leaves it less room.
constexpr double trayLeft = 119;
constexpr double primedTrayLeft = 136;
constexpr double trayRight = 221;
constexpr double trayTop = -106;
constexpr double trayBottom = 97;

/// A backbone that goes on from `from` toward `toward`, fading out, where a strand runs on past the panel.
void runningOn(Svg& svg, Point from, Point toward) {
  const Point to = from + (toward - from) * 1.4;
  svg.line(from, to, svg.linear(from, to, {{0, parentDna}, {1, parentDna.faded(0)}}), schematicBondWidth);
}

/// The nucleotide that would come next along `strand` after `last`, which has `before` ahead of it.
SchematicNucleotide beyond(const SchematicNucleotide& last, const SchematicNucleotide& before) {
  SchematicNucleotide next = last;
  next.at = last.at + (last.at - before.at);
  return next;
}

std::vector<SchematicNucleotide> templateStrand() {
  std::vector<SchematicNucleotide> strand;
  for (std::size_t i = 0; i < closeUp::slots.size(); ++i) {
    const Base incoming = partnerOf(baseOf(closeUp::templateStrand[i]));
    strand.push_back(SchematicNucleotide{incoming, closeUp::slots.at(i)}.partner(gap));
  }
  return strand;
}

/// The primer and the template under it, as in the fork; all but its first nucleotide lie under the tray.
void primer(Svg& svg) {
  const SchematicNucleotide last = templateStrand().back();
  std::vector<SchematicNucleotide> parent{last};
  std::vector<SchematicNucleotide> primer;
  for (std::size_t i = 0; i < closeUp::primerTemplate.size(); ++i) {
    const SchematicNucleotide nucleotide{
        .base = partnerOf(baseOf(closeUp::primerTemplate[i]), NucleicAcid::RNA),
        .at = closeUp::slots.back() + Point{pitch * static_cast<double>(i + 1), 0},
        .backbone = rna};
    primer.push_back(nucleotide);
    parent.push_back(nucleotide.partner(gap));
    pairingBonds(svg, nucleotide, gap);
  }
  schematicStrand(svg, parent);
  // The template runs on beyond the primer, under the tray or off the panel.
  const SchematicNucleotide& end = parent.back();
  runningOn(svg, end.threePrimeOxygen(), beyond(end, parent[parent.size() - 2]).phosphate());
  // A strand is drawn from its 5' end: the primer's lies on the right.
  std::reverse(primer.begin(), primer.end());
  schematicStrand(svg, primer);
  svg.text(primer.front().phosphate() + Point{17, 2}, "5'", {.size = 11, .color = navy});
  svg.text({113, 80}, "RNA\nprimer", {.size = 9.5, .color = rna});
}

void frame(Svg& svg, bool isPrimed) {
  card(svg, svg.bounds());
  svg.placed((isPrimed ? frameCenter : rnaFrameCenter) * -1, 1, [&] {
    const Style blank{.fill = white, .stroke = lighter(haze, 0.6), .width = 0.5};
    // Each slot is long enough for a nucleotide with all three of its phosphates.
    for (const Point& slot : closeUp::slots)
      svg.draw(Path::rectangle({slot.x - 21.5, -11, slot.x + 21.5, 97}, 7), blank);
    // The template runs on past the panel on both sides: its backbone goes on out of it, and its ends are
    // only pointed to. The 3' end of a new DNA strand, which a primer begins, is its own: its mark moves with
    // it as the strand grows. The ends of an RNA's row are a picture of their own, which goes with the strand
    // that they mark.
    const std::vector<SchematicNucleotide> parent = templateStrand();
    runningOn(svg, parent.front().phosphate(), beyond(parent.front(), parent[1]).threePrimeOxygen());
    svg.placed({-162, -99}, 1, [&] { wayToEnd(svg, "5'", -1); });
    if (!isPrimed) {
      const SchematicNucleotide& last = parent.back();
      runningOn(svg, last.threePrimeOxygen(), beyond(last, parent[parent.size() - 2]).phosphate());
      svg.placed({102, -60}, 1, [&] { wayToEnd(svg, "3'", 1); });
    }
    svg.text({-171, -62}, "template\nstrand", {.color = navy, .rotation = -90});
    // The last sugar lies beyond the edge of the template's own picture.
    schematicNucleotide(svg, templateStrand().back());
  });
}

/// The ends of the row under the template, the coding strand's and then the RNA's, as the frame lies.
void lowerEnds(Svg& svg) {
  svg.placed(closeUp::lowerEndsCenter * -1, 1, [&] {
    const Lettering end{.size = 11, .color = navy};
    svg.text({-186, 37}, "3'", end);
    svg.text({97, 57}, "5'", end);
  });
}

/// The free OH of the RNA's 3' end, where the next nucleotide would join: drawn over the oxygen's dot, on the
/// white of its slot, at the end of its bond.
void rnaThreePrimeOh(Svg& svg) {
  const Point oxygen = SchematicNucleotide{.at = closeUp::slots.front()}.threePrimeOxygen();
  svg.placed(closeUp::rnaThreePrimeOhCenter * -1, 1, [&] {
    svg.fill(Path::circle(oxygen, 2.9), white);
    svg.text(oxygen + Point{-5.5, 2.8}, "OH", {.size = 8.5, .color = parentDna});
  });
}

/// The coding strand, which the RNA has displaced from the template, held aside below the RNA's slots: the
/// same bases, drawn small, each under the slot where it paired.
void codingStrandAside(Svg& svg) {
  svg.placed(codingAsideCenter * -1, 1, [&] {
    std::string letters;
    for (int pair = 0; pair < closeUp::pairCount; ++pair) letters += letterOf(closeUp::partnerAt(pair));
    const double backbone = 112;
    strand(svg, {.sequence = letters,
                 .first = {closeUp::slots.front().x, backbone},
                 .pointing = pointingUp,
                 .pitch = (closeUp::slots.back().x - closeUp::slots.front().x) / (closeUp::pairCount - 1),
                 .shape = {.width = 11, .length = 12, .letterSize = 8},
                 .thickness = 4});
    // It runs on past the panel both ways, as the template does: its ends are only pointed to.
    svg.placed({-179, backbone - 2}, 1, [&] { wayToEnd(svg, "3'", -1); });
    svg.placed({closeUp::slots.back().x + 38, backbone - 2}, 1, [&] { wayToEnd(svg, "5'", 1); });
    // On the strand's own line, beyond the way to its 5' end, rather than under the middle of the card above.
    svg.text({closeUp::slots.back().x + 58, backbone - 1}, "coding strand",
             {.size = 9.5, .color = navy, .align = Align::Left});
  });
}

/// Laid over the frame where the free nucleotides wait, until the last has left it. It hides the primer's and
/// the template's run off the panel.
void tray(Svg& svg) {
  const Box bounds = svg.bounds();
  svg.fill(Path::rectangle(bounds, 9), white);
  svg.text({0, bounds.top + 6}, "free nucleotides", {.size = 9.5, .color = navy});
}

/// Above the frame, where the free nucleotides wait on their sides in a row, named at its left end. The
/// primer and the template over it show whole.
void trayAbove(Svg& svg) {
  const Box bounds = svg.bounds();
  card(svg, bounds);
  svg.text({bounds.left + closeUp::trayName / 2 + 2, 0}, "free\nnucleotides", {.size = 9.5, .color = navy});
}

void pyrophosphate(Svg& svg, Color bond) {
  svg.line({0, -7}, {0, 9}, bond, schematicBondWidth);
  for (const double y : {-6.8, 9.3}) phosphateBall(svg, {0, y}, 6.5);
}

/// The same, fallen over to the right, its letters upright.
void lyingPyrophosphate(Svg& svg, Color bond) {
  svg.line({7, 0}, {-9, 0}, bond, schematicBondWidth);
  for (const double x : {6.8, -9.3}) phosphateBall(svg, {x, 0}, 6.5);
}

/// Where a link runs, in its own picture's units: from the phosphate of its piece to the 3' oxygen of the
/// piece on its right.
std::pair<Point, Point> linkCourse() {
  const SchematicNucleotide piece{.at = linkOnPiece * -1};
  return {piece.phosphate(), piece.threePrimeOxygen() + Point{pitch, 0}};
}

/// The bond from a piece's phosphate to the 3' oxygen of the piece on its right.
void link(Svg& svg, Color bond) {
  const auto [phosphate, oxygen] = linkCourse();
  svg.line(phosphate, oxygen, bond, schematicBondWidth);
}

/// A glow to lay under a link, centred as the link is, from the rim of the phosphate to the oxygen.
void litLink(Svg& svg) {
  const auto [phosphate, oxygen] = linkCourse();
  svg.line(between(phosphate, oxygen, 0.3), oxygen, amber, 7);
}

/// Rings a pyrophosphate that has come off its nucleotide and lies on its side.
void pyrophosphateRing(Svg& svg) {
  const Box bounds = svg.bounds();
  svg.draw(Path::rectangle({bounds.left + 1.5, bounds.top + 1.5, bounds.right - 1.5, bounds.bottom - 1.5}, 8),
           {.fill = amber.faded(0.15), .stroke = amber, .width = 2});
}

/// The name of one link, below it, with its leader's dot on the link at the top of the picture.
void phosphodiesterName(Svg& svg) {
  const Box bounds = svg.bounds();
  const double pill = bounds.bottom - 9;
  leader(svg, {0, pill}, {0, bounds.top + 2.5});
  label(svg, Point{0, pill}, "phosphodiester bond", 9.5);
}

}  // namespace

void addPairingPanel(Album& album) {
  album.add("frame", {420, 227}, [](Svg& svg) { frame(svg, false); });
  album.add("codingStrandAside", {420, 22}, codingStrandAside);
  album.add("lowerEnds", closeUp::lowerEndsSize, lowerEnds);
  album.add("rnaThreePrimeOH", closeUp::rnaThreePrimeOhSize, rnaThreePrimeOh);
  album.add("framePrimed", {420, 210}, [](Svg& svg) { frame(svg, true); });
  // Laid over the primed frame, so that what the panel draws between them lies under the primer.
  album.add("panelPrimer", closeUp::panelPrimer.size(),
            [](Svg& svg) { svg.placed(closeUp::panelPrimer.center() * -1, 1, [&] { primer(svg); }); });
  album.add("tray", {trayRight - trayLeft, trayBottom - trayTop}, tray);
  album.add("trayPrimed", {trayRight - primedTrayLeft, trayBottom - trayTop}, tray);
  album.add("trayAbove", closeUp::trayAbove.size(), trayAbove);
  album.add("base", {267, 171}, [](Svg& svg) {
    svg.placed(templateCenter * -1, 1, [&] { schematicStrand(svg, templateStrand()); });
  });
  // The lesson draws the strand that it builds in the colour of every new strand, bonds and all; the
  // pyrophosphates, which come with its nucleotides, keep it when they split off.
  for (const auto& look : {std::pair{"", parentDna}, {"New", newDna}}) {
    const std::string name = look.first;
    const Color bond = look.second;
    for (const char letter : std::string_view("ACGT")) {
      album.add(letter + std::string("nucleotide") + name, pieceSize, [letter, bond](Svg& svg) {
        schematicNucleotide(svg, {.base = baseOf(letter), .backbone = bond});
      });
    }
    album.add("P2" + name, {14, 33}, [bond](Svg& svg) { pyrophosphate(svg, bond); });
    album.add("P2lying" + name, {33, 14}, [bond](Svg& svg) { lyingPyrophosphate(svg, bond); });
    album.add("link" + name, {21, 12}, [bond](Svg& svg) { link(svg, bond); });
  }
  // The RNA that transcription builds in the same close-up: its sugar is ribose.
  for (const char letter : std::string_view("ACGU")) {
    album.add(letter + std::string("ribonucleotide"), pieceSize,
              [letter](Svg& svg) { schematicNucleotide(svg, {.base = baseOf(letter), .isRibose = true}); });
  }
  // A free nucleotide's base as it lies on its side in the row above the frame, pointing left, with its
  // letter upright and as large as the card allows; laid over the base of the lying piece.
  for (const char letter : std::string_view("ACGTU")) {
    album.add(std::string("lyingBase") + letter, lyingBaseSize, [letter](Svg& svg) {
      const Base which = baseOf(letter);
      const Point root{lyingBaseSize.width / 2 - 2, 0};
      // A little larger than the base beneath, to hide its edge.
      base(svg, which, root, 180, {.width = 16.6, .length = 26, .letterSize = 0});
      svg.text(root - Point{isPurine(which) ? 13 : 11.5, -0.5}, std::string(1, letter), {.size = 17});
    });
  }
  album.add("linkLit", {28, 16}, litLink);
  album.add("pyrophosphateRing", {40, 22}, pyrophosphateRing);
  album.add("labelPhosphodiester", {120, 40}, phosphodiesterName);
  album.add("binding", {3, 16}, [](Svg& svg) { hydrogenBond(svg, {0, -8}, {0, 8}, 2.4); });
}

}  // namespace corvalis::art
