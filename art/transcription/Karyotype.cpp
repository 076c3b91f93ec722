// The human chromosome set, and chromosome 11 with three of its genes.
#include <array>

#include "motifs/Chromosome.h"
#include "motifs/Label.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

// The Giemsa bands of each chromosome from the tip of its short arm, at about five million base pairs to a
// character: '.' is pale, '-' medium and '#' dark. The bar is the centromere.
constexpr std::array<std::string_view, 22> autosomeBands{
    "......-.-.-..####.-.##.-.|###..-.-.-.###.-.#..#..",
    "..-#..-.-##.#..##.|..-.-.#.-##.##.-.###..-.##.-.",
    "#...###...-.-.-##-|-#.##.-.-#..-.###.-.-.",
    "..-##.###.|-.###.-.-.##.-.##.-.-.##.#..",
    "..-.###-.|-..-..####.#####...-.###..",
    ".-.##...-##-|##.##.###.-.##.-..-.-.",
    "..###.-.-#..|-..####..###.-..-..",
    ".-.##..#.|-.-.-.##.-.###.-.#..",
    ".-#.###..|--..##.-..##.#....",
    "..-.##-.|..###..-##..##.-.-.",
    "...-#.###.|-....-####.##..-.",
    "..-###.|##...-.####.-....-..",
    "-.-|..-.-..###.-###..-.",
    "-.-|..-.###.-...###....",
    "-.-|..-#..##.-....-.##",
    "...-.-.|##..#..-#..",
    "...-.|-..-..##.##..",
    ".-..|.####...###.",
    "...-.#|#..-..-",
    ".-##.-|-..-.#.",
    "-.-|###.-..",
    "-.-|-..#....",
};
constexpr std::string_view xBands = ".-.-.###.-..|-..####.-.-.##.-##.";
constexpr std::string_view yBands = ".-.|-..-####";

Chromosome stained(std::string_view pattern, double length, double width) {
  Chromosome chromosome{.length = length, .width = width, .color = lighter(chromosomeColor, 0.4)};
  const auto share = [&](std::size_t index) {
    return static_cast<double>(index) / static_cast<double>(pattern.size());
  };
  for (std::size_t from = 0, to = 0; from < pattern.size(); from = to) {
    const char stain = pattern[from];
    to = std::min(pattern.find_first_not_of(stain, from), pattern.size());
    if (stain == '|') chromosome.centromere = (share(from) + share(to)) / 2;
    if (stain != '.')
      chromosome.bands.push_back({share(from), share(to), navy.faded(stain == '#' ? 0.95 : 0.45)});
  }
  return chromosome;
}

/// Draws one chromosome of the set and returns its length. Number 11 is the close-up at a scale of 0.22.
double inTheSet(Svg& svg, Point center, std::string_view pattern) {
  const double size = static_cast<double>(pattern.size()) / static_cast<double>(autosomeBands[10].size());
  const double length = 43.3 * std::pow(size, 0.9);
  svg.placed(center, 1, [&] { chromatid(svg, stained(pattern, length, 7)); });
  return length;
}

/// The set; once one copy of chromosome 11 has been lifted out of it, its pair keeps only the other.
void karyotype(Svg& svg, bool lifted = false) {
  constexpr int perRow = 12;
  constexpr double lowerRow = 38;
  // The two members of a pair stand apart, each plainly one chromosome, as a karyotype shows them.
  constexpr double apart = 6.5;
  const Lettering lettering{.size = 11, .color = navy};
  for (int i = 0; i < static_cast<int>(autosomeBands.size()); ++i) {
    const Point center{-182.0 + 34 * (i % perRow), i < perRow ? -57 : lowerRow};
    if (!lifted || i != 10) inTheSet(svg, center - Point{apart, 0}, autosomeBands.at(i));
    const double length = inTheSet(svg, center + Point{apart, 0}, autosomeBands.at(i));
    svg.text(center + Point{0, length / 2 + 8}, std::to_string(i + 1), lettering);
  }
  const double xLength = inTheSet(svg, {175, lowerRow - 3}, xBands);
  inTheSet(svg, {191, lowerRow + 11}, yBands);
  svg.text({175, lowerRow + xLength / 2 + 5}, "X", lettering);
  svg.text({191, lowerRow + xLength / 2 + 5}, "Y", lettering);
}

void autosomesLabel(Svg& svg) {
  bracket(svg, {5, 75}, {5, -86.5}, 4.5);
  svg.text({-4, -6}, "autosomes (22 pairs)", {.size = 11, .color = navy, .rotation = -90});
}

void sexChromosomesLabel(Svg& svg) {
  svg.fill(Path::rectangle({-25, -45, 15, 26}, 6), mist);
  bracket(svg, {15, 27}, {-25, 27}, 4.5);
  svg.text({-3, 37}, "sex chromosomes", {.size = 11, .color = navy});
}

struct Gene {
  std::string_view symbol;
  std::string_view product;
  Color color;
  double y;  ///< On the close-up of chromosome 11.
  double height;
  double cardY;
};

constexpr std::array<Gene, 3> genes{{
    {"INS", "insulin gene", Color::hex(0xF2707F), -88, 12, -78},
    {"PAX6", "eye formation", Color::hex(0x4CC3A5), -56, 6, -47},
    {"PGR", "progesterone receptor", Color::hex(0x4CC3A5), 48, 6, 48},
}};

void chromosome11(Svg& svg) {
  Chromosome chromosome = stained(autosomeBands[10], 194, 30);
  chromosome.centromere = 0.5 - 21 / chromosome.length;
  for (const Gene& gene : genes) {
    chromosome.bands.push_back({0.5 + (gene.y - gene.height / 2) / chromosome.length,
                                0.5 + (gene.y + gene.height / 2) / chromosome.length, gene.color});
  }
  chromatid(svg, chromosome);
}

void geneNames(Svg& svg) {
  for (const Gene& gene : genes) {
    const Color accent = darker(gene.color, 0.45);
    const Lettering small{.size = 9, .align = Align::Left, .weight = Weight::Regular};
    const double right = -38 + widthOf(gene.product, small);
    svg.stroke(Path::polyline({{-58, gene.y}, {-55, gene.y}, {-49, gene.cardY}}), accent, 1.2);
    svg.draw(Path::rectangle({-49, gene.cardY - 13, right, gene.cardY + 13}, 7),
             {.fill = lighter(gene.color, 0.86), .stroke = gene.color});
    svg.text({-43.5, gene.cardY - 5}, gene.symbol,
             {.size = 11, .color = darker(accent, 0.2), .align = Align::Left});
    svg.text({-43.5, gene.cardY + 6}, gene.product, small);
  }
}

}  // namespace

void addKaryotype(Album& album) {
  album.add("chromosomes", {413, 192}, [](Svg& svg) { karyotype(svg); });
  album.add("chromosomesLifted", {413, 192}, [](Svg& svg) { karyotype(svg, true); });
  album.add("autosomes", {21, 175}, autosomesLabel);
  album.add("sexCHromosomes", {103, 92}, sexChromosomesLabel);
  album.add("chromosome11", {38, 199}, chromosome11);
  album.add("genesNames", {118, 184}, geneNames);
}

}  // namespace corvalis::art
