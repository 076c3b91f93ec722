#include "motifs/Enzyme.h"

#include "motifs/Body.h"

namespace corvalis::art {

// clang-format off
const Enzyme primase{"primase", Color::hex(0xF58BB0),
    {{0, -0.98}, {0.42, -0.78}, {0.66, -0.42}, {0.97, -0.05}, {0.8, 0.38}, {0.42, 0.62}, {0.05, 0.97},
     {-0.38, 0.7}, {-0.78, 0.4}, {-0.97, -0.05}, {-0.68, -0.45}, {-0.42, -0.8}}};

const Enzyme polymeraseI{"Pol I", Color::hex(0xA3A4F5),
    {{-0.1, -0.96}, {0.55, -0.93}, {0.92, -0.62}, {0.72, -0.22}, {0.66, 0.12}, {0.93, 0.55}, {0.58, 0.92},
     {-0.15, 0.96}, {-0.75, 0.7}, {-0.97, 0.05}, {-0.75, -0.66}}, {-0.12, 0}};

const Enzyme polymeraseIII{"Pol III", Color::hex(0x58C4DE),
    {{0, -0.98}, {0.6, -0.82}, {0.78, -0.45}, {0.96, -0.05}, {0.84, 0.4}, {0.6, 0.82}, {0, 0.98},
     {-0.62, 0.82}, {-0.8, 0.42}, {-0.96, 0}, {-0.82, -0.44}, {-0.6, -0.82}}};

const Enzyme ligase{"ligase", Color::hex(0x7ED3A3),
    {{0, -0.42}, {0.3, -0.66}, {0.62, -0.96}, {0.94, -0.55}, {0.9, 0.15}, {0.52, 0.74}, {0, 0.97},
     {-0.52, 0.74}, {-0.9, 0.15}, {-0.94, -0.55}, {-0.62, -0.96}, {-0.3, -0.66}}, {0, 0.16}};

const Enzyme bindingProtein{"SSB", Color::hex(0xB5DC6B),
    {{0, -0.97}, {0.38, -0.68}, {0.66, -0.38}, {0.97, 0}, {0.66, 0.38}, {0.38, 0.68}, {0, 0.97},
     {-0.38, 0.68}, {-0.66, 0.38}, {-0.97, 0}, {-0.66, -0.38}, {-0.38, -0.68}}};

const Enzyme rnaPolymerase{"RNA\npolymerase", Color::hex(0xF7C08F),
    {{-0.1, -0.97}, {0.32, -0.84}, {0.72, -0.62}, {0.97, -0.08}, {0.84, 0.44}, {0.52, 0.86}, {0, 0.97},
     {-0.46, 0.84}, {-0.93, 0.58}, {-0.84, 0.24}, {-0.66, 0}, {-0.86, -0.28}, {-0.92, -0.62}, {-0.5, -0.8}},
    {0.14, 0}};
// clang-format on

void enzyme(Svg& svg, const Enzyme& which, const Box& box, double nameSize) {
  const Transform fit = Transform::placing(box.center(), 0, box.width() / 2 - 0.5, box.height() / 2 - 0.5);
  protein(svg, transformed(which.outline, fit), which.color);
  if (nameSize > 0) svg.text(fit(which.nameAt), which.name, {.size = nameSize});
}

void helicase(Svg& svg, const Box& box) {
  const Transform fit = Transform::placing(box.center(), 0, box.width() / 2 - 0.5, box.height() / 2 - 0.5);
  for (const double angle : {-90, -150, -30, 150, 30, 90}) {
    const Points subunit = sample(0, 320, 9, [angle](double around) {
      return polar(0.6, angle) + polar(0.375 + 0.025 * std::cos(radians(3 * (around - angle))), around);
    });
    protein(svg, transformed(subunit, fit), Color::hex(0xF2A055));
  }
}

}  // namespace corvalis::art
