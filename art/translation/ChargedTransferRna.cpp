// A tRNA close up, nucleotide by nucleotide, with the bond that holds its amino acid.
#include <string>

#include "biology/ModelMrna.h"
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/Strand.h"
#include "translation/Chapters.h"

namespace corvalis::art {
namespace {

constexpr Point junction{-37, 19};
constexpr double pitch = 6.2;
constexpr double stemHalfWidth = 7;
constexpr double stemStart = 14;  ///< From the junction.

/// Where the last nucleotide lies; the bond leads from it to the right.
constexpr Point threePrimeEnd{junction.x - stemHalfWidth, -70};

/// A stem of paired nucleotides that points away from the junction, and the loop that closes it.
struct Arm {
  double direction;
  int pairs;
  int loop;

  [[nodiscard]] Point at(double along, double aside) const {
    return Transform::placing(junction, direction)(Point{along, aside});
  }

  /// `side` is -1 on the way out and 1 on the way back.
  [[nodiscard]] Point paired(int index, double side) const {
    return at(stemStart + pitch * index, side * stemHalfWidth);
  }

  [[nodiscard]] Points loopNucleotides() const {
    const double radius = 3.4 + 1.35 * loop;
    const double opening = degrees(std::asin(stemHalfWidth / radius));
    const double center = stemStart + pitch * (pairs - 1) + radius * std::cos(radians(opening));
    const double turn = (360 - 2 * opening) / (loop + 1);
    return sample(180 + opening + turn, 540 - opening - turn, loop,
                  [&](double angle) { return at(center + polar(radius, angle).x, polar(radius, angle).y); });
  }
};

constexpr Arm acceptorStem{-90, 7, 0};
constexpr Arm dArm{0, 4, 8};
constexpr Arm anticodonArm{90, 5, 7};
constexpr Arm tArm{180, 5, 7};

/// From the 5' end, clockwise round the cloverleaf, to just before the closing CCA.
Points nucleotides() {
  Points all;
  const auto out = [&](const Arm& arm) {
    for (int i = 0; i < arm.pairs; ++i) all.push_back(arm.paired(i, -1));
  };
  const auto back = [&](const Arm& arm) {
    for (int i = arm.pairs - 1; i >= 0; --i) all.push_back(arm.paired(i, 1));
  };
  back(acceptorStem);
  for (const Arm& arm : {dArm, anticodonArm, tArm}) {
    out(arm);
    for (const Point at : arm.loopNucleotides()) all.push_back(at);
    back(arm);
  }
  out(acceptorStem);
  all.push_back(acceptorStem.paired(acceptorStem.pairs, -1));
  return all;
}

/// The middle three of the anticodon loop's nucleotides, whose bases the loop holds out. Around the loop from
/// the 5' end they run from right to left, so that the anticodon reads 3' to 5' from the left, as on the
/// tRNAs in the ribosome's sites.
constexpr std::array<int, 3> anticodonNucleotides{4, 3, 2};
/// Where the anticodon's bases begin, below the loop and further apart than its nucleotides, so that their
/// letters can be read; each hangs from its nucleotide by a stalk.
constexpr double anticodonRootY = 85.5;
constexpr double anticodonPitch = 10.6;
/// The bases themselves are pictures of their own, one for each tRNA that the close-up enlarges.
constexpr Box anticodonWindow = Box::around({-37, 92}, {34, 24});

[[nodiscard]] Point anticodonRoot(int place) {
  return {anticodonWindow.center().x + anticodonPitch * (place - 1), anticodonRootY};
}

void anticodonStalks(Svg& svg) {
  const Points loop = anticodonArm.loopNucleotides();
  for (int place = 0; place < 3; ++place) {
    const Point nucleotide = loop.at(static_cast<std::size_t>(anticodonNucleotides.at(place)));
    svg.draw(Path::polyline({nucleotide, anticodonRoot(place) + Point{0, 1}}),
             {.stroke = lighter(rna, 0.45), .width = 2.2});
  }
}

/// The anticodon of the tRNA that reads `codon`.
void anticodon(Svg& svg, std::string_view codon) {
  const std::string letters = partnersOf(codon, NucleicAcid::RNA);
  for (int place = 0; place < 3; ++place) {
    base(svg, baseOf(letters.at(static_cast<std::size_t>(place))), anticodonRoot(place), pointingDown,
         {.width = 9.8, .length = 10.5, .letterSize = 8.5});
  }
}

void cloverleaf(Svg& svg) {
  Points course = nucleotides();
  svg.fill(Path::curve(course), lighter(rna, 0.88));
  for (const Arm& arm : {acceptorStem, dArm, anticodonArm, tArm}) {
    for (int i = 0; i < arm.pairs; ++i) svg.line(arm.paired(i, -1), arm.paired(i, 1), teal, 1.1);
  }
  anticodonStalks(svg);
  tube(svg, Path::curve(course).lineTo(threePrimeEnd), rna, 2.9);
  for (const Point at : course) bead(svg, at, 2.9, lighter(rna, 0.25));
  Point at = threePrimeEnd;
  for (const Base base : {Base::A, Base::C, Base::C}) {
    bead(svg, at, 5.6, colorOf(base));
    svg.text(at, std::string(1, letterOf(base)), {.size = 9});
    at.y += 11.3;
  }
}

void panel(Svg& svg) {
  card(svg, svg.bounds(), white);
  svg.text({0, -91}, "A tRNA with its amino acid", {.size = 11, .color = navy});
  cloverleaf(svg);
  svg.text(threePrimeEnd - Point{14, 0}, "3'", {.color = rna});
  svg.text(acceptorStem.paired(6, 1) + Point{10, -1}, "5'", {.color = rna});
  const auto name = [&](Point at, std::string_view words, Point thing) {
    leader(svg, at, thing);
    label(svg, at, words);
  };
  name({88, -70}, "amino acid", {42, -70});
  name({14, -43}, "bond", {-6, -66});
  name({40, 53}, "paired bases", anticodonArm.at(stemStart + 2 * pitch, 0));
  name({84, 24}, "nucleotide", dArm.loopNucleotides()[4] + Point{2, 0});
  svg.text({-86, -18}, "tRNA", {.size = 13, .color = rna});
  name({32, 84}, "anticodon", {anticodonRoot(2).x + 6, 91});
}

}  // namespace

void addChargedTransferRna(Album& album) {
  album.add("tRNABox", {263, 204}, panel);
  // The card alone, which the exercise shows first as the close-up opens.
  album.add("tRNABoxBlank", {263, 204}, [](Svg& svg) { card(svg, svg.bounds(), white); });
  // For the tRNAs of Met, Gly and Ile, whose bonds to their amino acids the close-up shows.
  for (int number = 1; number <= 3; ++number) {
    const std::string_view codon = insulin::codons.at(static_cast<std::size_t>(number - 1));
    album.add("tRNABoxAnticodon" + std::to_string(number), anticodonWindow.size(), [codon](Svg& svg) {
      svg.placed(anticodonWindow.center() * -1, 1, [&] { anticodon(svg, codon); });
    });
  }
  album.add("bindTRNA", {55, 3}, [](Svg& svg) { svg.line({-26, 0}, {26, 0}, navy, 2.8); });
}

}  // namespace corvalis::art
