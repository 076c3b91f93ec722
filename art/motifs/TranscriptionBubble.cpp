#include "motifs/TranscriptionBubble.h"

#include <algorithm>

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

void openStrands(Svg& svg, double from, double to, double firstBase, double letterSize, double groundChange,
                 Color otherGround, std::string_view beyondFirst) {
  const std::string repeat(modelGene::templateRepeat.rbegin(), modelGene::templateRepeat.rend());
  // The repeat runs on leftwards from the first base, as many times as reach the left end, and only then
  // does the upper strand start again with the letters beyond the first base.
  std::string fromLeft = repeat;
  if (!beyondFirst.empty()) {
    const auto turns = static_cast<std::size_t>((firstBase - from) / (pitch * repeat.size())) + 2;
    fromLeft.clear();
    for (std::size_t turn = 0; turn < turns; ++turn) fromLeft += repeat;
    fromLeft += beyondFirst;
  }
  Helix closed = parentHelix();
  closed.from = from;
  closed.to = to;
  closed.twist = 0;
  closed.groove = 180;
  svg.fill(Path::rectangle({from, -radius, to, radius}), white);
  if (groundChange > from)
    svg.fill(Path::rectangle({from, -radius, std::min(groundChange, to), radius}), otherGround);
  // Its neck lies beyond the end, so that the strands stay apart all the way.
  fork(svg, {.closed = closed,
             .upperY = -radius,
             .lowerY = radius,
             .shoulder = to + 100,
             .neck = to + 139,
             .sequence = fromLeft,
             .lastBase = firstBase + pitch * static_cast<double>(beyondFirst.size()),
             .pitch = pitch,
             .shape = {.letterSize = letterSize}});
}

void polymerase(Svg& svg, double nameSize, const Box& opening) {
  const Color color = rnaPolymerase.color;
  constexpr double wall = modelGene::thinWall;
  constexpr double rimReach = 12;  ///< Of the rims, past the walls.
  const Box frame{opening.left - 26, body.top, opening.right + 26, body.bottom};
  const double left = opening.left;
  const double right = opening.right;
  // The rims are as deep as the thick body's; the walls meet them in a short slope, above and below the DNA.
  // clang-format off
  const Points corners{{left - rimReach, frame.top}, {right + rimReach, frame.top},
                       {right + rimReach, opening.top + 4}, {right + wall, opening.top + 12},
                       {right + wall, opening.bottom - 12}, {right + rimReach, opening.bottom - 4},
                       {right + rimReach, frame.bottom}, {left - rimReach, frame.bottom},
                       {left - rimReach, opening.bottom - 4}, {left - wall, opening.bottom - 12},
                       {left - wall, opening.top + 12}, {left - rimReach, opening.top + 4}};
  // clang-format on
  Path outline = Path::roundedPolygon(corners, 5);
  outline.add(hole(opening, 8));
  svg.fill(outline, svg.lit(color));
  svg.fill(hole(opening, 8), color.faded(0.2));
  svg.clipped(outline, [&] {
    svg.stroke(hole(opening, 8), darker(color, 0.22), 2.4);
    const Point glint{left - rimReach + 13, frame.top + 7};
    svg.fill(Path::ellipse(glint, 7, 2.5, -15), white.faded(0.42));
  });
  svg.stroke(outline, outlineOf(color), 1);
  if (nameSize > 0)
    svg.text({frame.center().x, (opening.top + frame.top) / 2 + 0.5}, "RNA polymerase", {.size = nameSize});
}

Point leavingRna(Svg& svg, Point leaves, std::string_view letters, double letterSize) {
  // The straight run at its end is laid in steps as long as those of the bend, so that the curve through
  // them stays straight where it leaves the bend.
  // Its first base stands clear of the enzyme's back wall, not over it: the backbone runs on straight a
  // little past the window before the bases begin.
  constexpr double pastWall = 6;
  tube(svg, Path::curve({leaves, leaves + Point{pastWall + 1, 0}}), rna, WindingStrand{}.thickness);
  leaves.x += pastWall;
  const auto& way = modelGene::exitCourse;
  Points course;
  for (std::size_t i = 0; i + 1 < way.size(); ++i) course.push_back(leaves + way[i]);
  constexpr double step = 16;
  // Beyond the course's end, the straight run goes on as far as a long RNA needs.
  const double runsTo = std::max(way.back().x, static_cast<double>(letters.size() + 1) * pitch);
  for (double x = way[way.size() - 2].x + step; x <= runsTo; x += step)
    course.push_back(leaves + Point{x, way.back().y});
  // Long enough for the letters, each once, and half a pitch of backbone beyond the last.
  Points halfSteps = spacedAlong(course, pitch / 2);
  halfSteps.resize(std::min(halfSteps.size(), 2 * letters.size() + 2));
  windingStrand(svg, {.course = halfSteps,
                      .sequence = letters,
                      .pitch = pitch,
                      .shape = {.width = 11.5, .length = 22, .letterSize = letterSize}});
  return halfSteps.back();
}

}  // namespace corvalis::art::bubble
