// The cast of the ribosome scene: the strand, the subunits, the tRNAs and the release factor.
#include "biology/ModelMrna.h"
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/Molecule.h"
#include "motifs/Ribosome.h"
#include "motifs/Strand.h"
#include "motifs/TransferRna.h"
#include "translation/Chapters.h"

namespace corvalis::art {
namespace {

constexpr double backboneY = 5.2;
constexpr double rootY = backboneY - 0.2;
constexpr double tailPitch = 11;
constexpr int tailLength = static_cast<int>(insulin::polyATail.size());

/// The bases before the start codon and after the stop codon, and the tail, are pale, and not set off in
/// threes: they are not translated. `letters` run from the base at `first`, `pitch` apart.
void untranslatedBases(Svg& svg, std::string_view letters, double first, const BaseShape& shape,
                       double pitch = tripletPitch, double width = tripletBase.width) {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Point root{first + pitch * static_cast<double>(i), rootY};
    svg.fill(Path::rectangle(Box::around(root - Point{0, 6}, {width, 12})), white);
    BaseShape unlettered = tripletBase;
    unlettered.width = width;
    unlettered.letterSize = 0;
    svg.faded(0.45, [&] { base(svg, baseOf(letters[i]), root, pointingUp, unlettered); });
    if (shape.letterSize > 0)
      svg.text(root - Point{0, 7}, letters.substr(i, 1), {.size = shape.letterSize, .color = navy});
  }
}

/// The 5' cap, as the finished mRNA wears it, with its flat side on the backbone at `end`.
void cap(Svg& svg, double end, bool isNamed) {
  const Point at{end - 12, 0};
  body(svg, Path::ellipse(at, 12, 9.3), colorOf(Base::G));
  if (isNamed) svg.text(at - Point{0, 0.8}, "cap", {.size = 9.5});
}

}  // namespace

void modelMrna(Svg& svg, const std::function<double(int)>& codonAt, const BaseShape& bases) {
  const bool isLettered = bases.letterSize > 0;
  constexpr std::string_view leader = insulin::leader;
  // The first few bases of the human mRNA's stretch after the stop codon stand for all of it.
  constexpr std::string_view trailer = insulin::afterStopCodon.substr(0, 5);
  const double last = static_cast<double>(insulin::codons.size()) - 1;
  // Nothing before the start codon is read, so the leader runs on into it without the gap that parts one
  // codon from the next; the stretch after the stop codon keeps that gap.
  const double gap = codonAt(1) - codonAt(0) - 2 * tripletPitch;
  const double leaderEnd = codonAt(0) - 2 * tripletPitch;
  const double leaderStart = leaderEnd - tripletPitch * static_cast<double>(leader.size() - 1);
  const double trailerStart = codonAt(static_cast<int>(last)) + tripletPitch + gap;
  const double tailStart = trailerStart + tripletPitch * static_cast<double>(trailer.size());
  // The cap stands against the first base, with no bare backbone between them.
  const double capEnd = leaderStart - bases.width / 2;
  tube(svg, Path::polyline({{capEnd - 2, backboneY}, {tailStart + tailPitch * (tailLength - 1), backboneY}}),
       rna, 3.4);
  untranslatedBases(svg, leader, leaderStart, bases);
  for (int i = 0; i < std::ssize(insulin::codons); ++i) {
    triplet(svg, insulin::codons.at(i), {codonAt(i), rootY}, pointingUp, bases);
  }
  untranslatedBases(svg, trailer, trailerStart, bases);
  // The tail's adenines are narrower than the bases before them, and stand closer.
  untranslatedBases(svg, insulin::polyATail, tailStart, bases, tailPitch, 9.6);
  cap(svg, capEnd, isLettered);
}

