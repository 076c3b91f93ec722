// RNA polymerase at work: one bubble close up, and the smaller ones that follow each other along a gene.
#include <algorithm>

#include "motifs/Body.h"
#include "motifs/Cap.h"
#include "motifs/Enzyme.h"
#include "motifs/TranscriptionBubble.h"
#include "motifs/WindingStrand.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

/// Strands held apart all the way across, to be seen only through the window of a polymerase seen from afar,
/// which never reaches the gene's end. The first base to be read lies where the RNA starts.
void openDna(Svg& svg) {
  const Box room = svg.bounds();
  // Its letters are larger than the close-up's, for it is drawn smaller.
  bubble::openStrands(svg, room.left, room.right, modelGene::firstBaseInPicture, 12);
}

/// The exercise's gene held open in the same way. Beyond its last base, to the left, lies the terminator, on
/// the ground of its own colour: a polymerase that has read the whole gene holds its first pair open next.
/// Beyond its first, to the right, lies the promoter, which the polymerase's window shows as it binds.
void openGene(Svg& svg) {
  const Box room = svg.bounds();
  constexpr double geneEnd = modelGene::firstBaseInPicture - (modelGene::geneLength - 0.5) * modelGene::pitch;
  bubble::openStrands(svg, room.left, room.right, modelGene::firstBaseInPicture, 9, geneEnd,
                      lighter(amber, 0.62), partnersOf(modelGene::promoterCoding));
}

/// A base on its share of the backbone.
void rnaNucleotide(Svg& svg, Base which) {
  strand(svg, {std::string(1, letterOf(which)), {0, 10}, pointingUp, rna, bubble::pitch, {}, 6.5, 8.2});
}

/// The cap on the 5' end of an RNA, drawn as the nucleotide it follows is, one place further on: its flat
/// side meets that nucleotide's share of the backbone.
void capOnBackbone(Svg& svg) {
  constexpr double backbone = 10;
  constexpr double across = 9.6;
  rnaCap(svg, {-bubble::pitch / 2 + across, backbone}, across);
}

/// Round the window of the polymerase, through which the bubble is seen: on its thin walls at the sides, and
/// just inside it above and below, clear of the name on the rim.
void bubbleHighlight(Svg& svg) {
  const Box outline = Box::around({}, {bubble::wideWindow.width() + 6, bubble::wideWindow.height() - 4});
  svg.draw(Path::rectangle(outline, 12), {.fill = amber.faded(0.1), .stroke = amber, .width = 3.4});
}

/// Free of the DNA: the same body as at work round an empty window, the channel that holds the DNA open once
/// it binds. Drawn this small, its rim is too narrow for a name that reads well, so the name lies in the
/// window, which is empty until the enzyme binds.
void freePolymerase(Svg& svg, const Box& body, const Box& window) {
  const Box room = svg.bounds();
  const double scale = std::min(room.width() / body.width(), room.height() / body.height());
  svg.placed({-body.center().x * scale, 0}, scale, [&] {
    svg.fill(Path::rectangle(window, 8), white);
    bubble::polymerase(svg, 0, window);
    svg.text(window.center(), "RNA\npolymerase", {.size = 18});
  });
}

/// The lesson's gene held open in the same way. Beyond its last base, to the left, lies the terminator, on
/// the ground of its own colour and named along its first pair, which a polymerase that has read the whole
/// gene holds open in its window.
void openLessonGene(Svg& svg) {
  const Box room = svg.bounds();
  constexpr double geneEnd =
      modelGene::firstBaseInPicture - (modelGene::lessonGeneLength - 0.5) * modelGene::pitch;
  bubble::openStrands(svg, room.left, room.right, modelGene::firstBaseInPicture, 9, geneEnd,
                      lighter(amber, 0.62), {});
  svg.text({geneEnd - modelGene::pitch / 2, 2}, "terminator",
           {.size = 10.5, .rotation = -90, .halo = lighter(amber, 0.62)});
}

// The terminator on the closed helix, which is drawn over it: a band along the DNA from the gene's last base,
// 30 units left of the picture's middle, on to the left, and its name below the helix as the TATA box's is at
// the right. The DNA's axis lies 13 units above the picture's middle, and the band reaches no higher than the
// helix.
constexpr double terminatorAxis = -13;
constexpr double terminatorHalfHeight = 31.5;
constexpr double terminatorStart = 30;

