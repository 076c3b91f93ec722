// The pictures of the questions on which way a strand runs.
#include "motifs/Body.h"
#include "motifs/Fork.h"
#include "motifs/Label.h"
#include "questions/Chapters.h"

namespace corvalis::art {
namespace {

/// Shown twice, face to face, so its base is no particular one. The base lies at y 6, where it meets its
/// partner's once that is turned over and lowered by 12. It has no words: the question sets them, to keep
/// them upright, the 3' OH among them at the end of its bond.
void directedNucleotide(Svg& svg) {
  constexpr Point phosphate{-52, -32};
  const Points sugar = sample(-90, 198, 5, [](double angle) { return Point{-12, 13} + polar(23, angle); });
  const Point threePrime = sugar[3] + Point{-9, 9};
  svg.stroke(Path::polyline({phosphate, {-46, -2}, sugar[4]}), navy, 2.4);
  svg.line(sugar[3], threePrime, navy, 2.4);
  svg.line(sugar[1], {40, 6}, navy, 2.4);
  body(svg, Path::roundedPolygon(sugar, 3), sugarColor, 1.2);
  bead(svg, phosphate, 15, phosphateColor);
  body(svg,
       Path::polygon(sample(0, 300, 6,
                            [](double angle) {
                              return Point{64, 6} + polar(28, angle);
                            })),
       haze, 1.2);
  // Clear of the 5' and the 3' at its ends.
  arrow(svg, {{-84, -25}, {-84, 25}}, teal, 4);
}

/// A fork whose ends are marked on the closed side only. Both are parent strands, drawn in their colour.
void halfMarkedFork(Svg& svg) {
  constexpr double neck = 42;
  const Helix closed{.from = -180, .to = 160, .twist = turnEvery(126, neck)};
  fork(svg, {.closed = closed,
             .upperY = -60,
             .lowerY = 58,
             .shoulder = 0,
             .neck = neck,
             .sequence = "GACATGCAGTCA",
             .lastBase = -8});
  svg.text({174, closed.strandAt(0, closed.to).y}, "3'", {.size = 14});
  svg.text({174, closed.strandAt(1, closed.to).y}, "5'", {.size = 14});
}

}  // namespace

void addStrandDirections(Album& album) {
  album.add("nucleotide", {195, 97}, directedNucleotide);
  album.add("dnaTestReplication", {369, 150}, halfMarkedFork);
}

}  // namespace corvalis::art
