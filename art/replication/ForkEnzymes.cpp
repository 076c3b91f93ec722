// The proteins that work at the fork, as the pieces that the steps and the learner move.
#include "motifs/Body.h"
#include "motifs/Enzyme.h"
#include "replication/Chapters.h"

namespace corvalis::art {
namespace {

/// Polymerase III, working leftwards, with the sliding clamp that holds it on the DNA as a ring behind it.
void clampedPolymerase(Svg& svg, double nameSize = 10) {
  const Color clamp = darker(polymeraseIII.color, 0.25);
  const Path ring = Path::rectangle({2, -32.5, 17.5, 32.5}, 8);
  svg.fill(ring, darker(clamp, 0.5));
  tube(svg, ring, clamp, 8.5);
  enzyme(svg, polymeraseIII, {-22, -38, 16, 38}, nameSize);
}

void addEnzyme(Album& album, const char* name, Size size, const Enzyme& which, Size drawn, double nameSize) {
  album.add(name, size, [=, &which](Svg& svg) { enzyme(svg, which, Box::around({}, drawn), nameSize); });
}

}  // namespace

void addForkEnzymes(Album& album) {
  album.add("helicase", {69, 90}, [](Svg& svg) { helicase(svg, svg.bounds()); });
  album.add("polymerase3", {44, 76}, [](Svg& svg) { clampedPolymerase(svg); });
  // In the base-pairing close-up, where the strands lie over it, its name stands apart, between two pairs and
  // in two lines to fit there, over the clamp.
  album.add("polymerase3Unnamed", {44, 76}, [](Svg& svg) { clampedPolymerase(svg, 0); });
  album.add("polymerase3Name", {22, 28}, [](Svg& svg) {
    svg.text({}, "Pol\nIII", {.size = 12, .halo = lighter(polymeraseIII.color, 0.5)});
  });
  // Any taller and it would hide the strands' names and the bases' letters.
  addEnzyme(album, "SSB", {42, 60}, bindingProtein, {38, 25}, 9);
  addEnzyme(album, "primase", {57, 60}, primase, {57, 60}, 10);
  addEnzyme(album, "primaseNew", {74, 103}, primase, {73, 80}, 12);
  addEnzyme(album, "polymeraseI", {64, 71}, polymeraseI, {64, 71}, 11);
  // The lesson draws it at three quarters of its size, and its name as large as the other enzymes' names.
  addEnzyme(album, "polymeraseINew", {104, 142}, polymeraseI, {64, 71}, 14);
  addEnzyme(album, "ligase", {80, 88}, ligase, {76, 80}, 12);
  // The lesson draws it at half size between the two molecules, its name large enough to read there.
  addEnzyme(album, "ligaseHalfSize", {80, 88}, ligase, {76, 80}, 19);
}

}  // namespace corvalis::art
