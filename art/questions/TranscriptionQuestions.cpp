// The pictures of the transcription test.
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/TranscriptionBubble.h"
#include "motifs/WindingStrand.h"
#include "questions/Chapters.h"

namespace corvalis::art {
namespace {

void endMark(Svg& svg, Point at, std::string_view end, Color color = parentDna) {
  svg.text(at, end, {.size = 13, .color = color, .halo = color == rna ? white : transparent});
}

/// For DNA that goes on: it fades out towards `reach` on either side.
void withSoftEnds(Svg& svg, double reach, const Svg::Drawing& drawing) {
  svg.masked(svg.linear({-reach, 0}, {reach, 0},
                        {{0, white.faded(0)}, {0.05, white}, {0.95, white}, {1, white.faded(0)}}),
             drawing);
}

/// RNA polymerase on its way to the left, at three quarters of the lesson's size. Six bases of the RNA pair
/// with the template inside it; the rest has left from its back, and its 5' end trails above the DNA that has
/// closed again. The polymerase's body lies right of the middle, where the names of the strands go above and
/// below it. The DNA fades out short of the picture's sides, where the question marks each strand's end.
void unnamedBubble(Svg& svg) {
  constexpr double scale = 0.75;
  constexpr double polymeraseX = 80 / scale - bubble::body.center().x;
  constexpr int paired = 6;
  constexpr int length = 13;
  const std::string made = bubble::transcriptFromLeft(length);
  constexpr double fivePrimeEnd = 290;  ///< Within the narrowest screen.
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
    svg.placed({polymeraseX, 0}, 1, [&] {
      svg.clipped(Path::rectangle(bubble::window), [&] {
        bubble::openStrands(svg, bubble::window.left, bubble::window.right,
                            modelGene::firstBaseAfter(length));
      });
    });
    strand(svg, {made.substr(0, paired), growingEnd, pointingUp, rna, bubble::pitch});
    bubble::leavingRna(svg, leaves, made.substr(paired), fivePrimeEnd - leaves.x);
    svg.placed({polymeraseX, 0}, 1, [&] { bubble::polymerase(svg); });
    endMark(svg, growingEnd + Point{-17, 3}, "3'", rna);
    endMark(svg, {fivePrimeEnd + 13, leaves.y - 44}, "5'", rna);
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

/// A whole gene, far off, in six stretches that lie under the question's grey fields. A beam leads from one
/// in the middle down to the close-up.
void geneInStretches(Svg& svg) {
  constexpr double axis = -30;
  constexpr double scale = 0.32;
  const Points beam{{4.5, -17.5}, {59.5, -17.5}, {150, 22}, {-120, 22}};
  svg.fill(Path::polygon(beam), svg.linear({0, -17.5}, {0, 22}, {{0, haze.faded(0.75)}, {1, haze.faded(0)}}));
  withSoftEnds(svg, 236, [&] {
    svg.placed({0, axis}, scale, [&] { helix(svg, {.from = -236 / scale, .to = 236 / scale}); });
  });
  for (const double middle : {-160, -97, -33, 32, 94, 157})
    svg.stroke(Path::rectangle(Box::around({middle, axis}, {56, 26}), 1.5), navy, 1.6);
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
  album.add("background8", {570, 104}, geneInStretches);
  album.add("arrowLeftDNA", {160, 36}, [](Svg& svg) { wayArrow(svg, -1); });
  album.add("arrowRightDNA", {160, 36}, [](Svg& svg) { wayArrow(svg, 1); });
  album.add("template", {139, 29}, [](Svg& svg) { strandName(svg, "template strand"); });
  album.add("coding", {139, 29}, [](Svg& svg) { strandName(svg, "coding strand"); });
}

}  // namespace corvalis::art
