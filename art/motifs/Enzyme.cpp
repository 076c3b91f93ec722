/*
 * Keeps enzymes as data, in outlines measured from -1 to 1, which `enzyme` stretches to a box and
 * paints with `protein`. `helicase` computes its ring of subunits instead, but fits it to the box
 * in the same way. The constants are built at program start, so static initialisers in other
 * source files must not rely on them.
 */
#include "motifs/Enzyme.h"

#include "motifs/Body.h"

namespace corvalis::art {
namespace {

/// A slightly uneven oval.
Points lobe(Point center, double xRadius, double yRadius, double rotation = 0) {
  // Nine points 40 degrees apart; the sweep stops at 320, as 360 would repeat the first point. The
  // cosine raises three bulges of 5%.
  const Points round =
      sample(0, 320, 9, [](double angle) { return polar(1 + 0.05 * std::cos(radians(3 * angle)), angle); });
  return transformed(round, Transform::placing(center, rotation, xRadius, yRadius));
}

}  // namespace

// clang-format off
const Enzyme primase{"primase", Color::hex(0xF58BB0),
    {{0, -0.5}, {0.48, -0.52}, {0.86, -0.3}, {0.97, 0.08}, {0.74, 0.44}, {0.36, 0.62}, {0.02, 0.96},
     {-0.42, 0.8}, {-0.66, 0.48}, {-0.95, 0.16}, {-0.88, -0.26}, {-0.48, -0.5}}, {0, 0.05},
    {lobe({0.36, 0.52}, 0.42, 0.34, -35), lobe({0.36, -0.52}, 0.4, 0.33, 30), lobe({-0.18, -0.56}, 0.47, 0.38, -35)}};

// A right hand: the fingers and the thumb reach out from the palm.
const Enzyme polymeraseI{"Pol I", Color::hex(0xA3A4F5),
    {{0.1, -0.74}, {0.62, -0.6}, {0.95, -0.1}, {0.88, 0.46}, {0.48, 0.84}, {-0.06, 0.8},
     {-0.46, 0.5}, {-0.46, 0.06}, {-0.46, -0.4}}, {0.24, 0.06},
    {lobe({-0.28, -0.56}, 0.72, 0.38, -18), lobe({-0.3, 0.62}, 0.66, 0.32, 14)}};

const Enzyme polymeraseIII{"Pol III", Color::hex(0x58C4DE),
    {{0.05, -0.62}, {0.66, -0.5}, {0.95, -0.2}, {0.92, 0.18}, {0.7, 0.5}, {0.1, 0.6},
     {-0.56, 0.46}, {-0.94, 0.18}, {-0.92, -0.18}, {-0.56, -0.5}}, {},
    {lobe({-0.06, -0.56}, 0.88, 0.4, 180), lobe({-0.06, 0.56}, 0.88, 0.4, 180)}};

// Two arms that close around the nick.
const Enzyme ligase{"ligase", Color::hex(0x7ED3A3),
    {{0, -0.3}, {0.36, -0.38}, {0.74, -0.3}, {0.9, 0.14}, {0.6, 0.7}, {0, 0.95},
     {-0.58, 0.74}, {-0.9, 0.2}, {-0.76, -0.28}, {-0.36, -0.38}}, {0, 0.26},
    {lobe({-0.4, -0.68}, 0.36, 0.25, -25), lobe({0.42, -0.64}, 0.34, 0.25, -150), lobe({-0.62, -0.3}, 0.44, 0.33, -80),
     lobe({0.64, -0.26}, 0.42, 0.32, -100)}};

// Four equal subunits.
const Enzyme bindingProtein{"SSB", Color::hex(0xB5DC6B), lobe({}, 0.68, 0.5), {},
    {lobe({-0.44, -0.4}, 0.5, 0.55, 180), lobe({0.44, -0.4}, 0.5, 0.55), lobe({-0.44, 0.4}, 0.5, 0.55, 180),
     lobe({0.44, 0.4}, 0.5, 0.55)}};

const Enzyme rnaPolymerase{"RNA\npolymerase", Color::hex(0xF7C08F),
    {{-0.1, -0.97}, {0.32, -0.84}, {0.72, -0.62}, {0.97, -0.08}, {0.84, 0.44}, {0.52, 0.86}, {0, 0.97},
     {-0.46, 0.84}, {-0.93, 0.58}, {-0.84, 0.24}, {-0.66, 0}, {-0.86, -0.28}, {-0.92, -0.62}, {-0.5, -0.8}},
    {0.14, 0}};
// clang-format on

void enzyme(Svg& svg, const Enzyme& which, const Box& box, double nameSize) {
  // Half a unit less on each side leaves room for the outer half of the outline that `protein`
  // strokes, 1 wide. A box of 28 by 46 thus scales by 13.5 and 22.5.
  const Transform fit = Transform::placing(box.center(), 0, box.width() / 2 - 0.5, box.height() / 2 - 0.5);
  for (const Points& domain : which.domains)
    protein(svg, transformed(domain, fit), darker(which.color, 0.08));
  protein(svg, transformed(which.outline, fit), which.color);
  if (nameSize > 0) svg.text(fit(which.nameAt), which.name, {.size = nameSize});
}

void helicase(Svg& svg, const Box& box) {
  const Transform fit = Transform::placing(box.center(), 0, box.width() / 2 - 0.5, box.height() / 2 - 0.5);
  // From the top of the ring to the bottom, so that lower subunits overlap those above them.
  for (const double angle : {-90, -150, -30, 150, 30, 90}) {
    // Centres lie 0.6 from the middle, and a subunit's radius runs from 0.35 on its inner side to
    // 0.4 on its outer. So the ring reaches 1, leaves a hole about 0.25 in radius, and neighbours,
    // whose centres are 0.6 apart, overlap.
    const Points subunit = sample(0, 320, 9, [angle](double around) {
      return polar(0.6, angle) + polar(0.375 + 0.025 * std::cos(radians(3 * (around - angle))), around);
    });
    protein(svg, transformed(subunit, fit), Color::hex(0xF2A055));
  }
}

}  // namespace corvalis::art
