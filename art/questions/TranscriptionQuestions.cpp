#include "questions/TranscriptionQuestions.h"

#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/TranscriptionBubble.h"
#include "motifs/WindingStrand.h"

namespace corvalis::art {
namespace {

void endMark(Svg& svg, Point at, std::string_view end, Color color = parentDna) {
  svg.text(at, end, {.size = 13, .color = color, .halo = white});
}

/// Three bases of it are paired with the template, the last at `growingEnd`. Its 5' end has come loose.
void youngRna(Svg& svg, Point growingEnd, std::string_view letters) {
  const Point loose = growingEnd + Point{2.7 * bubble::pitch, 0};
  bases(svg, {letters, growingEnd, pointingUp, rna, bubble::pitch});
  windingStrand(svg, {.course = {growingEnd - Point{7, 0}, growingEnd + Point{12, 0}, loose - Point{14, 0},
                                 loose + Point{-3, 5}, loose + Point{1, 20}, loose + Point{-1, 38},
                                 loose + Point{-6, 56}},
                      .sequence = "    CAUC",
                      .pitch = 13,
                      .shape = {8.5, 14, 0}});
  endMark(svg, growingEnd - Point{17, 0}, "3'", rna);
  endMark(svg, loose + Point{-18, 54}, "5'", rna);
  svg.text(growingEnd + Point{22, 14}, "RNA", {.size = 12, .color = rna, .halo = white});
}

/// The RNA keeps to the left of the bubble, whose middle is left free for the strands' names.
void unnamedBubble(Svg& svg) {
  constexpr double polymeraseX = -172;
  constexpr double exit = polymeraseX + bubble::exitX;
  constexpr int basesRead = 12;  // Before the one at `exit`.
  const Box bounds = svg.bounds();
  const Paint softEnds = svg.linear({bounds.left, 0}, {bounds.right, 0},
                                    {{0, white.faded(0)}, {0.05, white}, {0.95, white}, {1, white.faded(0)}});
  svg.masked(softEnds, [&] {
    helix(svg, parentHelix());
    bubble::openStrands(svg, {exit + 5, exit + basesRead * bubble::pitch, 235});
  });
  svg.placed({polymeraseX, 0}, 1, [&] { bubble::polymerase(svg); });
  youngRna(svg, {exit, bubble::rnaY}, "C" + bubble::transcriptFromLeft(basesRead).substr(0, 2));
  endMark(svg, {-128, -77}, "5'");
  endMark(svg, {-128, 77}, "3'");
  endMark(svg, {141, -63}, "3'");
  endMark(svg, {141, 63}, "5'");
}

/// Six words of six base pairs, each under one of the question's fields. Read from its 5' end, on the right,
/// the lower strand starts with a TATA box and ends with AATAAA, the signal that ends a human
/// transcript.
void geneInWords(Svg& svg) {
  constexpr std::string_view coding = "AAATAA CGTCAG GACCTG CTGGAC GCGGTA AAATAT";
  constexpr double pitch = 63.4 / 7;
  constexpr double left = -160 - 2.5 * pitch;
  constexpr BaseShape shape{8.4, 15, 0};
  std::string read = partnersOf(coding);
  for (std::size_t gap = 6; gap < read.size(); gap += 7) read[gap] = ' ';
  strand(svg, {read, {left, -45}, pointingDown, parentDna, pitch, shape, 4, 16});
  strand(svg, {coding, {left, -15}, pointingUp, parentDna, pitch, shape, 4, 16});
  // The fields that lie on the letters are grey, so these are black on a pale ground.
  svg.fill(Path::rectangle({-200, -43, 200, -17}), white.faded(0.6));
  for (std::size_t i = 0; i < coding.size(); ++i) {
    const double x = left + pitch * static_cast<double>(i);
    svg.text({x, -36.5}, read.substr(i, 1), {.size = 10.5, .color = Color::hex(0)});
    svg.text({x, -23.5}, coding.substr(i, 1), {.size = 10.5, .color = Color::hex(0)});
  }
  for (int gap = 0; gap < 5; ++gap) {
    for (const double aside : {-2.8, 0.0, 2.8})
      svg.fill(Path::circle({left + (7 * gap + 6) * pitch + aside, -30}, 0.8), navy);
  }
  endMark(svg, {-211, -44}, "5'");
  endMark(svg, {-211, -16}, "3'");
  endMark(svg, {208, -44}, "3'");
  endMark(svg, {208, -16}, "5'");
}

/// A broad arrow that points left (-1) or right (1).
void wayArrow(Svg& svg, double way) {
  const Points corners{{-78, -11}, {52, -11}, {52, -17.5}, {79, 0}, {52, 17.5}, {52, 11}, {-78, 11}};
  body(svg, Path::roundedPolygon(transformed(corners, Transform::placing({}, 0, way, 1)), 2.5), teal);
  svg.text({-8 * way, 0}, way < 0 ? "to the left" : "to the right", {.size = 13, .color = white});
}

void strandName(Svg& svg, std::string_view name) {
  button(svg, svg.bounds(), Look::Normal, 7);
  svg.text({}, name, {.size = 14, .color = white});
}

}  // namespace

void addTranscriptionQuestions(Album& album) {
  album.add("background4", {570, 168}, unnamedBubble);
  album.add("background8", {570, 104}, geneInWords);
  album.add("arrowLeftDNA", {160, 36}, [](Svg& svg) { wayArrow(svg, -1); });
  album.add("arrowRightDNA", {160, 36}, [](Svg& svg) { wayArrow(svg, 1); });
  album.add("template", {139, 29}, [](Svg& svg) { strandName(svg, "template strand"); });
  album.add("coding", {139, 29}, [](Svg& svg) { strandName(svg, "coding strand"); });
}

}  // namespace corvalis::art
