// The four bases as tiles to pair and to sort, with the places where they go.
#include <string>

#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/Nucleotide.h"
#include "questions/Chapters.h"

namespace corvalis::art {
namespace {

/// The base's rings, its letter and its name. The margin keeps the question's text and the Next arrow clear.
void tile(Svg& svg, Base base) {
  card(svg, Box::around({}, {94, 74}), lighter(colorOf(base), 0.75));
  const Point sixRing{isPurine(base) ? 13.0 : 0.0, -8.5};
  Molecule molecule;
  addBase(molecule, base, Transform::placing(sixRing, -30, 21, 21));
  for (const Points& ring : molecule.rings()) body(svg, Path::polygon(ring), colorOf(base), 1.5);
  svg.text(sixRing, std::string(1, letterOf(base)), {.size = 22});
  svg.text({0, 24}, nameOf(base), {.size = 14});
}

void hydrogenBonds(Svg& svg, int count) {
  for (int bond = 0; bond < count; ++bond) {
    const double y = (bond - (count - 1) / 2.0) * 8;
    svg.draw(Path::polyline({{-8, y}, {8, y}}), {.stroke = teal, .width = 2.6, .dash = 3.2});
  }
}

}  // namespace

void addBaseTiles(Album& album) {
  for (const Base base : {Base::A, Base::C, Base::G, Base::T}) {
    album.add(letterOf(base) + std::string("Rectangle"), {102, 84}, [base](Svg& svg) { tile(svg, base); });
  }
  // Its corners are round enough to vanish under a tile when it is squeezed to a tile's size.
  album.add("black_area", {193, 100}, [](Svg& svg) {
    svg.fill(Path::rectangle({-86, -42.5, 86, 42.5}, 16),
             svg.linear({0, -43}, {0, 43}, {{0, deep}, {1, navy}}));
  });
  album.add("Binding2", {18, 13}, [](Svg& svg) { hydrogenBonds(svg, 2); });
  album.add("Binding3", {18, 21}, [](Svg& svg) { hydrogenBonds(svg, 3); });
}

}  // namespace corvalis::art
