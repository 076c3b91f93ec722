#include "motifs/TranscriptionBubble.h"

#include "motifs/Body.h"
#include "motifs/Enzyme.h"
#include "motifs/Fork.h"
#include "motifs/WindingStrand.h"

namespace corvalis::art::bubble {
namespace {

// clang-format off
/// Broad and nearly square, so that the window takes most of it; within -1 to 1 both ways.
const Points bodyOutline{{-0.55, -1}, {0.2, -0.99}, {0.72, -0.95}, {0.98, -0.62}, {1, 0.05}, {0.96, 0.64},
                         {0.64, 0.98}, {-0.1, 1}, {-0.7, 0.97}, {-0.98, 0.62}, {-0.92, 0.2}, {-0.9, -0.2},
                         {-0.99, -0.64}};
// clang-format on

/// Runs the other way round from the body's outline, so that it leaves a hole in it.
Path hole(const Box& box, double corner) {
  Path path;
  path.moveTo({box.left + corner, box.top})
      .quadTo({box.left, box.top}, {box.left, box.top + corner})
      .lineTo({box.left, box.bottom - corner})
      .quadTo({box.left, box.bottom}, {box.left + corner, box.bottom})
      .lineTo({box.right - corner, box.bottom})
      .quadTo({box.right, box.bottom}, {box.right, box.bottom - corner})
      .lineTo({box.right, box.top + corner})
      .quadTo({box.right, box.top}, {box.right - corner, box.top})
      .close();
  return path;
}

}  // namespace

std::string transcriptFromLeft(int count) {
  std::string letters;
  for (int i = count - 1; i >= 0; --i) letters += letterOf(modelGene::transcriptAt(i));
  return letters;
}

void openStrands(Svg& svg, double from, double to, double firstBase, double letterSize) {
  const std::string fromLeft(modelGene::templateRepeat.rbegin(), modelGene::templateRepeat.rend());
  Helix closed = parentHelix();
  closed.from = from;
  closed.to = to;
  closed.twist = 0;
  closed.groove = 180;
  svg.fill(Path::rectangle({from, -radius, to, radius}), white);
  // Its neck lies beyond the end, so that the strands stay apart all the way.
  fork(svg, {.closed = closed,
             .upperY = -radius,
             .lowerY = radius,
             .shoulder = to + 100,
             .neck = to + 139,
             .sequence = fromLeft,
             .lastBase = firstBase,
             .pitch = pitch,
             .shape = {.letterSize = letterSize}});
}

void polymerase(Svg& svg, double nameSize) {
  const Color color = rnaPolymerase.color;
  Path outline = Path::blob(
      transformed(bodyOutline, Transform::placing(body.center(), 0, body.width() / 2, body.height() / 2)));
  outline.add(hole(window, 16));
  svg.fill(outline, svg.lit(color));
  // The enzyme is seen through where it holds the DNA open, as a tint over the bubble, so that it reads as
  // one protein wrapped round the bubble rather than a frame.
  svg.fill(hole(window, 16), color.faded(0.2));
  svg.clipped(outline, [&] {
    // The rim of the window is in shade, as the inside of a hollow is.
    svg.stroke(hole(window, 16), darker(color, 0.22), 7);
    svg.stroke(hole(window, 16), darker(color, 0.1), 3.5);
    const Point glint{body.left + 13, body.top + 22};
    svg.fill(Path::ellipse(glint, 7, 3.5, -60), white.faded(0.42));
  });
  svg.stroke(outline, outlineOf(color), 1);
  if (nameSize > 0)
    svg.text({body.center().x, (window.top + body.top) / 2 + 0.5}, "RNA polymerase", {.size = nameSize});
}

void leavingRna(Svg& svg, Point leaves, std::string_view letters, double length, double letterSize) {
  Points course;
  for (const Point point : modelGene::exitCourse) course.push_back(leaves + point);
  course.back() = leaves + Point{length, modelGene::exitCourse.back().y};
  windingStrand(svg, {.course = course,
                      .sequence = letters,
                      .pitch = pitch,
                      .shape = {.width = 11.5, .length = 22, .letterSize = letterSize}});
}

}  // namespace corvalis::art::bubble
