// A tRNA close up, nucleotide by nucleotide, with the bond that holds its amino acid.
#include "motifs/Body.h"
#include "motifs/Label.h"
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

/// Its bases bear no letters, since the close-up stands for every tRNA.
void anticodon(Svg& svg) {
  const Points loop = anticodonArm.loopNucleotides();
  for (const int i : {2, 3, 4}) {
    body(svg, Path::rectangle({loop[i].x - 2.9, loop[i].y, loop[i].x + 2.9, loop[3].y + 11}, 1.5),
         lighter(rna, 0.7), 0.6);
  }
}

void cloverleaf(Svg& svg) {
  Points course = nucleotides();
  svg.fill(Path::curve(course), lighter(rna, 0.88));
  for (const Arm& arm : {acceptorStem, dArm, anticodonArm, tArm}) {
    for (int i = 0; i < arm.pairs; ++i) svg.line(arm.paired(i, -1), arm.paired(i, 1), teal, 1.1);
  }
  anticodon(svg);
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
  name({32, 84}, "anticodon", {-25, 84});
}

}  // namespace

void addChargedTransferRna(Album& album) {
  album.add("tRNABox", {263, 204}, panel);
  album.add("bindTRNA", {55, 3}, [](Svg& svg) { svg.line({-26, 0}, {26, 0}, navy, 2.8); });
}

}  // namespace corvalis::art
