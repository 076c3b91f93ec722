// The pictures of the transcription test.
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/TranscriptionBubble.h"
#include "motifs/WindingStrand.h"
#include "questions/Chapters.h"

namespace corvalis::art {
namespace {

/// How many nucleotides of the RNA in the picture of the polymerase near the start of its gene have left it.
constexpr int rnaLeaving = 7;

// The close-up of test question 8, and the size of its letters in its own units.
constexpr double closeUpScale = 0.64;
constexpr double closeUpLetters = 12.5;
constexpr double closeUpWidth = 280;
constexpr double closeUpHeight = 132;
constexpr double closeUpAxis = 3;   ///< Below its middle: the RNA above the polymerase reaches higher.
constexpr Point closeUpAt{32, 74};  ///< From the screen's centre, as the gene's picture is placed.

void endMark(Svg& svg, Point at, std::string_view end, Color color = parentDna, double size = 13) {
  svg.text(at, end, {.size = size, .color = color, .halo = color == rna ? white : transparent});
}

/// For DNA that goes on: it fades out towards `reach` on either side.
void withSoftEnds(Svg& svg, double reach, const Svg::Drawing& drawing) {
  svg.masked(svg.linear({-reach, 0}, {reach, 0},
                        {{0, white.faded(0)}, {0.05, white}, {0.95, white}, {1, white.faded(0)}}),
             drawing);
}

/// The cap on an RNA's 5' end, which runs out to the right at `end`, as the lesson draws it: its flat side
/// meets the last nucleotide's share of the backbone. Named when there are letters to read beside it.
/// Returns the point just beyond it.
Point capOn(Svg& svg, Point end, bool isNamed) {
  constexpr double across = 9.6;
  const Point middle = end + Point{across, 0};
  body(svg, Path::ellipse(middle, across, 7.8), colorOf(Base::G));
  if (isNamed) svg.text(middle - Point{0, 0.7}, "cap", {.size = 8});
  return end + Point{2 * across, 0};
}

/// RNA polymerase on its way to the left, about its place `polymeraseX`, with bases of `letterSize`. Six
/// bases of the RNA pair with the template inside it; the `leaving` others have left from its back, and its
/// 5' end, which has its cap, trails above the DNA that has closed again. The DNA round it is the caller's.
/// Returns where the 5' end's cap ends, for the mark of that end above it.
Point transcribing(Svg& svg, double polymeraseX, double letterSize, double nameSize,
                   int leaving = rnaLeaving) {
  constexpr int paired = 6;
  const std::string made = bubble::transcriptFromLeft(paired + leaving);
  const Point growingEnd{polymeraseX + modelGene::readingX, bubble::rnaY};
  svg.placed({polymeraseX, 0}, 1, [&] {
    svg.clipped(Path::rectangle(bubble::window), [&] {
      bubble::openStrands(svg, bubble::window.left, bubble::window.right,
                          modelGene::firstBaseAfter(paired + leaving), letterSize);
    });
  });
  strand(svg,
         {made.substr(0, paired), growingEnd, pointingUp, rna, bubble::pitch, {.letterSize = letterSize}});
  svg.placed({polymeraseX, 0}, 1, [&] { bubble::polymerase(svg, nameSize); });
  // Over the enzyme's back, as the lesson shows it leaving, capped as soon as its 5' end is out.
  const Point fivePrimeEnd = bubble::leavingRna(svg, {polymeraseX + modelGene::openTo, bubble::rnaY},
                                                made.substr(paired), letterSize);
  return capOn(svg, fivePrimeEnd, letterSize > 0);
}

/// RNA polymerase at three quarters of the lesson's size, over DNA that runs on past both edges of the
/// screen. The polymerase's body lies right of the middle, where the names of the strands go above and
/// below it. The DNA fades out short of the picture's sides, where the question marks each strand's end.
void unnamedBubble(Svg& svg) {
  constexpr double scale = 0.75;
  constexpr double polymeraseX = 80 / scale - bubble::body.center().x;
  const Point growingEnd{polymeraseX + modelGene::readingX, bubble::rnaY};
  const Point leaves{polymeraseX + modelGene::openTo, bubble::rnaY};
  constexpr double markRoom = 20;  ///< Between the fade and the picture's side, for the end marks.
  const double reach = (svg.bounds().right - markRoom) / scale;
  svg.placed({}, scale, [&] {
    withSoftEnds(svg, reach, [&] {
      Helix dna = parentHelix();
      dna.from = -reach;
      dna.to = reach;
      helix(svg, dna);
    });
    const Point fivePrimeEnd = transcribing(svg, polymeraseX, 9, 10);
    endMark(svg, growingEnd + Point{-17, 3}, "3'", rna);
    endMark(svg, fivePrimeEnd + Point{-7, -17}, "5'", rna);
    svg.text(leaves + Point{70, -76}, "RNA", {.size = 14, .color = rna, .halo = white});
  });
}

/// White over DNA that runs on past the screen's edge, on the side `outward`: opaque for the end mark by the
/// edge, then fading out inward, so that the DNA is seen to go on, not to be cut.
void dnaRunsOn(Svg& svg, double outward) {
  const Box box = svg.bounds();
  const Point outer{outward * box.width() / 2, 0};
  svg.fill(Path::rectangle(box),
           svg.linear(outer, {-outer.x, 0},
                      {{0, white}, {0.25, white}, {0.5, white.faded(0.7)}, {1, white.faded(0)}}));
}

// Test question 8 shows a whole gene far off, in six stretches under its grey fields, and enlarges the one in
// which RNA polymerase is at work. Both are drawn from the same DNA, in its own units, so that the close-up
// shows the very bases of its stretch.
constexpr double geneAxis = -30;
constexpr double geneScale = 0.32;
constexpr double geneReach = 236;      ///< Of the gene's DNA, from the picture's middle.
constexpr double enlargedMiddle = 32;  ///< Of the stretch that the close-up enlarges, as its field lies.
constexpr double enlargedHalf = 28;
/// The polymerase's body is centred on the stretch.
constexpr double polymeraseInStretch = enlargedMiddle / geneScale - bubble::body.center().x;
/// The gene begins at the right end of its rightmost stretch: the polymerase has read from there to the
/// base that it reads now, and its RNA is as long as that, every base read one nucleotide.
constexpr double geneStart = 185 / geneScale;
constexpr int readSoFar =
    static_cast<int>((geneStart - polymeraseInStretch - modelGene::readingX) / bubble::pitch) + 1;
constexpr int leavingFarAlong = readSoFar - 6;

void geneDna(Svg& svg, double from, double to) {
  Helix dna = parentHelix();
  dna.from = from;
  dna.to = to;
  helix(svg, dna);
}

/// The whole gene, with a beam from the stretch that is enlarged down to its close-up.
void geneInStretches(Svg& svg) {
  // From the stretch's field to the polymerase's body in the close-up, below it.
  constexpr double beamTop = geneAxis + 12.5;
  constexpr double beamBottom = closeUpAt.y + closeUpAxis + bubble::body.top * closeUpScale;
  constexpr double closeUpHalf = bubble::body.width() / 2 * closeUpScale;
  const Points beam{{enlargedMiddle - enlargedHalf, beamTop},
                    {enlargedMiddle + enlargedHalf, beamTop},
                    {closeUpAt.x + closeUpHalf, beamBottom},
                    {closeUpAt.x - closeUpHalf, beamBottom}};
  svg.fill(Path::polygon(beam),
           svg.linear({0, beamTop}, {0, beamBottom}, {{0, haze.faded(0.75)}, {1, haze.faded(0.1)}}));
  Point fivePrimeEnd;
  svg.placed({0, geneAxis}, geneScale, [&] {
    withSoftEnds(svg, geneReach / geneScale,
                 [&] { geneDna(svg, -geneReach / geneScale, geneReach / geneScale); });
    // The stretches' outlines lie over the DNA and under the polymerase and its RNA.
    for (const double middle : {-160, -97, -33, 32, 94, 157}) {
      svg.stroke(Path::rectangle(Box::around({middle / geneScale, 0}, {56 / geneScale, 26 / geneScale}),
                                 1.5 / geneScale),
                 navy, 1.6 / geneScale);
    }
    // Too small here to letter: the close-up letters its bases.
    fivePrimeEnd = transcribing(svg, polymeraseInStretch, 0, 0, leavingFarAlong);
  });
  const Point onScreen = Point{0, geneAxis} + fivePrimeEnd * geneScale;
  endMark(svg, onScreen + Point{-1, -8}, "5'", rna, 11);
}

/// The grey field over the stretch where RNA polymerase is at work, beside the polymerase alone, so that its
/// window shows as in the close-up. The field's own middle is the picture's.
void fieldBesidePolymerase(Svg& svg) {
  constexpr Color grey = Color::hex(0x8C8C8C);
  const Box room = svg.bounds();
  // Where the field lies, the polymerase is its window and the thin walls either side.
  const double half = (bubble::window.width() / 2 + modelGene::thinWall) * geneScale;
  svg.fill(Path::rectangle({room.left, room.top, -half, room.bottom}), grey);
  svg.fill(Path::rectangle({half, room.top, room.right, room.bottom}), grey);
}

/// The stretch where RNA polymerase is at work, enlarged about its middle: the polymerase fills it, and the
/// DNA runs on a little to either side, fading, as does the RNA, on to its 5' end above the next stretches.
void enlargedStretch(Svg& svg) {
  const double reach = svg.bounds().right / closeUpScale;
  constexpr double middle = enlargedMiddle / geneScale;
  svg.placed({0, closeUpAxis}, closeUpScale, [&] {
    svg.placed({-middle, 0}, 1, [&] {
      svg.masked(svg.linear({middle - reach, 0}, {middle + reach, 0},
                            {{0, white.faded(0)}, {0.1, white}, {0.9, white}, {1, white.faded(0)}}),
                 [&] {
                   geneDna(svg, middle - reach, middle + reach);
                   transcribing(svg, polymeraseInStretch, closeUpLetters, 11, leavingFarAlong);
                 });
      const Point growingEnd{polymeraseInStretch + modelGene::readingX, bubble::rnaY};
      endMark(svg, growingEnd + Point{-17, 3}, "3'", rna, 15);
      const Point leaves{polymeraseInStretch + modelGene::openTo, bubble::rnaY};
      svg.text(leaves + Point{34, -76}, "RNA", {.size = 15, .color = rna, .halo = white});
    });
  });
}

/// A broad arrow that points left (-1) or right (1).
void wayArrow(Svg& svg, double way) {
  const Points corners{{-78, -11}, {52, -11}, {52, -17.5}, {79, 0}, {52, 17.5}, {52, 11}, {-78, 11}};
  body(svg, Path::roundedPolygon(transformed(corners, Transform::placing({}, 0, way, 1)), 2.5), teal);
  svg.text({-8 * way, 0}, way < 0 ? "to the left" : "to the right", {.size = 13, .color = white});
}

void strandName(Svg& svg, std::string_view name) {
  // Square, and to the very edge, so that it hides the box that it is dropped on.
  button(svg, Box::around({}, {141, 31}), Look::Normal, 0);
  svg.text({}, name, {.size = 14, .color = white});
}

}  // namespace

void addTranscriptionQuestions(Album& album) {
  album.add("background4", {570, 168}, unnamedBubble);
  album.add("dnaRunsOnLeft", {48, 80}, [](Svg& svg) { dnaRunsOn(svg, -1); });
  album.add("dnaRunsOnRight", {48, 80}, [](Svg& svg) { dnaRunsOn(svg, 1); });
  album.add("prime5dna", {14, 14}, [](Svg& svg) { endMark(svg, {}, "5'"); });
  album.add("prime3dna", {14, 14}, [](Svg& svg) { endMark(svg, {}, "3'"); });
  album.add("background8", {570, 150}, geneInStretches);
  album.add("fieldBesidePolymerase", {55, 25}, fieldBesidePolymerase);
  album.add("enlargedStretch", {closeUpWidth, closeUpHeight}, enlargedStretch);
  album.add("arrowLeftDNA", {160, 36}, [](Svg& svg) { wayArrow(svg, -1); });
  album.add("arrowRightDNA", {160, 36}, [](Svg& svg) { wayArrow(svg, 1); });
  album.add("template", {139, 29}, [](Svg& svg) { strandName(svg, "template strand"); });
  album.add("coding", {139, 29}, [](Svg& svg) { strandName(svg, "coding strand"); });
}

}  // namespace corvalis::art
