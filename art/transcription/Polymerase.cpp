// RNA polymerase at work: one bubble close up, and the smaller ones that follow each other along a gene.
#include "motifs/Enzyme.h"
#include "motifs/TranscriptionBubble.h"
#include "motifs/WindingStrand.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

/// It reaches the edge of the screen until it has moved on by one repeat. It then ends on the parent helix,
/// so it closes into the helix as that lies beneath it there.
void openDna(Svg& svg) {
  Helix beneath = parentHelix();
  beneath.twist = turnEvery(126, modelGene::repeatLength);
  beneath.firstPair = modelGene::repeatLength;
  bubble::openStrands(svg, {.from = -290, .firstBase = 106, .neck = 182.5, .closed = beneath});
}

/// A base on its share of the backbone.
void rnaNucleotide(Svg& svg, Base which) {
  strand(svg, {std::string(1, letterOf(which)), {0, 10}, pointingUp, rna, bubble::pitch, {}, 6.5, 8.2});
}

/// It fades out at the left, where the bubble goes on inside the polymerase.
void bubbleHighlight(Svg& svg) {
  svg.masked(svg.linear({-85, 0}, {-64, 0}, {{0, white.faded(0)}, {1, white}}), [&] {
    svg.draw(Path("M-90-75.3H16C58-75.3 58-34 83 0C58 34 58 75.3 16 75.3H-90"),
             {.fill = amber.faded(0.1), .stroke = amber, .width = 3.4});
  });
}

/// Lies under the helix. It is taller than the polymerase that stops on it, so that its name stays in view.
void terminator(Svg& svg) {
  svg.draw(Path::rectangle({-35, -91, 35, 91}, 7),
           {.fill = lighter(amber, 0.62), .stroke = amber, .width = 1.4});
  svg.text({0, -79}, "terminator", {.size = 11.5});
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

/// The RNA lies on the template at the left, then peels off, passes behind the coding strand, and trails away
/// beneath the bubble.
void farBubble(Svg& svg) {
  const double exit = farPolymeraseX + bubble::exitX;
  const double lastPaired = exit + 6 * bubble::pitch;
  const double y = bubble::rnaY;
  const WindingStrand released{.course = {{-160, y},
                                          {-110, y},
                                          {-70, y},
                                          {-50, y},
                                          {-34, -12},
                                          {-26, 14},
                                          {-22, 44},
                                          {-19, 72},
                                          {-10, 96},
                                          {12, 110},
                                          {44, 114},
                                          {80, 108}},
                               .sequence = "       UCG   AUCGACC",
                               .pitch = bubble::pitch,
                               .shape = {8.5, 14, 0}};
  const bubble::Opening opening{-160, lastPaired, 50.4, farHelix(), 0};
  // Where the RNA crosses it, the coding strand lies in front: its backbone as drawn, its bases drawn again.
  // The window's sides lie in the gaps beside the two bases that the RNA passes behind.
  const Path crossing = Path::rectangle({-26.5, 30, -9.5, 66});
  svg.placed({}, farScale, [&] {
    windingStrand(svg, released);
    bubble::openStrands(svg, opening);
    bases(svg, {bubble::transcriptFromLeft(7), {exit, y}, pointingUp, rna, bubble::pitch, farBase});
    svg.clipped(Path::rectangle({-160, -90, 250, bubble::radius - 5}), [&] { windingStrand(svg, released); });
    svg.clipped(crossing, [&] {
      bubble::Opening front = opening;
      front.hidesBeneath = false;
      bubble::openStrands(svg, front);
    });
  });
}

/// It brings along the base that it is reading, which lies beyond the edge of its bubble's picture.
void farPolymerase(Svg& svg) {
  constexpr double exit = bubble::exitX;
  svg.placed({0, 2}, farScale, [&] {
    svg.clipped(Path::rectangle({exit - bubble::pitch, -80, exit + bubble::pitch / 2, 80}), [&] {
      bubble::openStrands(svg, {0, exit + 6 * bubble::pitch, 189, parentHelix(), 0});
    });
    bubble::polymerase(svg, 0);
    strand(svg, {"C", {exit, bubble::rnaY}, pointingUp, rna, bubble::pitch, farBase, 6.5, 9});
  });
  svg.text({0, -48}, "RNA polymerase", {.size = 9.5});
}

}  // namespace

void addPolymerase(Album& album) {
  album.add("helicaseRNAalone", {98, 99}, [](Svg& svg) { enzyme(svg, rnaPolymerase, svg.bounds(), 11); });
  for (const char* name : {"helicaseRNA", "helicaseRNAOld"})
    album.add(name, {150, 177}, [](Svg& svg) { bubble::polymerase(svg); });
  album.add("unwinded", {570, 177}, openDna);
  for (const Base which : {Base::A, Base::C, Base::G, Base::U}) {
    album.add(std::string("nucleotideStick") + letterOf(which), {23, 38},
              [which](Svg& svg) { rnaNucleotide(svg, which); });
  }
  album.add("terminator", {72, 184}, terminator);
  album.add("bubblehighlight", {170, 154}, bubbleHighlight);
  album.add("DNATranscriptionLearn", {570, 33}, farGene);
  album.add("DNArozwiniete", {161, 134}, farBubble);
  album.add("enzym", {87, 108}, farPolymerase);
}

}  // namespace corvalis::art
