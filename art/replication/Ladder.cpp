// The double helix untwisted to a ladder, whose last four rungs show their nucleotides.
#include <algorithm>

#include "motifs/Body.h"
#include "motifs/Helix.h"
#include "motifs/Label.h"
#include "motifs/SchematicNucleotide.h"
#include "replication/Chapters.h"

namespace corvalis::art {
namespace {

// Draws a helix that flattens into a ladder of four base pairs, and a separate amber ring of the
// same picture size to lay over it. Both pictures take their positions from lowerStrand(), so the
// ring follows if the rungs move. The upper strand is not laid out by hand but derived from the
// lower with partner().
constexpr Size ladderSize{506, 192};
constexpr double axisY = 15;
constexpr double scale = 0.9;
constexpr double gap = 10;

/// From the left, which is its 3' end.
std::vector<SchematicNucleotide> lowerStrand() {
  std::vector<SchematicNucleotide> strand;
  double x = 51;
  for (const char letter : std::string_view("CTGA")) {
    SchematicNucleotide nucleotide{.base = baseOf(letter), .scale = scale};
    // With the nucleotide still at its default place, subtracting its tip gives the shift that
    // lands the tip on x, 5 below the axis: the tips stand at x = 51, 100.4, 149.8 and 199.2.
    nucleotide.at = Point{x, axisY + gap / 2} - nucleotide.baseTip();
    strand.push_back(nucleotide);
    x += 49.4;
  }
  return strand;
}

// The twist is 0 from x = -12 rightwards, so the strands run level into the rungs; at x = -72 it
// is -2.3 * (75 - 45) = -69.
Helix untwisting() {
  return {.from = -265,
          .to = 16,
          .radius = [](double x) { return 36 + 19 * ease(x, -150, 10); },
          .twist = [](double x) { return -2.3 * (std::hypot(std::min(0.0, x + 12), 45) - 45); },
          .groove = [](double x) { return 140 + 40 * ease(x, -130, -20); },
          .thickness = 8,
          .rise = 18,
          .firstPair = 6,
          .pairWidth = 10,
          .bend =
              [](Point p) {
                return Point{p.x, p.y + axisY};
              }};
}

void ladder(Svg& svg) {
  std::vector<SchematicNucleotide> lower = lowerStrand();
  std::vector<SchematicNucleotide> upper;
  for (const SchematicNucleotide& nucleotide : lower) {
    upper.push_back(nucleotide.partner(gap));
    pairingBonds(svg, nucleotide, gap);
  }
  const Helix dna = untwisting();
  const Point top = dna.strandAt(0, dna.to);
  const Point phosphate = upper.front().phosphate();
  svg.stroke(Path().moveTo(top).cubicTo(top + Point{20, 0}, phosphate - Point{20, 0}, phosphate), parentDna,
             schematicBondWidth * scale);
  svg.line(dna.strandAt(1, dna.to), lower.front().threePrimeOxygen(), parentDna, schematicBondWidth * scale);
  helix(svg, dna);
  // The upper strand's 3' end, with the free OH on carbon 3' of its last sugar.
  const Point oxygen = upper.back().threePrimeOxygen();
  svg.text(oxygen + Point{10, 0.5}, "OH", {.size = 9, .color = navy});
  svg.text(oxygen + Point{9, -13}, "3'", {.size = 11, .color = navy});
  svg.text(lower.back().phosphate() + Point{29, 2}, "5'", {.size = 11, .color = navy});
  // Only now, as front() and back() above count on left-to-right order. Reversed, the lower strand
  // starts at its 5' end, as the upper already does.
  std::reverse(lower.begin(), lower.end());
  schematicStrand(svg, upper);
  schematicStrand(svg, lower);
}

void ringAroundOneNucleotide(Svg& svg) {
  const SchematicNucleotide last = lowerStrand().back();
  const Path ring = Path::rectangle(Box::around(last.at + Point{2, 0}, {45, 73}), 10);
  // The fill is mostly transparent, so the nucleotide beneath shows through.
  svg.draw(ring, {.fill = amber.faded(0.12), .stroke = amber, .width = 3});
}

}  // namespace

void addLadder(Album& album) {
  album.add("dnaReplicationLearn", ladderSize, ladder);
  album.add("highlight", ladderSize, ringAroundOneNucleotide);
}

}  // namespace corvalis::art
