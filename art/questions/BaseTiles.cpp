// The four bases as tiles to pair and to sort, with the places where they go.
#include <cmath>
#include <string>

#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/Strand.h"
#include "questions/Chapters.h"

namespace corvalis::art {
namespace {

/// The base as the lesson draws it, pointing across the tile at where its partner lies, on a stub of its
/// strand, with its name under it. The margin keeps the question's text and the Next arrow clear.
void tile(Svg& svg, Base which, double pointing) {
  card(svg, Box::around({}, {94, 74}), lighter(colorOf(which), 0.75));
  const double towards = std::cos(radians(pointing));
  const Point root{-28 * towards, -9};
  tube(svg, Path::polyline({root - Point{0, 17}, root + Point{0, 17}}), parentDna, 6);
  base(svg, which, root, pointing, {.width = 24, .length = 52, .letterSize = 20});
  svg.text({0, 25}, nameOf(which), {.size = 14});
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
    const std::string name = letterOf(base) + std::string("Rectangle");
    album.add(name, {102, 84}, [base](Svg& svg) { tile(svg, base, 0); });
    // As it lies in a box on the right of its pair, pointing at its partner on the left.
    album.add(name + "Left", {102, 84}, [base](Svg& svg) { tile(svg, base, 180); });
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
