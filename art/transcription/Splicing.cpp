// Exons, introns, and the spliceosome that cuts the introns out. The RNA's 5' end is at the right.
#include "motifs/Body.h"
#include "motifs/Strand.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

constexpr Size tile{104, 50};
constexpr double pitch = tile.width / 7;

struct Segment {
  std::string_view name;
  std::string_view letters;
  Color color;
  double baseOpacity;
};

constexpr Segment exon{"exon", "CGACCAU", rna, 1};
/// Read from its 5' end, an intron starts with GU and ends with AG.
constexpr Segment intron{"intron", "GACAAUG", Color::hex(0x5D6878), 0.45};

/// Runs on past the tile's edges, so that tiles join without a seam.
void stretchOf(Svg& svg, std::string_view letters, double tileX, Color color, double baseOpacity) {
  const Strand stretch{letters, {tileX - 3 * pitch, -15}, pointingDown, color, pitch, {11.5, 21, 9.5}};
  bases(svg, stretch);
  svg.fill(Path::rectangle(Box::around({tileX, -3}, {tile.width, 26})), white.faded((1 - baseOpacity) * 0.6));
  tube(svg, Path::polyline({{-300, stretch.first.y}, {300, stretch.first.y}}), color, stretch.thickness);
}

void segmentTile(Svg& svg, const Segment& segment) {
  svg.fill(Path::rectangle(svg.bounds()), white);
  stretchOf(svg, segment.letters, 0, segment.color, segment.baseOpacity);
  svg.fill(Path::rectangle({-50.5, 10.5, 50.5, 22.5}, 6), segment.color);
  svg.text({0, 16.3}, segment.name, {.size = 10, .color = white});
}

/// The same bases before they are told apart, in register with the tiles that replace them.
void unsplicedRna(Svg& svg) {
  for (int i = -1; i < 5; ++i)
    stretchOf(svg, (i % 2 == 0 ? exon : intron).letters, -178 + i * tile.width, rna, 1);
}

/// One of the spliceosome's particles: a ring of seven proteins about a hairpin of small RNA.
void particle(Svg& svg, Point center, double radius, double lean, Color color) {
  protein(svg,
          sample(0, 345, 24,
                 [&](double angle) {
                   return center +
                          polar(radius * (0.97 + 0.035 * std::cos(radians(7 * (angle - lean)))), angle);
                 }),
          color);
  svg.placed(Transform::placing(center, lean, radius / 22, radius / 22), [&] {
    for (const double y : {-2, 1, 4}) svg.line({-2.5, y}, {2.5, y}, rna, 0.9);
    svg.stroke(Path("M-10 8Q-2.5 11-2.5 5V-3.5C-9-14 9-14 2.5-3.5V5Q2.5 11 10 8"), rna, 1.9);
  });
}

/// Open, and pointing down from `pivot`.
void scissors(Svg& svg, Point pivot) {
  for (const double side : {-1, 1}) {
    svg.placed(Transform::placing(pivot, side * 22, side, 1), [&] {
      svg.stroke(Path::ellipse({0, -10.5}, 3.2, 4.2), navy, 1.8);
      body(svg, Path("M-1-6.5H1L2 0 1.6 17Q-3.6 8-2 0Z"), haze, 0.7);
    });
  }
  svg.fill(Path::circle(pivot, 1.1), navy);
}

/// Five particles on a protein scaffold that arches over the intron.
void spliceosome(Svg& svg) {
  protein(svg,
          {{0, -42},
           {36, -34},
           {55, -10},
           {60, 22},
           {52, 47},
           {32, 48},
           {22, 26},
           {0, 15},
           {-22, 26},
           {-32, 48},
           {-52, 47},
           {-60, 22},
           {-55, -10},
           {-36, -34}},
          Color::hex(0xBBD0EE));
  particle(svg, {-35, -25}, 19, -35, Color::hex(0x9CCBEE));
  particle(svg, {35, -25}, 19, 35, Color::hex(0xA9DDB8));
  particle(svg, {0, -31}, 20, 0, Color::hex(0xF4B6C8));
  particle(svg, {-42, 30}, 19, -10, Color::hex(0x8FD3CE));
  particle(svg, {42, 30}, 19, 10, Color::hex(0xC4BDF5));
  svg.text({0, 1}, "spliceosome", {.size = 12.5});
  scissors(svg, {0, 34.5});
}

}  // namespace

void addSplicing(Album& album) {
  album.add("mRNAZoomed", {570, tile.height}, unsplicedRna);
  for (const Segment& segment : {exon, intron})
    album.add(std::string(segment.name), tile, [segment](Svg& svg) { segmentTile(svg, segment); });
  album.add("spliceosome", {125, 104}, spliceosome);
}

}  // namespace corvalis::art
