// A beta cell: whole, its nucleus alone, and the way from the nucleus into the cytoplasm.
#include <algorithm>

#include "biology/AminoAcid.h"
#include "biology/Insulin.h"
#include "motifs/AminoAcidBall.h"
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/Ribosome.h"
#include "transcription/Chapters.h"
#include "transcription/Messenger.h"
#include "transcription/Organelles.h"
#include "transcription/Tissue.h"

namespace corvalis::art {
namespace {

constexpr Color membraneColor = betaCellColor.mixedWith(insulinColor, 0.4);

/// How thick the rough ER is drawn in the cell that the mRNA leaves the nucleus of.
constexpr double reticulumThickness = 7;
/// A ribosome in that cell, free or on the rough ER: a dot, as the ER's studs are drawn, far smaller than a
/// mitochondrion.
constexpr double ribosomeDotRadius = reticulumThickness * 0.17;

void ribosomeDot(Svg& svg, Point at) {
  svg.fill(Path::circle(at, ribosomeDotRadius), navy);
}

/// The cut face of a cell: its cytoplasm, grainy with free ribosomes, inside the membrane. Without `dot` they
/// are faint grains.
void cytoplasm(Svg& svg, const Path& outline, int ribosomes, void (*dot)(Svg&, Point) = nullptr) {
  const Box box = svg.bounds();
  svg.fill(outline, lighter(betaCellColor, 0.55));
  svg.clipped(outline, [&] {
    svg.blurred(6, [&] { svg.stroke(outline, betaCellColor, 24); });
    for (int i = 0; i < ribosomes; ++i) {
      const Point at{box.left + box.width() * scatter(i, 1), box.top + box.height() * scatter(i, 2)};
      if (dot != nullptr)
        dot(svg, at);
      else
        svg.fill(Path::circle(at, 0.8), navy.faded(0.28));
    }
  });
  svg.stroke(outline, outlineOf(membraneColor), 4.6);
  svg.stroke(outline, lighter(membraneColor, 0.45), 3);
}

/// A gently rippling arc about `center`, between two angles.
Points fold(Point center, double radius, double from, double to) {
  return sample(from, to, 12, [&](double angle) {
    return center + polar(radius * (1 + 0.022 * std::sin(radians(angle * 9))), angle);
  });
}

void namePart(Svg& svg, Point at, std::string_view name, Point part) {
  leader(svg, at, part);
  label(svg, at, name);
}

void wholeCell(Svg& svg) {
  constexpr Point nucleusAt{-31, -14};
  const Points outline{{-118, -18}, {-100, -68}, {-52, -92}, {10, -95}, {72, -84}, {110, -48},
                       {118, 6},    {96, 56},    {44, 78},   {-22, 80}, {-82, 66}, {-112, 28}};
  body(svg, Path::blob(transformed(outline, Transform::placing({0, 12}, 0, 0.99, 1.03))), membraneColor);
  cytoplasm(svg, Path::blob(outline), 260);
  roughReticulum(svg, fold(nucleusAt, 48, 40, 290));
  roughReticulum(svg, fold(nucleusAt, 57, 60, 165));
  roughReticulum(svg, fold(nucleusAt, 57, 178, 275));
  roughReticulum(svg, fold(nucleusAt, 66, 125, 230));
  svg.placed(nucleusAt, 41 / nucleusRadius, [&] { openedNucleus(svg); });
  golgiApparatus(svg, {34, -8}, 0);
  mitochondrion(svg, {14, -70}, 15, 0.9);
  mitochondrion(svg, {-40, 62}, 8, 0.8);
  mitochondrion(svg, {28, 42}, -35, 0.9);
  mitochondrion(svg, {92, -40}, 58, 0.75);
  const Points granules{{68, -16}, {72, 4},   {86, -8},  {104, -8}, {90, 14},  {106, 12}, {66, 26},
                        {82, 34},  {96, 32},  {58, 46},  {74, 52},  {46, 62},  {64, -40}, {48, -52},
                        {66, -62}, {48, -74}, {26, -46}, {2, 64},   {-76, 52}, {-22, -82}};
  int index = 0;
  for (const Point at : granules) insulinGranule(svg, at, 4.6 + 1.4 * scatter(++index));
  namePart(svg, {-88, -86}, "nucleus", nucleusAt + Point{-22, -26});
  namePart(svg, {74, 88}, "stored insulin", {76, 55});
}

void nucleusNames(Svg& svg) {
  namePart(svg, {-84, -101}, "nucleus", {-80, -58});
  namePart(svg, {91, -101}, "DNA", {46, -58});
}

/// The double membrane of the nucleus in section, between two pores.
void envelope(Svg& svg, const Points& course) {
  const Path path = Path::curve(course);
  svg.stroke(path, outlineOf(nucleusColor), 9.5);
  svg.stroke(path, nucleusColor, 8);
  svg.stroke(path, lighter(nucleusColor, 0.7), 3);
}

constexpr Point nucleusInSectionMiddle{-186, -42};

/// The rim of the nucleus in section, at `angle` about its middle. Its upper left slopes down to the screen's
/// left edge, so that the menu button over the top left corner lies on the cytoplasm and not on the nucleus.
Point nuclearRim(double angle) {
  constexpr Point center = nucleusInSectionMiddle;
  const Point round = polar(1, angle);
  const double squareness = 1 + 0.05 * std::pow(std::sin(radians(2 * angle)), 2);
  // Lower from the left, where it lies off the screen, and back up to its top, under the rough ER's folds.
  const double turned = std::fmod(angle + 360, 360);
  const auto rising = [](double from, double to, double at) {
    const double share = std::clamp((at - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
  };
  const double lowered = 1 - 0.45 * rising(180, 200, turned) * (1 - rising(270, 310, turned));
  return center + Point{round.x * 136, round.y * 108 * lowered} * squareness;
}

/// The pore on the right of the nucleus, by which the new mRNA leaves.
constexpr double exitPore = 6;

/// The nucleus is wide enough to hold the new mRNA, which leaves by the pore on its right.
void nucleusInSection(Svg& svg) {
  const auto rim = nuclearRim;
  const Path outline = Path::polygon(sample(0, 360, 121, rim));
  svg.fill(outline, nuclearInterior);
  svg.clipped(outline, [&] {
    svg.faded(0.25, [&] { chromatinThreads(svg, nucleusInSectionMiddle, {270, 220}, 46); });
    svg.blurred(7, [&] { svg.stroke(outline, nucleusColor.faded(0.6), 22); });
  });
  // None lies under the menu button, over the top left corner of the screen, where the nucleus runs on past
  // the edge.
  const std::vector<double> pores{exitPore, 46, 86, 126, 166, 206, 286, 326, exitPore + 360};
  const auto halfGap = [](double pore) { return std::fmod(pore, 360) == exitPore ? 7 : 4.6; };
  for (std::size_t i = 1; i < pores.size(); ++i) {
    const double from = pores[i - 1] + halfGap(pores[i - 1]);
    const double to = pores[i] - halfGap(pores[i]);
    envelope(svg, sample(from, to, 8, rim));
    for (const double end : {from - 1, to + 1})
      body(svg, Path::ellipse(rim(end), 8, 3.6, bearing(rim(end - 1), rim(end + 1)) + 90),
           darker(nucleusColor, 0.3));
  }
}

constexpr Point nucleusInSectionAt{-160, -42};
/// The outermost fold of the rough ER above the nuclear pore.
constexpr double outerFoldRadius = 154;

/// The lens through which the lesson shows one of the rough ER's dots, a ribosome, enlarged: its middle, in
/// the cell's picture, in open cytoplasm clear of every organelle, free ribosome and name, and its radius.
constexpr Point lensOnTheRibosomeAt{100, -50};
constexpr double lensOnTheRibosomeRadius = 38;
/// The ribosome in the lens, its large subunit on the ER's membrane: many times the dot that it enlarges.
constexpr Size ribosomeInTheLensSize{40, 42};
constexpr Point ribosomeInTheLensAt = lensOnTheRibosomeAt + Point{0, 2};
/// Where the mRNA runs between the subunits, below the large one's lower edge as it stood before they
/// closed on the strand; and the gap between them there, which the strand fills.
constexpr double strandInTheCleft = 4;
constexpr double cleftAroundTheStrand = 3.5;
/// How many amino acids of the chain show above the ribosome, the first of them well inside the ER, and how
/// large they are drawn.
constexpr std::size_t chainIntoTheER = 4;
constexpr double chainBeadRadius = 2.3;
/// How far the mRNA's capped 5' end lies beyond the ribosome's side, outside it.
constexpr double capClearOfTheRibosome = 3.4;

/// The dot on the outermost fold that the lens enlarges, and the ring round it.
constexpr double lensedDotAngle = -29.4;
constexpr double lensedDotRing = 3.4;
Point lensedDot() {
  const Point onFold = fold(nucleusInSectionAt, outerFoldRadius, lensedDotAngle, lensedDotAngle).front();
  const Point outside = onFold + polar(reticulumThickness * 0.55, lensedDotAngle);
  const Points ribosomes =
      reticulumRibosomes(fold(nucleusInSectionAt, outerFoldRadius, -46, -24), reticulumThickness);
  return *std::ranges::min_element(ribosomes, {}, [&](Point at) { return distance(at, outside); });
}

/// Where the transcription exercise's mRNA comes to rest in the cytoplasm, on its side, its cap to the right,
/// with room beyond the cap for the free ribosome on the narrowest screen.
const Transform exportedMessengerAtRest = Transform::placing({100, -31}, 90, 0.7, 1);

/// The free ribosome that the transcription exercise names, where its translation will begin: drawn as a
/// ribosome is drawn close up, twice as wide as the cap, its two subunits still plainly apart, the large one
/// above, with the cap of the mRNA at rest just beyond its left side, clear of it, level with the small one,
/// which binds the cap first. It is no dot, so that the cap, a ball of a dot's size beside it, is not taken
/// for it.
constexpr Size freeRibosomeSize{40, 34};
constexpr double freeSubunitsApart = 5;
Box namedFreeRibosome() {
  constexpr double capHalfWidth = 9;
  constexpr double capClear = 2.5;
  const Point cap = exportedMessengerAtRest(exportedMessengerCap());
  const double left = cap.x + capHalfWidth + capClear;
  // The small subunit's middle, below the cleft and the gap, on the cap's level.
  const double top = cap.y - freeRibosomeSize.height * (0.63 + 0.37 / 2) - freeSubunitsApart;
  return {left, top, left + freeRibosomeSize.width, top + freeRibosomeSize.height};
}

/// A free ribosome where there is cytoplasm, but none under the mRNA at rest, none that it would seem to be
/// threaded through, and none under the named one.
void freeRibosomeDot(Svg& svg, Point at) {
  static const Points covered = transformed(exportedMessengerOutline(), exportedMessengerAtRest);
  const auto isCovered = [&](Point near) { return distance(near, at) < 7; };
  const Box named = namedFreeRibosome();
  const Box clear{named.left - 3, named.top - 3, named.right + 3, named.bottom + freeSubunitsApart + 3};
  if (std::ranges::none_of(covered, isCovered) && !clear.contains(at)) ribosomeDot(svg, at);
}

/// A small ring on a dot of the outermost fold, a line from it to the lens, and in the lens that dot
/// enlarged: a ribosome at work, its large subunit on the ER's membrane and the ER above, its small one
/// below, the two closed on the mRNA between them.
void ribosomeOnTheRoughERLens(Svg& svg) {
  const Point dot = lensedDot();
  const Point lens = lensOnTheRibosomeAt;
  const double direction = bearing(lens, dot);
  svg.line(lens + polar(lensOnTheRibosomeRadius + 1, direction), dot + polar(lensedDotRing, direction + 180),
           lighter(navy, 0.3), 1.1);
  svg.stroke(Path::circle(dot, lensedDotRing), navy, 1.2);
  const Path window = Path::circle(lens, lensOnTheRibosomeRadius);
  svg.fill(window, lighter(betaCellColor, 0.55));
  const Point ribosome = ribosomeInTheLensAt;
  const double membrane = ribosome.y - ribosomeInTheLensSize.height / 2 + 1.5;
  svg.clipped(window, [&] {
    const Box lumen{lens.x - 50, lens.y - 50, lens.x + 50, membrane};
    svg.fill(Path::rectangle(lumen, 0), lighter(nucleusColor, 0.45));
    tube(svg, Path::curve({{lumen.left, membrane}, {lumen.right, membrane}}), lighter(nucleusColor, 0.2), 4);
  });
  // The chain's first stretch, which it has built: out of the large subunit's top, through the membrane, its
  // first amino acid, Met, farthest into the ER.
  for (std::size_t i = 0; i < chainIntoTheER; ++i) {
    const AminoAcid acid = i == 0 ? AminoAcid::Met : aminoAcidOf(insulin::chainA[i - 1]);
    const auto fromTheSubunit = static_cast<double>(chainIntoTheER - 1 - i);
    const Point at{ribosome.x + (i % 2 == 0 ? -0.8 : 0.8),
                   membrane - 1 - fromTheSubunit * chainBeadRadius * 1.9};
    bead(svg, at, chainBeadRadius, colorOf(acid));
  }
  // Its two subunits, drawn as the lesson draws them from now on, closed on the mRNA that it reads: it
  // began on a free ribosome, which then docked here with its strand.
  const Box whole = Box::around(ribosome, ribosomeInTheLensSize);
  const double strand = whole.top + whole.height() * 0.63 + strandInTheCleft;
  const double gap = cleftAroundTheStrand / 2;
  largeSubunit(svg, {whole.left, whole.top, whole.right, strand - gap}, ribosome.x);
  smallSubunit(svg, {whole.left, strand + gap, whole.right, whole.bottom + strandInTheCleft + gap},
               ribosome.x);
  svg.stroke(window, navy, 1.8);
  // Below it, clear of the line that comes in from the upper left and of the free ribosomes above.
  label(svg, lens + Point{0, lensOnTheRibosomeRadius + 9}, "a ribosome, enlarged", 8);
}

/// The mRNA in the lens, and only there: its capped 5' end lies outside the ribosome on the left, and the
/// strand runs on between the subunits and out on the right toward its 3' end.
void mRNAInTheLens(Svg& svg) {
  const Point lens = lensOnTheRibosomeAt;
  const Box ribosome = Box::around(ribosomeInTheLensAt, ribosomeInTheLensSize);
  const double cleft = ribosome.top + ribosome.height() * 0.63 + strandInTheCleft;
  const Point capAt{ribosome.left - capClearOfTheRibosome, cleft};
  svg.clipped(Path::circle(lens, lensOnTheRibosomeRadius - 1), [&] {
    // Straight on out of the lens, on the right, toward its 3' end.
    tube(svg, Path::polyline({{capAt.x + 3, cleft}, {lens.x + lensOnTheRibosomeRadius + 4, cleft}}), rna, 3);
  });
  // Not much deeper than the strand, which keeps the strand's picture a thin band of its frame: the painter
  // then paints only that band as the view passes into the lens.
  body(svg, Path::ellipse(capAt, 3.6, 2.1), colorOf(Base::G));
}

/// The nucleus that holds chromosome 11 and its genes' names, on the left of the view, in picture units
/// centred on the view's point (-140, -18). The gene's copy leaves it on the right, into the cytoplasm.
void nucleusOfTheGene(Svg& svg) {
  const Path outline = Path::rectangle({-96, -114, 98, 100}, 46);
  svg.fill(outline, nuclearInterior);
  svg.clipped(outline, [&] { svg.blurred(7, [&] { svg.stroke(outline, nucleusColor.faded(0.5), 18); }); });
  svg.stroke(outline, outlineOf(nucleusColor), 6.5);
  svg.stroke(outline, nucleusColor, 5);
  svg.stroke(outline, lighter(nucleusColor, 0.7), 1.8);
  label(svg, Point{40, 86}, "nucleus");
  label(svg, Point{162, 86}, "cytoplasm");
}

/// The cell runs on beyond the left and the top, and ends above the caption bar.
void wayOutOfTheNucleus(Svg& svg) {
  cytoplasm(svg,
            Path("M-300 -200 H190 C250 -190 281 -130 280 -60 C279 20 240 80 140 80 C90 80 60 75 10 76 C-70 "
                 "78 -200 87 -300 72 Z"),
            260, freeRibosomeDot);
  constexpr Point nucleusAt = nucleusInSectionAt;
  roughReticulum(svg, fold(nucleusAt, 126, -62, -16), reticulumThickness);
  roughReticulum(svg, fold(nucleusAt, 140, -52, -20), reticulumThickness);
  // The fold that `lensedDot` lies on.
  roughReticulum(svg, fold(nucleusAt, outerFoldRadius, -46, -24), reticulumThickness);
  roughReticulum(svg, fold(nucleusAt, 128, 24, 58), reticulumThickness);
  roughReticulum(svg, fold(nucleusAt, 142, 26, 50), reticulumThickness);
  nucleusInSection(svg);
  // Above the free ribosome that waits beyond the cap of the mRNA at rest.
  golgiApparatus(svg, {198, -104}, -20, 1.25);
  mitochondrion(svg, {22, -132}, -20, 1.3);
  mitochondrion(svg, {18, 50}, 12, 1.25);
  mitochondrion(svg, {208, 22}, -50, 1.3);
  // None lies beside the named free ribosome, which would seem to be one of them.
  for (const Point at :
       Points{{250, -60}, {254, -22}, {158, 36}, {186, 56}, {172, -148}, {204, -150}, {256, -104}})
    insulinGranule(svg, at, 7);
  label(svg, Point{-160, -80}, "nucleus");
  label(svg, Point{110, -142}, "cytoplasm");
}

/// A name of the way out of the nucleus, in a picture of its own that lies at `middle` in it, above the mRNA
/// that would hide it as it passes.
void nameOnTheWayOut(Svg& svg, Point middle, Point at, std::string_view name, Point part) {
  svg.placed(Point{} - middle, 1, [&] { namePart(svg, at, name, part); });
}

}  // namespace

void addBetaCell(Album& album) {
  album.add("cell", {246, 200}, wholeCell);
  // Each lesson grows the nucleus out of its cell and names its parts only once it has grown.
  album.add("openedNucleus", {223, 224}, openedNucleus);
  album.add("nucleusNames", {223, 224}, nucleusNames);
  album.add("backgroundCell", {570, 360}, wayOutOfTheNucleus);
  album.add("nucleusOfTheGene", {400, 240}, nucleusOfTheGene);
  album.add("poreName", {100, 50}, [](Svg& svg) {
    nameOnTheWayOut(svg, {-6, -10}, {4, 2}, "nuclear pore", {-50, -28});
  });
  album.add("ribosomeName", {66, 44}, [](Svg& svg) {
    nameOnTheWayOut(svg, {32, -61}, {32, -52}, "ribosome", {30, -76});
  });
  // Transcription names the pore at its opening, between the ends of the envelope, and the ribosome by the
  // cap of its mRNA as a free one, on which insulin's translation begins.
  album.add("poreRimName", {100, 50}, [](Svg& svg) {
    nameOnTheWayOut(svg, {-6, -10}, {4, 2}, "nuclear pore", nuclearRim(exitPore));
  });
  album.add("freeRibosomeName", {110, 76}, [](Svg& svg) {
    // The ribosome, and its name below the cap, clear of the strand and of the mitochondrion; the line leads
    // to the small subunit's lower left.
    constexpr Point middle{180, -29};
    constexpr Point nameAt{170, -6};
    svg.placed(Point{} - middle, 1, [&] {
      const Box ribosome = namedFreeRibosome();
      distantRibosome(svg, ribosome, freeSubunitsApart);
      svg.line(nameAt + Point{4, -5}, {ribosome.left + 3.5, ribosome.bottom + freeSubunitsApart - 1}, navy,
               0.9);
      label(svg, nameAt, "free ribosome");
    });
  });
  // Translation follows the mRNA to a ribosome on the rough ER, the dot that the lesson enlarges: this rings
  // it over the cell, and its name points there.
  album.add("boundRibosome", {28, 28}, [](Svg& svg) {
    svg.placed(Point{} - lensedDot(), 1,
               [&] { svg.stroke(Path::circle(lensedDot(), lensedDotRing), navy, 1.2); });
  });
  // The lens and the mRNA in it share one frame, centred on the lens, that reaches the ring on the ER.
  album.add("ribosomeOnTheRoughERLens", {264, 180}, [](Svg& svg) {
    svg.placed(Point{} - lensOnTheRibosomeAt, 1, [&] { ribosomeOnTheRoughERLens(svg); });
  });
  album.add("mRNAInTheLens", {264, 180},
            [](Svg& svg) { svg.placed(Point{} - lensOnTheRibosomeAt, 1, [&] { mRNAInTheLens(svg); }); });
  album.add("boundRibosomeName", {62, 40}, [](Svg& svg) {
    constexpr Point middle{-16, -138};
    constexpr Point nameAt{-16, -150};
    svg.placed(Point{} - middle, 1, [&] {
      const Point dot = lensedDot();
      svg.line(nameAt, dot + polar(lensedDotRing, bearing(dot, nameAt)), navy, 0.9);
      label(svg, nameAt, "ribosome");
    });
  });
  album.add("roughERName", {94, 26}, [](Svg& svg) {
    nameOnTheWayOut(svg, {-92, -146}, {-104, -146}, "rough ER", {-51, -147});
  });
  // The ends of the mRNA that waits in the nucleus, on its side, with its cap at the pore.
  album.add("capName", {56, 34}, [](Svg& svg) {
    nameOnTheWayOut(svg, {-86, -12}, {-94, -4}, "cap", {-76, -25});
  });
  // The tail's name lies between the nucleus's and the strand, clear of both, its leader short and level.
  album.add("polyATailName", {112, 30}, [](Svg& svg) {
    nameOnTheWayOut(svg, {-165, -55}, {-152, -55}, "poly-A tail", {-208, -57});
  });
}

}  // namespace corvalis::art