namespace {

void addStrand(Album& album) {
  double left = 0;
  int number = 0;
  for (const double width : {327, 367, 519}) {
    album.add("mRNApart" + std::to_string(++number), {width, 20}, [middle = left + width / 2](Svg& svg) {
      svg.placed({-middle, 0}, 1, [&] { modelMrna(svg, insulin::codonX); });
    });
    left += width;
  }
}

/// White that fades out over its last 56 units towards `inward`, the side on which the strand, which runs on
/// past the edge of the screen, is seen; most of the way, so that the strand is seen to fade, not to be cut.
void strandRunsOn(Svg& svg, double inward) {
  const Box box = svg.bounds();
  constexpr double fade = 56;
  const double opaqueTo = (box.width() - fade) / box.width();
  const Point outer{-inward * box.width() / 2, 0};
  svg.fill(Path::rectangle(box), svg.linear(outer, {-outer.x, 0},
                                            {{0, white},
                                             {opaqueTo, white},
                                             {opaqueTo + (1 - opaqueTo) / 2, white.faded(0.7)},
                                             {1, white.faded(0)}}));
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
  largeSubunit(svg, {-95.5, -62.5, 95.5, 62.5}, largePSiteX, true);
}

void namedLargeWithoutSites(Svg& svg) {
  large(svg);
  svg.text({-74.5, 24}, "large\nsubunit", {.size = 9});
}

/// A pocket's letter shows where to drop a tRNA, whose anticodon loop then hides it.
void namedLarge(Svg& svg) {
  namedLargeWithoutSites(svg);
  siteLetters(svg, {largePSiteX, 32}, navy);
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

/// A slightly uneven oval, as proteins' domains are drawn.
Points domain(Point center, double xRadius, double yRadius, double rotation = 0) {
  const Points round =
      sample(0, 320, 9, [](double angle) { return polar(1 + 0.05 * std::cos(radians(3 * angle)), angle); });
  return transformed(round, Transform::placing(center, rotation, xRadius, yRadius));
}

/// A protein shaped like a tRNA, which it mimics, in three domains: a long one reaches up to where the chain
/// is bound to the last tRNA, one at the foot feels the stop codon where an anticodon would, and the one
/// between them bears its name.
void releaseFactor(Svg& svg) {
  constexpr Color color = Color::hex(0xF59C86);
  protein(svg, domain({-3, -18.5}, 9.5, 16.5, 8), darker(color, 0.1));
  protein(svg, domain({1.5, 24}, 14.5, 10.5, 6), darker(color, 0.1));
  protein(svg, domain({0, 3.5}, 19.8, 13.4, -4), color);
  svg.text({0, 3}, "release\nfactor", {.size = 9});
}

/// A lens to the upper left of where the anticodon of the tRNA in the P site meets the start codon, which a
/// ring marks. The picture is this window on them, drawn about the middle of the codon where the two meet.
/// The marks of a triplet's ends, in the lesson beside the three letters of its first tRNA's anticodon and
/// below the start codon: how far from the triplet's middle, in a picture as wide as the marks' span.
constexpr double tripletEndsApart = 23;
constexpr Size tripletEndsSize{66, 12};
constexpr Box startCodonBondsWindow = Box::around({-53.5, -41}, {147, 122});

/// In the lens, the start codon and its anticodon drawn a little apart, with the hydrogen bonds that hold
/// each pair: two for A and U, three for G and C.
void startCodonBonds(Svg& svg) {
  constexpr Point lens{-85, -46};
  constexpr double lensRadius = 40;
  constexpr double ringRadius = 18;
  constexpr double magnified = 1.2;
  constexpr double gap = 3.4;
  svg.placed(startCodonBondsWindow.center() * -1, 1, [&] {
    const double direction = bearing(lens, {});
    svg.line(lens + polar(lensRadius + 1, direction), polar(ringRadius, direction + 180), lighter(navy, 0.3),
             1.3);
    svg.stroke(Path::circle({}, ringRadius), navy, 1.8);
    const Path window = Path::circle(lens, lensRadius);
    svg.fill(window, white);
    svg.placed(lens, magnified, [&] {
      const std::string_view codon = insulin::codons.front();
      constexpr BaseShape apart{.width = tripletBase.width, .length = tripletBase.length, .letterSize = 10};
      const double root = gap + apart.length;
      triplet(svg, partnersOf(codon, NucleicAcid::RNA), {0, -root}, pointingDown, apart);
      triplet(svg, codon, {0, root}, pointingUp, apart);
      for (std::size_t i = 0; i < codon.size(); ++i) {
        const int count = hydrogenBondsOf(baseOf(codon[i]));
        for (int bond = 0; bond < count; ++bond) {
          const double x = tripletPitch * (static_cast<double>(i) - 1) + 3 * (bond - (count - 1) / 2.0);
          hydrogenBond(svg, {x, -gap}, {x, gap}, 1.2);
        }
      }
      // The ends of each: the anticodon runs 3' to 5' from the left, over a codon that runs 5' to 3'.
      const double letters = gap + apart.length / 2;
      for (const auto& [y, left, right] :
           {std::tuple{-letters, "3'", "5'"}, std::tuple{letters, "5'", "3'"}}) {
        svg.text({-23, y}, left, {.size = 8, .color = navy});
        svg.text({23, y}, right, {.size = 8, .color = navy});
      }
    });
    svg.stroke(window, navy, 3.5);
    // Above the lens, clear of its ring and of the strand below.
    label(svg, lens - Point{0, lensRadius + 9}, "hydrogen bonds", 9);
  });
}

}  // namespace

void addElongation(Album& album) {
  addStrand(album);
  album.add("ribosomeTop", {193, 127}, namedLarge);
  // Over it while the tRNAs pass through its pockets by themselves, which would half hide their letters.
  album.add("ribosomeTopUnlettered", {193, 127}, namedLargeWithoutSites);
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
  album.add("strandRunsOnLeft", {116, 30}, [](Svg& svg) { strandRunsOn(svg, 1); });
  album.add("strandRunsOnRight", {116, 30}, [](Svg& svg) { strandRunsOn(svg, -1); });
  album.add("wayTo5", {34, 12}, [](Svg& svg) { wayToEnd(svg, "5'", -1); });
  album.add("wayTo3", {34, 12}, [](Svg& svg) { wayToEnd(svg, "3'", 1); });
  album.add("startCodonBonds", startCodonBondsWindow.size(), startCodonBonds);
  album.add("codon", {50, 12}, [](Svg& svg) { label(svg, svg.bounds(), "codon", 9.5); });
  // Above and right of the anticodon's frame, clear of the strand's letters, with a line to the frame's side.
  album.add("anticodon", {87, 36}, [](Svg& svg) {
    label(svg, Box::around({10, -10}, {66, 12}), "anticodon", 9.5);
    leader(svg, {-19, -5}, {-28.5, 10});
  });
  // The ends of the first tRNA's anticodon, either side of its letters, and of the start codon under it,
  // below the strand, where the codon's neighbours leave no room beside it: 3' to 5' over 5' to 3'.
  struct Ends {
    const char* name;
    const char* left;
    const char* right;
  };
  for (const Ends ends : {Ends{"anticodonEnds", "3'", "5'"}, Ends{"codonEnds", "5'", "3'"}}) {
    album.add(ends.name, tripletEndsSize, [ends](Svg& svg) {
      svg.text({-tripletEndsApart, 0}, ends.left, {.size = 8, .color = navy, .halo = white});
      svg.text({tripletEndsApart, 0}, ends.right, {.size = 8, .color = navy, .halo = white});
    });
  }
}

}  // namespace corvalis::art