void terminator(Svg& svg) {
  const Box room = svg.bounds();
  svg.draw(Path::rectangle({room.left - 8, terminatorAxis - terminatorHalfHeight, terminatorStart - 0.7,
                            terminatorAxis + terminatorHalfHeight},
                           6),
           {.fill = lighter(amber, 0.62), .stroke = amber, .width = 1.4});
}

/// Named once the polymerase has let go of the DNA, from under whose body it would otherwise peer out.
void terminatorName(Svg& svg) {
  const double nameLeft = terminatorStart - 20;
  svg.line({nameLeft + 10, terminatorAxis + terminatorHalfHeight}, {nameLeft + 10, terminatorAxis + 40},
           amber, 1.6);
  svg.text({nameLeft, terminatorAxis + 48}, "terminator", {.size = 11, .align = Align::Left});
}

/// Round the exercise's close-up of the bubble, which is drawn over it: the polymerase that holds the DNA
/// open, with its name on the upper rim.
void aroundCloseUp(Svg& svg) {
  const Box room = svg.bounds();
  const Color color = rnaPolymerase.color;
  const Path outline = Path::rectangle(Box::around({}, {room.width() - 2, room.height() - 2}), 22);
  svg.fill(outline, svg.lit(color));
  svg.clipped(outline, [&] {
    const Point glint{room.left + 16, room.top + 12};
    svg.fill(Path::ellipse(glint, 8, 3.5, -20), white.faded(0.42));
  });
  svg.stroke(outline, outlineOf(color), 1);
  svg.text({-50, room.top + 10}, "RNA polymerase", {.size = 10});
}

// The far view: a gene along which polymerases follow each other, each drawn as the close-up's polymerase
// is, with its bubble and its RNA, at a smaller scale. Its pairs lie as far apart as those of the bubbles,
// the same pairs at the same places, so that a bubble closes behind its polymerase into the pairs that it
// opened, and the pairs between two polymerases count the bases by which the one ahead has read more.
void farGene(Svg& svg) {
  constexpr double scale = modelGene::farScale;
  static const std::string fromLeft(modelGene::templateRepeat.rbegin(), modelGene::templateRepeat.rend());
  const double start = modelGene::farGeneStartX / scale;
  Helix dna = parentHelix();
  dna.from = -300 / scale;
  dna.to = 300 / scale;
  dna.rise = modelGene::pitch;
  dna.twist = turnEvery(10 * modelGene::pitch, start);
  dna.sequence = fromLeft;
  // The first base read carries the repeat's first letter, the last of the sequence read from the left.
  dna.firstPair = start - (modelGene::templateRepeat.size() - 1) * modelGene::pitch;
  svg.placed({}, scale, [&] { helix(svg, dna); });
}

}  // namespace

void addPolymerase(Album& album) {
  album.add("helicaseRNAalone", {98, 99},
            [](Svg& svg) { freePolymerase(svg, bubble::body, bubble::window); });
  album.add("helicaseRNAOld", {368, 182}, [](Svg& svg) { bubble::polymerase(svg); });
  album.add("helicaseRNA", {480, 182}, [](Svg& svg) { bubble::polymerase(svg, 10, bubble::wideWindow); });
  album.add("unwinded", {720, 177}, openLessonGene);
  album.add("unwindedFar", {720, 177}, openDna);
  album.add("unwindedGene", {720, 177}, openGene);
  album.add("polymeraseRound", {436, 251}, aroundCloseUp);
  for (const Base which : {Base::A, Base::C, Base::G, Base::U}) {
    album.add(std::string("nucleotideStick") + letterOf(which), {23, 38},
              [which](Svg& svg) { rnaNucleotide(svg, which); });
  }
  album.add("rnaCap", {23, 38}, capOnBackbone);
  album.add("terminator", {200, 90}, terminator);
  album.add("terminatorName", {200, 90}, terminatorName);
  album.add("bubblehighlight", {180, 160}, bubbleHighlight);
  album.add("DNATranscriptionLearn", {570, 40}, farGene);
  // Seen from afar, where its name would be too small to read on its rim.
  album.add("polymeraseUnnamed", {480, 182},
            [](Svg& svg) { bubble::polymerase(svg, 0, bubble::wideWindow); });
}

}  // namespace corvalis::art
