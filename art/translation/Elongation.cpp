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

/// The whole strand, from its 5' end on the origin. The bases before the start codon are pale: they are not
/// translated.
void modelMrna(Svg& svg) {
  constexpr double backboneY = 5.2;
  const auto threeBases = [&](std::string_view letters, double x) {
    triplet(svg, letters, {x, backboneY - 0.2}, pointingUp, 10.4);
  };
  svg.fill(Path::rectangle({9, -4, insulin::startCodonX - 22, backboneY}), white);
  svg.faded(0.68, [&] {
    double x = insulin::startCodonX - insulin::codonShift;
    for (const std::string_view leader : {"ACC", "GCC", "GCC"}) {
      threeBases(leader, x);
      x -= 3 * tripletPitch;
    }
  });
  for (int i = 0; i < std::ssize(insulin::codons); ++i) threeBases(insulin::codons.at(i), insulin::codonX(i));
  tube(svg, Path::polyline({{2, backboneY}, {insulin::strandLength - 2, backboneY}}), rna, 3.4);
}

void addStrand(Album& album) {
  double left = 0;
  int number = 0;
  for (const double width : {327, 367, 369}) {
    album.add("mRNApart" + std::to_string(++number), {width, 14}, [middle = left + width / 2](Svg& svg) {
      svg.placed({-middle, 0}, 1, [&] { modelMrna(svg); });
    });
    left += width;
  }
}

void large(Svg& svg) {
  largeSubunit(svg, {-95.5, -62.5, 95.5, 62.5}, 5);
}

void namedLarge(Svg& svg) {
  large(svg);
  svg.text({-74.5, 24}, "large\nsubunit", {.size = 9});
}

constexpr double smallPSiteX = 10;

/// Its top lies low in the picture, clear of the strand's letters.
void small(Svg& svg) {
  smallSubunit(svg, {-92.5, -28, 92.5, 35.5}, smallPSiteX);
}

void namedSmall(Svg& svg) {
  small(svg);
  double x = smallPSiteX - insulin::codonShift;
  for (const std::string_view site : {"E", "P", "A"}) {
    svg.text({x, 0.5}, site, {.size = 13, .color = white});
    x += insulin::codonShift;
  }
  svg.text({smallPSiteX, 22}, "small subunit", {.size = 9});
}

/// A protein that mimics a tRNA: one domain reaches up to the chain's bond, another feels the stop codon.
void releaseFactor(Svg& svg) {
  constexpr Color color = Color::hex(0xF59C86);
  // clang-format off
  const Points tip{{-10, -34}, {-3, -34}, {1, -29}, {8, -28}, {13, -22}, {10, -10}, {-5, -9}, {-8, -19}, {-13, -26}};
  const Points foot{{-6, 8}, {7, 8}, {10, 17}, {17, 22}, {18.5, 30}, {13, 34.6}, {6.5, 32.5}, {0, 34.7},
                    {-6.5, 32.5}, {-13, 34.6}, {-18.5, 30}, {-17, 23}, {-9, 19}};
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
