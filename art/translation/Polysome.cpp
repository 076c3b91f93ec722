// What turns a row of ribosomes into a polysome: their growing chains, and the names on it.
#include "biology/ModelMrna.h"
#include "motifs/AminoAcidBall.h"
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/TransferRna.h"
#include "translation/Chapters.h"

namespace corvalis::art {
namespace {

/// From one ribosome to the next, in the polysome's own coordinates, as the app places them.
constexpr double ribosomeSpacing = 475;
constexpr double strandPieceWidth = 578;
/// The amino acids that the middle ribosome and the one to its right have joined. The tRNA in each P site
/// pairs with the codon beneath it, and the ribosome that has just assembled to their left holds the
/// initiator tRNA, with its methionine, on the start codon.
constexpr int shortLength = 10;
constexpr int longLength = 19;

/// The middle ribosome's P site is on the origin.
double codonInPolysome(int index) {
  return (index - (shortLength - 1)) * ribosomeSpacing / (longLength - shortLength);
}

/// A tRNA on the origin, and the `length` amino acids that wind up from it. The polysome is shown too small
/// for letters, on its amino acids, its tRNAs and its strand alike: their colours tell them apart.
void growingChain(Svg& svg, int length) {
  // clang-format off
  const Points course{{0, -50}, {2, -90}, {-14, -130}, {-50, -150}, {-80, -180}, {-70, -220}, {-85, -258},
                      {-125, -268}, {-160, -245}, {-200, -255}, {-225, -290}};
  // clang-format on
  const Points places = spacedAlong(course, 21.5);
  transferRna(svg, insulin::codons.at(length - 1), unletteredTripletBase);
  for (int i = 0; i < length; ++i) {
    bead(svg, places.at(length - 1 - i), aminoAcidRadius, colorOf(insulin::aminoAcidNumber(i + 1)));
  }
}

void addChain(Album& album, const std::string& name, int length) {
  constexpr Point tRNAPlace{115, 135};
  const auto draw = [=](Svg& svg) { svg.placed(tRNAPlace, 1, [&] { growingChain(svg, length); }); };
  album.add(name, {280, 360}, draw, 0.4);
}

/// From the 5' end toward the 3' end, the way that ribosomes move along an mRNA.
void wayAlong(Svg& svg, Point middle, std::string_view words) {
  arrow(svg, {middle + Point{-46, 0}, middle + Point{46, 0}});
  svg.text(middle + Point{-56, 0}, "5'", {.size = 12});
  svg.text(middle + Point{57, 0}, "3'", {.size = 12});
  svg.text(middle + Point{0, 14}, words, {.color = navy});
}

/// About the middle ribosome.
void names(Svg& svg) {
  leader(svg, {30, -70}, {2, -70});
  label(svg, Point{58, -70}, "growing chain");
  leader(svg, {94, 20}, {94, 2});
  label(svg, Point{94, 24}, "mRNA");
  wayAlong(svg, {0, 46}, "ribosomes move this way");
}

}  // namespace

void addPolysome(Album& album) {
  addChain(album, "startChain", 1);
  addChain(album, "shortChain", shortLength);
  addChain(album, "longChain", longLength);
  for (int piece = 1; piece <= 3; ++piece) {
    const double middle = strandPieceWidth * (piece - 2);
    album.add(
        "polysomeStrand" + std::to_string(piece), {strandPieceWidth, 20},
        [middle](Svg& svg) {
          svg.placed({-middle, 0}, 1, [&] { modelMrna(svg, codonInPolysome, unletteredTripletBase); });
        },
        0.4);
  }
  album.add("polysomeNames", {240, 164}, names);
  album.add("ribosomeWay", {150, 36}, [](Svg& svg) {
    wayAlong(svg, {0, -7}, "the ribosome moves this way");
  });
}

}  // namespace corvalis::art
