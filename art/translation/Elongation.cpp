// The cast of the ribosome scene: the strand, the subunits, the tRNAs and the release factor.
#include "biology/ModelMrna.h"
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/Ribosome.h"
#include "motifs/Strand.h"
#include "motifs/TransferRna.h"
#include "translation/Chapters.h"

namespace corvalis::art {
namespace {

constexpr double backboneY = 5.2;
constexpr double rootY = backboneY - 0.2;

/// The bases before the start codon are pale, and not set off in threes: they are not translated.
void untranslatedBases(Svg& svg) {
  constexpr std::string_view letters = "GCCGCCACC";
  constexpr double last = insulin::startCodonX - insulin::codonShift + tripletPitch;
  constexpr double first = last - tripletPitch * (letters.size() - 1);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Point root{first + tripletPitch * static_cast<double>(i), rootY};
    svg.fill(Path::rectangle(Box::around(root - Point{0, 6}, {tripletBase.width, 12})), white);
    BaseShape unlettered = tripletBase;
    unlettered.letterSize = 0;
    svg.faded(0.45, [&] { base(svg, baseOf(letters[i]), root, pointingUp, unlettered); });
    svg.text(root - Point{0, 7}, letters.substr(i, 1), {.size = tripletBase.letterSize, .color = navy});
  }
}

/// The whole strand, from its 5' end on the origin.
void modelMrna(Svg& svg) {
  untranslatedBases(svg);
  for (int i = 0; i < std::ssize(insulin::codons); ++i) {
    triplet(svg, insulin::codons.at(i), {insulin::codonX(i), rootY}, pointingUp);
  }
  tube(svg, Path::polyline({{2, backboneY}, {insulin::strandLength - 2, backboneY}}), rna, 3.4);
}

void addStrand(Album& album) {
  double left = 0;
  int number = 0;
  for (const double width : {327, 367, 369}) {
    album.add("mRNApart" + std::to_string(++number), {width, 20}, [middle = left + width / 2](Svg& svg) {
      svg.placed({-middle, 0}, 1, [&] { modelMrna(svg); });
    });
    left += width;
  }
}

/// E, P and A, with the P at `middle`.
void siteLetters(Svg& svg, Point middle, Color color) {
  Point at = middle - Point{insulin::codonShift, 0};
  for (const std::string_view site : {"E", "P", "A"}) {
    svg.text(at, site, {.size = 13, .color = color});
    at.x += insulin::codonShift;
  }
}

constexpr double largePSiteX = 5;
constexpr double smallPSiteX = 10;

void large(Svg& svg) {
  largeSubunit(svg, {-95.5, -62.5, 95.5, 62.5}, largePSiteX);
}

/// A pocket's letter shows where to drop a tRNA, whose anticodon loop then hides it.
void namedLarge(Svg& svg) {
  large(svg);
  siteLetters(svg, {largePSiteX, 32}, navy);
  svg.text({-74.5, 24}, "large\nsubunit", {.size = 9});
}

/// Its top lies low in the picture, clear of the strand's letters.
void small(Svg& svg) {
  smallSubunit(svg, {-92.5, -28, 92.5, 35.5}, smallPSiteX);
}

void namedSmall(Svg& svg) {
  small(svg);
  siteLetters(svg, {smallPSiteX, 0.5}, white);
  svg.text({smallPSiteX, 22}, "small subunit", {.size = 9});
}

/// A protein that mimics a tRNA: one domain reaches up to the chain's bond, another feels the stop codon.
void releaseFactor(Svg& svg) {
  constexpr Color color = Color::hex(0xF59C86);
  // clang-format off
  const Points tip{{-10, -34}, {-3, -34}, {1, -29}, {8, -28}, {13, -22}, {10, -10}, {-5, -9}, {-8, -19},
                   {-13, -26}};
  const Points foot{{-6, 8}, {7, 8}, {10, 17}, {17, 22}, {18.5, 28}, {13, 32.6}, {6.5, 30.5}, {0, 32.7},
                    {-6.5, 30.5}, {-13, 32.6}, {-18.5, 28}, {-17, 22}, {-9, 19}};
  const Points core{{-3, -15}, {4, -16}, {12, -18}, {18.5, -11}, {18.5, -3}, {19.3, 5}, {13, 13}, {4, 14},
                    {-4, 18}, {-13, 17}, {-16.5, 9}, {-19.6, 0}, {-18.5, -11}, {-11, -17}};
  // clang-format on
  protein(svg, tip, color);
  protein(svg, foot, color);
  protein(svg, core, lighter(color, 0.15));
  svg.text({0, 0}, "release\nfactor", {.size = 9.5});
}

}  // namespace

void addElongation(Album& album) {
  addStrand(album);
  album.add("ribosomeTop", {193, 127}, namedLarge);
  album.add("ribosomeUP", {193, 127}, large);
  album.add("ribosomeDown", {187, 73}, namedSmall);
  album.add("ribosomeBOTTOM", {187, 73}, small);
  int number = 0;
  for (const std::string_view codon : insulin::codons) {
    if (!translate(codon)) continue;
    album.add("trna" + std::to_string(++number), transferRnaSize,
              [codon](Svg& svg) { transferRna(svg, codon); });
  }
  album.add("releaseFactor", {41, 71}, releaseFactor);
  album.add("codon", {50, 12}, [](Svg& svg) { label(svg, svg.bounds(), "codon", 9.5); });
  album.add("anticodon", {87, 12}, [](Svg& svg) { label(svg, Box::around({}, {66, 12}), "anticodon", 9.5); });
}

}  // namespace corvalis::art
