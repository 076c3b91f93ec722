// RNA polymerase at work: one bubble close up, and the smaller ones that follow each other along a gene.
#include "motifs/Body.h"
#include "motifs/Enzyme.h"
#include "motifs/TranscriptionBubble.h"
#include "motifs/WindingStrand.h"
#include "transcription/RnaSynthesis.h"

namespace corvalis::art {
namespace {

/// The picture of the open DNA lies on the closed helix at two places this far apart, a little less than a
/// turn.
constexpr double jump = 120;

/// What the open DNA may cover. Each strand is cut at its crest, where it meets the helix beneath both before
/// and after the jump, and the rest is cut between two base pairs.
Path aboveTheSeam(const Box& bounds) {
  constexpr double lowerCrest = 235;
  constexpr double upperCrest = 249;
  constexpr double betweenLetters = 245.7;  // Of the row under the exercise's gene.
  const Helix beneath = parentHelix();
  Points corners{{bounds.left, bounds.top}, {upperCrest, bounds.top}};
  for (const Point& onStrand : sample(upperCrest, lowerCrest, 8, [&](double x) {
         return Point{x, beneath.strandAt(1, x - jump).y - beneath.thickness * 0.6};
       })) {
    corners.push_back(onStrand);
  }
  corners.insert(corners.end(), {{lowerCrest, 32},
                                 {betweenLetters, 32},
                                 {betweenLetters, bounds.bottom},
                                 {bounds.left, bounds.bottom}});
  return Path::polygon(corners);
}

void openDna(Svg& svg) {
  svg.clipped(aboveTheSeam(svg.bounds()),
              [&] { bubble::openStrands(svg, {.from = -290, .firstBase = 106, .rejoin = 235}); });
}

/// One RNA nucleotide of any kind: a base without a letter, its ribose, and its phosphate on the 5' side.
void rnaNucleotide(Svg& svg) {
  const Point root{0, 12};
  body(svg, Path::rectangle({-5.75, -9.6, 5.75, root.y}, 2.2), lighter(rna, 0.25), 0.7);
  tube(svg, Path::polyline({root - Point{8, 0}, root + Point{8, 0}}), rna, 5);
  body(svg, Path::roundedPolygon(sample(-90, 198, 5, [&](double a) { return root + polar(6.2, a); }), 1.2),
       rna, 0.7);
  bead(svg, root + Point{8.4, 0}, 2.7, phosphateColor);
}

/// It fades out at the left, where the bubble goes on inside the polymerase.
void bubbleHighlight(Svg& svg) {
  svg.masked(svg.linear({-63.5, 0}, {-42, 0}, {{0, white.faded(0)}, {1, white}}), [&] {
    svg.draw(Path("M-70-75.3H8C40-75.3 46-30 61 0C46 30 40 75.3 8 75.3H-70"),
             {.fill = amber.faded(0.1), .stroke = amber, .width = 3.4});
  });
}

// The far view. Its two bubbles lie three turns apart, so that one picture closes into the helix at both.
constexpr double farBubbleX = 160;
constexpr double farScale = 202.0 / (3 * 126);
constexpr double farPolymeraseX = -116 / farScale;  ///< Where it stops, from the centre of its bubble.
constexpr BaseShape farBase{.letterSize = 0};

/// About the centre of a bubble, before it is scaled down.
Helix farHelix() {
  Helix dna = parentHelix();
  dna.from = -850;
  dna.to = 250;
  dna.twist = turnEvery(126, -12.6);
  dna.sequence = "TGACCAGTCG";
  return dna;
}

void farGene(Svg& svg) {
  svg.placed({farBubbleX, 0}, farScale, [&] { helix(svg, farHelix()); });
}

/// The RNA lies on the template at the left, then peels off and trails out of the bubble.
void farBubble(Svg& svg) {
  const double exit = farPolymeraseX + bubble::exitX;
  const double lastPaired = exit + 6 * bubble::pitch;
  svg.placed({}, farScale, [&] {
    bubble::openStrands(svg, {-160, lastPaired + bubble::pitch, 105, farHelix(), 0});
    bases(svg, {bubble::transcriptFromLeft(8).substr(0, 7),
                {exit, bubble::rnaY},
                pointingUp,
                rna,
                bubble::pitch,
                farBase});
    const double y = bubble::rnaY;
    windingStrand(svg, {.course = {{-160, y},
                                   {-110, y},
                                   {-70, y},
                                   {-50, y},
                                   {-30, -14},
                                   {-18, 18},
                                   {-8, 56},
                                   {14, 84},
                                   {46, 88},
                                   {78, 78}},
                        .sequence = "       UCGACCAUCGAC",
                        .pitch = bubble::pitch,
                        .shape = {8.5, 14, 0}});
  });
}

void farPolymerase(Svg& svg) {
  svg.placed({0, 2}, farScale, [&] {
    bubble::polymerase(svg, 0);
    strand(svg, {"C", {bubble::exitX, bubble::rnaY}, pointingUp, rna, bubble::pitch, farBase, 6.5, 9});
  });
  svg.text({0, -48}, "RNA polymerase", {.size = 9.5});
}

}  // namespace

void addPolymerase(Album& album) {
  album.add("helicaseRNAalone", {98, 99}, [](Svg& svg) { enzyme(svg, rnaPolymerase, svg.bounds(), 11); });
  for (const char* name : {"helicaseRNA", "helicaseRNAOld"})
    album.add(name, {150, 177}, [](Svg& svg) { bubble::polymerase(svg); });
  album.add("unwinded", {570, 177}, openDna);
  album.add("nucleotideStick", {23, 38}, rnaNucleotide);
  album.add("bubblehighlight", {127, 154}, bubbleHighlight);
  album.add("DNATranscriptionLearn", {570, 33}, farGene);
  album.add("DNArozwiniete", {161, 104}, farBubble);
  album.add("enzym", {87, 108}, farPolymerase);
}

}  // namespace corvalis::art
