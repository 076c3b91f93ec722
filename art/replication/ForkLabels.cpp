// The names, end marks and signs that appear around the fork.
#include "motifs/Label.h"
#include "motifs/Strand.h"
#include "replication/Fork.h"

namespace corvalis::art {
namespace {

void namePointingAt(Svg& svg, Point center, std::string_view name, Point thing) {
  leader(svg, center, thing);
  label(svg, center, name);
}

void startingLabels(Svg& svg) {
  namePointingAt(svg, {-150, -20}, "Helicase", {-194, -20});
  namePointingAt(svg, {-30, -8}, "Parent DNA", {-30, 13});
  namePointingAt(svg, {125, -20}, "Origin of replication", {125, 1.5});
}

/// It points at the origin while helicase is still on its way there.
void helicaseLabel(Svg& svg) {
  leader(svg, {}, {0, 12});
  label(svg, {-50, -14, 50, 4}, "Helicase starts here", 9.5);
}

void polymeraseLabel(Svg& svg) {
  leader(svg, {}, {0, -12});
  label(svg, {-50, -4.5, 50, 13.5}, "DNA polymerase III", 9.5);
}

void forkDirection(Svg& svg) {
  label(svg, svg.bounds(), "", 14);
  arrow(svg, {{-24, 0}, {-68, 0}}, navy, 3);
  svg.text({26, -5.5}, "Replication fork", {.size = 10.5, .color = navy});
  svg.text({26, 6}, "moves this way", {.size = 9.5, .color = navy, .weight = Weight::Regular});
}

/// A slim pill, pushed to the side of the picture that a binding protein leaves free.
void templateName(Svg& svg, std::string_view name, double y) {
  label(svg, Box::around({8, y}, {92, 13.5}), name, 9.5);
}

void endMark(Svg& svg, std::string_view end) {
  svg.text({0.1, 0}, end, {.size = 13, .halo = white});
}

/// A magnifying glass on the place where one Okazaki fragment runs up to the primer of the next.
void fragmentsCloseUp(Svg& svg) {
  const Path lens = Path::circle({}, 44);
  const auto row = [&](std::string_view letters, Point first, double pointing, Color color, double overhang) {
    strand(svg, {letters,
                 first,
                 pointing,
                 color,
                 19,
                 {.width = 14.5, .length = 21, .letterSize = 11},
                 7.5,
                 overhang});
  };
  svg.fill(lens, mist);
  svg.clipped(lens, [&] {
    row("CATC", {-28.5, 34}, pointingUp, parentDna, 12);
    row("GG", {-47.5, -8}, pointingDown, newDna, 14);
    row("UA", {-9.5, -8}, pointingDown, rna, 3);
    row("GA", {28.5, -8}, pointingDown, newDna, 3);
  });
  svg.text({0, -27.5}, "Okazaki\nfragments", {.size = 9.5, .color = navy});
  leader(svg, {-22, -17}, {-30, -8});
  leader(svg, {22, -17}, {32, -8});
  svg.stroke(lens, white, 5);
  svg.stroke(lens, teal, 2.6);
}

/// A bold sign with a white rim, so that it reads over anything.
void sign(Svg& svg, const Path& strokes, Color color) {
  svg.stroke(strokes, white, 8.5);
  svg.stroke(strokes, outlineOf(color), 6.2);
  svg.stroke(strokes, svg.linear({-10, -10}, {10, 10}, {{0, lighter(color, 0.2)}, {1, color}}), 4.8);
}

}  // namespace

void addForkLabels(Album& album) {
  album.add("captions", {394, 76}, startingLabels);
  album.add("labelHelicase", {100, 29}, helicaseLabel);
  album.add("labelRNAPrimer", {115, 30}, [](Svg& svg) {
    namePointingAt(svg, {0, -2.5}, "RNA primer", {0, 12.5});
  });
  album.add("labelPolymerase3", {100, 29}, polymeraseLabel);
  album.add("labelreplicationFork", {156, 29}, forkDirection);
  album.add("leadingStrand", {115, 20}, [](Svg& svg) { templateName(svg, "Leading template", -2); });
  album.add("laggingStrand", {115, 20}, [](Svg& svg) { templateName(svg, "Lagging template", 2); });
  album.add("prime3", {11, 12}, [](Svg& svg) { endMark(svg, "3'"); });
  album.add("prime5", {11, 12}, [](Svg& svg) { endMark(svg, "5'"); });
  album.add("circleZoom", {93, 93}, fragmentsCloseUp);
  album.add("x", {35, 25}, [](Svg& svg) { sign(svg, Path("M-8 -8L8 8M8 -8L-8 8"), Color::hex(0xD9232E)); });
  album.add("v", {32, 31}, [](Svg& svg) { sign(svg, Path("M-11 1L-3.5 10L11 -10"), Color::hex(0x1E9E50)); });
}

}  // namespace corvalis::art
