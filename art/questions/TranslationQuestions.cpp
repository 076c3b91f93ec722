// The pictures that only the translation test shows.
#include "motifs/AminoAcidModel.h"
#include "motifs/Body.h"
#include "motifs/Ribosome.h"
#include "questions/Chapters.h"

namespace corvalis::art {
namespace {

/// Alanine, cut into the parts that the learner chooses between.
void addAminoAcidParts(Album& album) {
  static constexpr AminoAcidModel model{.carbon = {-2, 10},
                                        .hydrogen = {-2, -56},
                                        .sideChain = {-2, 80},
                                        .nitrogen = {-84, -8},
                                        .aminoHydrogen1 = {-104, -60},
                                        .aminoHydrogen2 = {-136, 16},
                                        .carboxylCarbon = {80, -8},
                                        .carbonylOxygen = {100, -64},
                                        .hydroxylOxygen = {132, 20},
                                        .hydroxylHydrogen = {174, -4},
                                        .radius = 18.5,
                                        .isAlanine = true};
  const auto addPart = [&](const std::string& name, Size size, Point center) {
    album.add(name, size,
              [center](Svg& svg) { svg.placed(center * -1, 1, [&] { aminoAcidModel(svg, model); }); });
  };
  addPart("aminoacidC", {97, 97}, {0, 10});
  addPart("aminoacidH", {79, 52}, {-2, -58});
  addPart("aminoacidR", {96, 74}, {-2, 95});
  addPart("aminoacidHN", {119, 126}, {-108, -28});
  addPart("aminoacidCOH", {145, 132}, {120, -24});
}

/// Drawn to fit the tRNAs at 181 by 177, the smaller of its two sizes. The mRNA is a bare backbone, which
/// vanishes under the full strand where a question lays that on top.
void wholeRibosome(Svg& svg) {
  constexpr double pSiteX = 10;
  svg.placed({}, svg.bounds().width() / 181, [&] {
    largeSubunit(svg, {-89, -87.5, 89.5, 41}, pSiteX);
    smallSubunit(svg, {-84, 39, 89, 87.5}, pSiteX);
    tube(svg, Path::polyline({{-88.5, 40.2}, {88.5, 40.2}}), rna, 3.4);
  });
}

/// The mRNA's bare backbone, as the whole ribosome draws it, at the ribosome's larger size: long enough to
/// run through it and on beyond both its sides.
void strandThrough(Svg& svg) {
  const double half = svg.bounds().width() / 2 - 2;
  tube(svg, Path::polyline({{-half, 0}, {half, 0}}), rna, 3.4 * 219 / 181);
}

void addSiteLetters(Album& album) {
  for (const std::string site : {"E", "P", "A"}) {
    album.add(site + "Circle", {44, 44}, [site](Svg& svg) {
      body(svg, Path::circle({}, 20.5), teal);
      svg.fill(Path::circle({}, 16.5), white);
      svg.text({}, site, {.size = 22});
    });
  }
}

}  // namespace

void addTranslationQuestions(Album& album) {
  addAminoAcidParts(album);
  album.add("rybosome", {219, 214}, wholeRibosome);
  album.add("strandThroughRibosome", {300, 8}, strandThrough);
  addSiteLetters(album);
}

}  // namespace corvalis::art
