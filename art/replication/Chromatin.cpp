// A chromosome under the lens, unwinding to chromatin, nucleosomes and the double helix. The pictures
// overlap, so all are drawn in the coordinates of a 480 by 320 screen.
#include <algorithm>

#include "motifs/Body.h"
#include "motifs/Chromosome.h"
#include "motifs/Helix.h"
#include "motifs/Label.h"
#include "replication/Chapters.h"
#include "replication/DividingCell.h"

namespace corvalis::art {
namespace {

constexpr Point lensCenter{236, 113};
constexpr double lensRadius = 74;
constexpr double splay = 0.3;
constexpr Color histoneColor = Color::hex(0xF2B49B);
constexpr double dnaThickness = 2.5;
// The bare helix ends here and the string from the last nucleosome arrives here, so the two look
// joined only while they share this point.
constexpr Point helixEnd{116, 213};
constexpr Point fibreStart{262, 170};

Chromosome enlarged() {
  return {.length = 120, .width = 24, .centromere = 0.38, .bands = stainBands(8, 3)};
}

void lens(Svg& svg) {
  constexpr Point spot{344, 115};
  constexpr double spotRadius = 17.5;
  // The outer tangents of two circles touch both at the same angle from the line of centres, with
  // the difference of the radii over the distance as its cosine: 56.5 / 108 gives about 58
  // degrees. Measuring from the horizontal works because the spot lies only 2 units lower than the
  // lens.
  const double touch = degrees(std::acos((lensRadius - spotRadius) / distance(lensCenter, spot)));
  Points beam{lensCenter + polar(lensRadius, touch), lensCenter + polar(lensRadius, -touch)};
  // Runs from -58 to -302 degrees by way of -180, the side of the spot that faces the lens, so the
  // beam stops at the rim and does not tint the spot.
  for (const Point& p :
       sample(-touch, touch - 360, 30, [&](double a) { return spot + polar(spotRadius, a); }))
    beam.push_back(p);
  svg.draw(Path::polygon(beam), {.fill = haze.faded(0.3), .stroke = haze, .width = 0.8});
  svg.stroke(Path::circle(spot, spotRadius), navy, 1.3);
  const Paint glass = svg.radial(lensCenter - Point{14, 18}, 95, {{0.45, white}, {1, lighter(haze, 0.62)}});
  svg.draw(Path::circle(lensCenter, lensRadius), {.fill = glass, .stroke = navy, .width = 1.8});
}

/// What the lens shows of the nucleus between divisions: long, thin threads of chromatin, one of which leaves
/// the tangle at `fibreStart`, where the lesson follows it on. The tangle keeps within the pictures that show
/// it, which are narrower than the lens.
void chromatinThreads(Svg& svg) {
  constexpr Color maternal = Color::hex(0xD9779F);
  constexpr double reach = 44;
  svg.fill(Path::ellipse(lensCenter, reach + 4, reach + 10), nucleoplasmColor.faded(0.55));
  for (int thread = 0; thread < 5; ++thread) {
    const Point home = lensCenter + polar(reach * 0.4, 72 * thread + 20);
    Points course;
    for (int i = 0; i < 13; ++i) {
      const Point wander =
          polar(reach * (0.2 + 0.55 * scatter(i, thread + 11)), i * 97 + 60 * scatter(i, thread));
      Point at = home + wander;
      const Point off = at - lensCenter;
      // Above 1, the point lies outside an ellipse of 44 by 50 and is brought back to its rim: 66
      // to the right of the centre gives 1.5 and returns to 44.
      const double stretch = std::hypot(off.x / reach, off.y / (reach + 6));
      if (stretch > 1) at = lensCenter + off * (1 / stretch);
      course.push_back(at);
    }
    // Added after the limit above, which would pull it back: it lies {26, 57} from the centre, a
    // stretch of about 1.28.
    if (thread == 0) course.push_back(fibreStart);
    const Color color = thread % 2 == 0 ? chromosomeColor : maternal;
    tube(svg, Path::curve(course), color, 2.2);
  }
}

/// DNA wound nearly twice around a core of histones, from its lower right to its upper left.
void nucleosome(Svg& svg, Point at, double scale, double tilt) {
  svg.placed(Transform::placing(at, tilt, scale, scale), [&] {
    for (const Point& histone : Points{{-4, -4.2}, {4.6, -4.2}, {-4.2, 4.2}, {4.4, 4.2}})
      bead(svg, histone, 5.6, histoneColor);
    // The left turn starts at {-4.1, -9.6} and the right one ends at {2.7, 9.6}, close to where
    // beadsOnAString() joins its linkers, so change them together.
    for (const double x : {-2.6, 2.2})
      tube(svg, Path().moveTo({x - 1.5, -9.6}).quadTo({x + 4, -1}, {x + 0.5, 9.6}), parentDna, dnaThickness);
  });
}

/// Nucleosomes packed in a zigzag, drawn ever larger on its way out of the lens.
void chromatinFibre(Svg& svg) {
  const Points axis = spacedAlong({fibreStart, {263, 184}, {256, 200}, {239, 211}, {214, 212}}, 0.5);
  const auto length = static_cast<double>(axis.size() - 2);
  struct Bead {
    Point at;
    double scale;
    double tilt;
  };
  std::vector<Bead> beads;
  // `along` counts points of the axis, half a unit apart. At the first bead the scale is 0.22,
  // which sets it 3.3 units to one side and the next about 5 points, or 2.5 units, further on.
  // Stopping 8 short of the end keeps `i + 1` in range.
  for (double along = 0; along < length - 8;) {
    const auto i = static_cast<std::size_t>(along);
    const double scale = 0.22 + 0.38 * along / length;
    const double direction = bearing(axis[i], axis[i + 1]);
    const double side = beads.size() % 2 == 0 ? -1 : 1;
    const Point at = axis[i] + polar(side * 15 * scale, direction + 90);
    beads.push_back({at, scale, direction + 180 + side * 12});
    along += 23 * scale;
  }
  // The beads are gathered first so that one line can run through their centres and still lie
  // beneath them. It stops at {214, 212}, where beadsOnAString() begins.
  Points linker{fibreStart};
  for (const Bead& each : beads) linker.push_back(each.at);
  linker.push_back(axis.back());
  tube(svg, Path::polyline(linker), parentDna, 1.4);
  for (const auto& [at, scale, tilt] : beads) nucleosome(svg, at, scale, tilt);
}

// Each linker enters a nucleosome at its lower right and the next leaves from its upper left,
// which is why `from` moves there. The nucleosomes come last, to cover the joints.
void beadsOnAString(Svg& svg) {
  const Points beads{{194, 209}, {166, 209}, {137, 207}};
  Point from{214, 212};
  for (const Point& at : beads) {
    tube(svg, Path().moveTo(from).cubicTo(from + Point{-11, -3}, at + Point{14, 15}, at + Point{3.3, 9.6}),
         parentDna, dnaThickness);
    from = at + Point{-4.3, -9.6};
  }
  tube(svg, Path().moveTo(from).cubicTo(from + Point{-10, -2}, helixEnd + Point{10, -2}, helixEnd), parentDna,
       dnaThickness);
  for (const Point& at : beads) nucleosome(svg, at, 1, 0);
}

/// The bare DNA, from beyond the screen's left edge to where it has dwindled to the string between the beads.
Helix bareDna() {
  const Points axis =
      spacedAlong({{-62, 84}, {-20, 88}, {18, 112}, {44, 156}, {66, 194}, {92, 212}, helixEnd}, 1);
  const auto length = static_cast<double>(axis.size() - 1);
  // Copies the axis and length, because the returned helix carries this function beyond the life
  // of both.
  const auto bend = [axis, length](Point p) {
    const auto on = [&](double along) {
      // Stopping just short of the end keeps `i + 1` on the last point of the axis.
      const double x = std::clamp(along, 0.0, length - 0.001);
      const auto i = static_cast<std::size_t>(x);
      return between(axis[i], axis[i + 1], x - std::floor(x));
    };
    return on(p.x) + polar(p.y, bearing(on(p.x - 8), on(p.x + 8)) + 90);
  };
  // The radius stays 17 until 110 from the end, is about 12 at 55, and reaches 0 where the helix
  // becomes a string. The twist grows by 5 a unit at first but by 5 + 380 / 26, nearly 20, at the
  // end, so the turns tighten as they narrow.
  return {
      .to = length,
      .radius = [length](double x) { return 17 * std::sin(radians(90 * std::min(1.0, (length - x) / 110))); },
      .twist = [length](double x) { return 5 * x + 380 * std::exp((x - length) / 26); },
      .thickness = 3.6,
      .rise = 7,
      .pairWidth = 3.8,
      .bend = bend};
}

void overview(Svg& svg) {
  helix(svg, bareDna());
  beadsOnAString(svg);
  chromatinThreads(svg);
  chromatinFibre(svg);
}

void bothStrandsLit(Svg& svg) {
  Helix lit = bareDna();
  lit.first = lit.second = amber;
  Helix glow = lit;
  glow.rise = 0;
  glow.thickness = 8;
  svg.faded(0.6, [&] { svg.blurred(2, [&] { helix(svg, glow); }); });
  helix(svg, lit);
}

void named(Svg& svg, std::string_view name, Point at, const Points& targets) {
  for (const Point& target : targets) leader(svg, at, target);
  label(svg, at, name);
}

void partsOfAChromosome(Svg& svg) {
  svg.text({100, 68}, "One chromosome", {.size = 13, .color = navy});
  // 98.6 is the lens's centre, 113, less half the chromosome's length of 120, plus 0.38 of that
  // length, so it depends on enlarged() and `lensCenter`.
  named(svg, "centromere", {110, 98.6}, {{236, 98.6}});
  leader(svg, {140, 130}, {219, 124});
  leader(svg, {140, 130}, {247.5, 143});
  label(svg, Box::around({100, 130}, {104, 30}), "two identical\nsister chromatids");
}

}  // namespace

void addChromatin(Album& album) {
  // Brings `center`, a point of the screen, to the middle of the picture: in "chromosomeUnwind",
  // `fibreStart` lands at {26, 57}, within the half size of 47 by 64.
  const auto add = [&](const std::string& name, Size size, Point center,
                       const std::function<void(Svg&)>& draw) {
    album.add(name, size, [=](Svg& svg) { svg.placed(center * -1, 1, [&] { draw(svg); }); });
  };
  album.add("chromosomeIncreased", {94, 128}, [](Svg& svg) { duplicatedChromosome(svg, enlarged(), splay); });
  add("zoom", {209, 169}, {258, 115}, lens);
  add("chromosome", {228, 92}, {136, 103}, partsOfAChromosome);
  add("chromosomeUnwind", {94, 128}, lensCenter, chromatinThreads);
  add("Overall", {334, 198}, {122, 148}, overview);
  add("DNAHighlight2", {334, 198}, {122, 148}, bothStrandsLit);
  add("chromatin", {97, 59}, {291, 180}, [](Svg& svg) { named(svg, "chromatin", {306, 199}, {{266, 191}}); });
  add("NucleosomeDesc", {83, 42}, {176, 223}, [](Svg& svg) {
    named(svg, "nucleosome", {176, 234}, {{173, 214}});
  });
  add("DNAdesc", {126, 133}, {76, 123}, [](Svg& svg) {
    const Helix dna = bareDna();
    named(svg, "DNA double helix", {90, 84}, {dna.strandAt(0, 140)});
  });
}

}  // namespace corvalis::art
