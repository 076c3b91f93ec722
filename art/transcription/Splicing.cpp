// Exons, introns, and the spliceosome that cuts the introns out. The RNA's 5' end is at the right.
#include <array>
#include <string>

#include "biology/ModelPreMrna.h"
#include "motifs/Body.h"
#include "motifs/Strand.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

constexpr double tileHeight = 50;
constexpr double pitch = modelPreMrna::rowPitch;

struct Segment {
  std::string_view name;
  std::string letters;  ///< From the left, one a pitch; the tile is as wide as they are.
  Color color;
  double baseOpacity;
  double nameSize = 10;

  [[nodiscard]] double width() const { return pitch * static_cast<double>(letters.size()); }
};

/// The row lays the 3' end at the left, so each stretch reads from right to left, 5' to 3'.
std::string fromTheLeft(std::string_view fivePrimeFirst) {
  return {fivePrimeFirst.rbegin(), fivePrimeFirst.rend()};
}

/// Exon `number` from the left, where the 3'-most is the first.
Segment exonTile(int number) {
  const int fromFivePrime = static_cast<int>(modelPreMrna::exonLengths.size()) + 1 - number;
  return {.name = "exon",
          .letters = fromTheLeft(modelPreMrna::exon(fromFivePrime)),
          .color = rna,
          .baseOpacity = 1,
          .nameSize = fromFivePrime == 1 ? 7.5 : 10.0};
}

const Segment exon1 = exonTile(1);
const Segment exon2 = exonTile(2);
const Segment exon3 = exonTile(3);
const Segment exon4 = exonTile(4);
/// Its two ends, with a gap for the long stretch between them that is not drawn.
std::string intronEnds() {
  std::string ends{modelPreMrna::intron};
  ends.insert(modelPreMrna::intronBreakAfter, " ");
  return fromTheLeft(ends);
}

const Segment intron{"intron", intronEnds(), Color::hex(0x5D6878), 0.45};
const std::array<const Segment*, 7> preMrna{&exon1, &intron, &exon2, &intron, &exon3, &intron, &exon4};

/// Runs on past the tile's edges, so that tiles join without a seam.
void stretchOf(Svg& svg, const Segment& segment, double left, Color color, double baseOpacity) {
  const double middle = left + segment.width() / 2;
  const Strand stretch{segment.letters, {left + pitch / 2, -15}, pointingDown, color, pitch, {9.6, 21, 9.5}};
  bases(svg, stretch);
  svg.fill(Path::rectangle(Box::around({middle, -3}, {segment.width(), 26})),
           white.faded((1 - baseOpacity) * 0.6));
  tube(svg, Path::polyline({{left - 20, stretch.first.y}, {left + segment.width() + 20, stretch.first.y}}),
       color, stretch.thickness);
  for (std::size_t at = 0; at < segment.letters.size(); ++at) {
    if (segment.letters[at] == ' ')
      breakStrokes(svg, {left + pitch * (static_cast<double>(at) + 0.5), stretch.first.y}, 0.8);
  }
}

void segmentTile(Svg& svg, const Segment& segment) {
  const Box room = svg.bounds();
  svg.fill(Path::rectangle(room), white);
  svg.clipped(Path::rectangle(room),
              [&] { stretchOf(svg, segment, room.left, segment.color, segment.baseOpacity); });
  svg.fill(Path::rectangle({room.left + 1.5, 10.5, room.right - 1.5, 22.5}, 6), segment.color);
  svg.text({0, 16.3}, segment.name, {.size = segment.nameSize, .color = white});
}

/// The same bases, in register with the tiles that replace them and coloured as they are, before their names
/// come: each stretch is kept to its own room, lest an intron's gray run on over an exon's violet.
void unsplicedRna(Svg& svg) {
  const Box room = svg.bounds();
  double left = room.left;
  for (const Segment* segment : preMrna) {
    svg.clipped(Path::rectangle({left, room.top, left + segment->width(), room.bottom}),
                [&] { stretchOf(svg, *segment, left, segment->color, segment->baseOpacity); });
    left += segment->width();
  }
}

/// One of the many proteins that make up the spliceosome: a knobbly lump, longer one way than the other.
void subunit(Svg& svg, Point center, Size size, double lean, Color color) {
  const Transform turned = Transform::placing(center, lean);
  protein(svg,
          sample(0, 345, 24,
                 [&](double angle) {
                   const double wobble = 1 + 0.05 * std::cos(radians(3 * angle + lean));
                   return turned(Point{size.width / 2 * std::cos(radians(angle)),
                                       size.height / 2 * std::sin(radians(angle))} *
                                 wobble);
                 }),
          color);
}

