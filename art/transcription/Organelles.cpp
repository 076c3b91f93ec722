/*
 * Draws a cell's organelles as layered shapes, where later ones cover earlier ones, so the order
 * of calls within each function matters. The nucleus is built from the other pieces here: pores
 * over the whole body, then an opening laid on them, then chromatin and nucleolus clipped to it.
 * The mitochondrion and the Golgi are drawn about the origin and placed by a transform, while the
 * rest work directly in the caller's coordinates.
 */
#include "transcription/Organelles.h"

#include "motifs/Body.h"
#include "motifs/Chromosome.h"
#include "transcription/Tissue.h"

namespace corvalis::art {
namespace {

// In degrees. Successive items turned by this much do not line up in spokes, so an index alone
// spreads them evenly.
constexpr double goldenAngle = 137.5;

/// A pore seen from outside: a ring of eight proteins, foreshortened by the curve of the nucleus.
void poreFromOutside(Svg& svg, Point at) {
  // The cosine of the surface's tilt on a sphere: 1 at the middle, 0.6 at 0.8 of the radius, 0 at
  // the rim. Beyond the rim the root would be of a negative number.
  const double facing = std::sqrt(1 - std::pow(distance(at, {}) / nucleusRadius, 2));
  svg.placed(Transform::placing(at, bearing({}, at), facing, 1), [&] {
    svg.fill(Path::circle({}, 4.5), darker(nucleusColor, 0.65));
    for (int i = 0; i < 8; ++i)
      body(svg, Path::circle(polar(5, 45 * i), 2.1), lighter(nucleusColor, 0.5), 0.5);
  });
}

void nucleolus(Svg& svg, Point center, double radius) {
  const Color color = Color::hex(0x7679CB);
  protein(svg,
          sample(0, 320, 9,
                 [&](double angle) {
                   return center + polar(radius * (0.94 + 0.1 * scatter(static_cast<int>(angle))), angle);
                 }),
          color);
  // The square root gives each dot an equal share of the area; without it they would crowd at the
  // centre.
  for (int i = 0; i < 50; ++i)
    svg.fill(Path::circle(center + polar(radius * 0.86 * std::sqrt(i / 50.0), i * goldenAngle), 0.8),
             navy.faded(0.35));
}

}  // namespace

void chromatinThreads(Svg& svg, Point center, Size size, int count) {
  for (int thread = 0; thread < count; ++thread) {
    // The root stays below 1, so the offset stays below a half and `size` is the ellipse's full
    // width and height. Only the places keep to it: a thread is 77 units long and can reach
    // outside, so the caller clips.
    const Point offset = polar(std::sqrt((thread + 0.5) / count) / 2, thread * goldenAngle);
    Points course{center + Point{offset.x * size.width, offset.y * size.height}};
    double heading = 360 * scatter(thread, 7);
    for (int step = 0; step < 14; ++step) {
      heading += 62 * std::sin(step * (0.5 + 0.5 * scatter(thread, 8)) + thread);
      course.push_back(course.back() + polar(5.5, heading));
    }
    // Slides the thread back so that its middle, not its end, lies on its place.
    course = transformed(course, Transform::placing(course.front() - course[course.size() / 2]));
    const Color color = darker(chromosomeColor, 0.35 * scatter(thread));
    svg.stroke(Path::curve(course), color, 1.1);
    for (const Point nucleosome : spacedAlong(course, 4.6)) svg.fill(Path::circle(nucleosome, 1.4), color);
  }
}

void openedNucleus(Svg& svg) {
  body(svg, Path::circle({}, nucleusRadius), nucleusColor, 1.2);
  constexpr int pores = 150;
  // Equal steps of height cut a sphere into bands of equal area. The 14 pores nearest the rim are
  // left out, being almost edge-on: the last drawn, i = 60, has height 0.19 and lies at 0.98 of
  // the radius.
  for (int i = 0; i < pores / 2 - 14; ++i) {
    const double height = 1 - (2.0 * i + 1) / pores;
    poreFromOutside(svg, polar(nucleusRadius * std::sqrt(1 - height * height), i * goldenAngle));
  }
  constexpr Point opening{9, -13};
  // Both outlines share centre and tilt, so the ring between insets 0 and 5 shows as the
  // envelope's cut edge.
  const auto cut = [&](double inset) { return Path::ellipse(opening, 85 - inset, 79 - inset, 35); };
  svg.draw(cut(0), {.fill = lighter(nucleusColor, 0.6), .stroke = outlineOf(nucleusColor), .width = 1.6});
  svg.fill(cut(5), nuclearInterior);
  svg.clipped(cut(5), [&] {
    chromatinThreads(svg, opening, {166, 160}, 40);
    nucleolus(svg, opening + Point{16, 10}, 22);
    // The rim's shadow, drawn after the contents so that it falls on them too.
    svg.blurred(5, [&] { svg.placed({3, 4}, 1, [&] { svg.stroke(cut(0), navy.faded(0.35), 14); }); });
  });
  // Outside the clip and last, or the threads and the shadow would cover this edge.
  svg.stroke(cut(5), outlineOf(nucleusColor), 1.4);
}

void mitochondrion(Svg& svg, Point center, double rotation, double scale) {
  const Color color = Color::hex(0xF09A78);
  svg.placed(Transform::placing(center, rotation, scale, scale), [&] {
    body(svg, Path("M-12 -9 Q0 -7 12 -9 C23 -10 23 8 12 9 Q0 11 -12 9 C-23 8 -23 -10 -12 -9 Z"), color);
    // One closed outline, along the top and back along the bottom. Its folds dip alternately from
    // above and below, 4.5 units apart.
    svg.draw(
        Path::blob({{-17.5, 0}, {-14, -6}, {-10.5, -5.5}, {-9.5, 2.5},  {-7.5, -5}, {-2, -5},  {-0.5, 3},
                    {1.5, -5},  {7, -5.3}, {8.5, 2.5},    {10.5, -5.6}, {15, -5.5}, {17.5, 0}, {14, 5.8},
                    {6.5, 7},   {4, -1},   {2.2, 7},      {-3, 7},      {-5, -1},   {-7, 6.8}, {-14, 5.8}}),
        {.fill = lighter(color, 0.68), .stroke = darker(color, 0.25), .width = 0.7});
  });
}

Points reticulumRibosomes(const Points& course, double thickness) {
  const Points studs = spacedAlong(course, thickness * 0.5);
  Points ribosomes;
  // Starts at 1 because the direction comes from the stud before; a course with fewer than two
  // studs yields no ribosomes.
  for (std::size_t i = 1; i < studs.size(); ++i) {
    const double outwards = bearing(studs[i - 1], studs[i]) + (i % 2 == 0 ? 90 : -90);
    ribosomes.push_back(studs[i] + polar(thickness * 0.55, outwards));
  }
  return ribosomes;
}

void roughReticulum(Svg& svg, const Points& course, double thickness) {
  tube(svg, Path::curve(course), lighter(nucleusColor, 0.2), thickness);
  for (const Point at : reticulumRibosomes(course, thickness))
    svg.fill(Path::circle(at, thickness * 0.17), navy);
}

void golgiApparatus(Svg& svg, Point center, double rotation, double scale) {
  const Color color = Color::hex(0xF0A9C4);
  svg.placed(Transform::placing(center, rotation, scale, scale), [&] {
    double x = -10;
    for (const double half : {18, 24, 21, 15}) {
      const Points sac{{x + half * 0.36, -half},
                       {x + 1.5, -half / 2},
                       {x, 0},
                       {x + 1.5, half / 2},
                       {x + half * 0.36, half}};
      tube(svg, Path::curve(sac), color, 5);
      // Sacs 5 thick stand 6.6 apart, which keeps a gap between them.
      x += 6.6;
    }
    for (const Point vesicle : {Point{20, -22}, {21, 21}, {19, -3}, {-12, 19}, {-13, -17}})
      bead(svg, vesicle, 2.6, color);
  });
}

void insulinGranule(Svg& svg, Point center, double radius) {
  svg.draw(Path::circle(center, radius), {.fill = white.faded(0.85), .stroke = insulinColor, .width = 0.6});
  // The core is off centre by 0.1 of the radius and reaches 0.68 of it at most, so a pale halo
  // remains all round.
  bead(svg, center + Point{0.06, 0.08} * radius, radius * 0.58, insulinColor);
}

}  // namespace corvalis::art
