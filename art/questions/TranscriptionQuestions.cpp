#include "questions/TranscriptionQuestions.h"

#include <array>
#include <utility>

#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/TranscriptionBubble.h"
#include "motifs/WindingStrand.h"

namespace corvalis::art {
namespace {

void endMark(Svg& svg, Point at, std::string_view end, Color color = parentDna) {
  svg.text(at, end, {.size = 13, .color = color, .halo = color == rna ? white : transparent});
}

/// Three bases of it are paired with the template, the last at `growingEnd`. Its 5' end has come loose, and
/// hangs back to leave room for the ticks.
void youngRna(Svg& svg, Point growingEnd, std::string_view letters) {
  const Points course{{-7, 0}, {12, 0}, {30, 0}, {39, 6}, {39, 20}, {34, 38}, {27, 56}};
  bases(svg, {letters, growingEnd, pointingUp, rna, bubble::pitch});
  windingStrand(svg, {.course = transformed(course, Transform::placing(growingEnd)),
                      .sequence = "    CAUC",
                      .pitch = 12,
                      .shape = {8.5, 14, 0}});
  endMark(svg, growingEnd - Point{17, 0}, "3'", rna);
  endMark(svg, growingEnd + Point{15, 54}, "5'", rna);
  svg.text(growingEnd + Point{17, 15}, "RNA", {.size = 12, .color = rna, .halo = white});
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
  endMark(svg, {-121, -78.5}, "5'");
  endMark(svg, {-121, 78.5}, "3'");
  endMark(svg, {141, -63}, "3'");
  endMark(svg, {141, 63}, "5'");
}

/// Six stretches of a gene, each under one of the question's grey fields, which is why their letters are
/// black on white. Read from its 5' end, on the right, the lower strand starts with a TATA box and ends with
/// AATAAA, the signal that ends a human transcript.
void geneInWords(Svg& svg) {
  constexpr std::array<std::pair<double, std::string_view>, 6> words{
      {{-160, "AAATAA"}, {-97, "CGTCAG"}, {-33, "GACCTG"}, {32, "CTGGAC"}, {94, "GCGGTA"}, {157, "AAATAT"}}};
  constexpr Lettering letter{.size = 10.5, .color = black};
  for (const auto& [middle, coding] : words) {
    const std::string read = partnersOf(coding);
    for (std::size_t i = 0; i < coding.size(); ++i) {
      const double x = middle + 8.4 * (static_cast<double>(i) - 2.5);
      svg.text({x, -35.5}, read.substr(i, 1), letter);
      svg.text({x, -24.5}, coding.substr(i, 1), letter);
    }
    svg.stroke(Path::rectangle(Box::around({middle, -30}, {55, 25})), navy, 1.2);
  }
  for (const double y : {-44.5, -15.5}) tube(svg, Path::polyline({{-200, y}, {197, y}}), parentDna, 4.5);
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
  // Square, and to the very edge, so that it hides the box that it is dropped on.
  button(svg, Box::around({}, {141, 31}), Look::Normal, 0);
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