/// One of its small nuclear RNAs: a single violet strand that winds over the proteins, its bases on one side.
void smallNuclearRna(Svg& svg, const Points& course, std::string_view letters) {
  const Points places = spacedAlong(course, 6.2);
  for (std::size_t i = 0; i < places.size() && i + 1 < places.size(); ++i) {
    const double along = bearing(places[i], places[i + 1]);
    const Point root = between(places[i], places[i + 1], 0.5);
    const Color color = colorOf(baseOf(letters[i % letters.size()]));
    svg.line(root, root + polar(5.5, along + 90), outlineOf(color), 3.1);
    svg.line(root, root + polar(5.1, along + 90), color, 2.1);
  }
  tube(svg, Path::curve(course), rna, 3);
}
/// Open, and pointing down from `pivot`.
void scissors(Svg& svg, Point pivot, double scale = 1) {
  for (const double side : {-1, 1}) {
    svg.placed(Transform::placing(pivot, side * 22, side * scale, scale), [&] {
      svg.stroke(Path::ellipse({0, -10.5}, 3.2, 4.2), navy, 1.8);
      body(svg, Path("M-1-6.5H1L2 0 1.6 17Q-3.6 8-2 0Z"), haze, 0.7);
    });
  }
  svg.fill(Path::circle(pivot, 1.1), navy);
}

/// A large complex of many proteins and a few small RNAs. It arches over the intron that it cuts out, whose
/// ends it holds in the notch below.
void spliceosome(Svg& svg) {
  subunit(svg, {-34, -25}, {34, 26}, -25, Color::hex(0x9CCBEE));
  subunit(svg, {0, -35}, {38, 22}, 0, Color::hex(0xA9DDB8));
  subunit(svg, {33, -24}, {32, 26}, 30, Color::hex(0xF4C9A8));
  subunit(svg, {48, 6}, {20, 34}, 8, Color::hex(0xC4BDF5));
  subunit(svg, {-48, 10}, {20, 34}, -8, Color::hex(0x8FD3CE));
  subunit(svg, {-38, 41}, {28, 16}, 8, Color::hex(0xF2B8CB));
  subunit(svg, {38, 41}, {28, 16}, -8, Color::hex(0xA9C4F0));
  protein(svg,
          {{0, -32},
           {32, -27},
           {48, -8},
           {50, 20},
           {46, 38},
           {30, 40},
           {20, 24},
           {0, 16},
           {-20, 24},
           {-30, 40},
           {-46, 38},
           {-50, 20},
           {-48, -8},
           {-32, -27}},
          Color::hex(0xBBD0EE));
  smallNuclearRna(svg, {{-36, -15}, {-22, -23}, {-6, -25}, {10, -22}, {24, -24}, {36, -16}}, "UACUAAC");
  smallNuclearRna(svg, {{-38, 36}, {-42, 22}, {-34, 10}}, "GAUAC");
  smallNuclearRna(svg, {{34, 10}, {42, 22}, {38, 36}}, "CAGUA");
  svg.text({0, 2}, "spliceosome", {.size = 12.5});
  // It cuts where the intron meets the exon on either side, so a pair of scissors stands over each border.
  for (const double side : {-1, 1}) scissors(svg, {side * intron.width() / 2, 37}, 0.7);
}

}  // namespace

void addSplicing(Album& album) {
  double width = 0;
  for (const Segment* segment : preMrna) width += segment->width();
  album.add("mRNAZoomed", {width, tileHeight}, unsplicedRna);
  const std::array<std::pair<const char*, const Segment*>, 5> tiles{
      {{"exon1", &exon1}, {"exon2", &exon2}, {"exon3", &exon3}, {"exon4", &exon4}, {"intron", &intron}}};
  for (const auto& [name, segment] : tiles) {
    album.add(name, {segment->width(), tileHeight}, [tile = segment](Svg& svg) { segmentTile(svg, *tile); });
  }
  album.add("spliceosome", {125, 104}, spliceosome);
  // Between the tail and the exons, where the rest of the mRNA is left out: unlike the strokes that cut its
  // introns short, so that it is not taken for one more intron.
  album.add("strandBreak", {12, 14}, [](Svg& svg) { restLeftOut(svg, {}, rna, 0); });
}

}  // namespace corvalis::art
