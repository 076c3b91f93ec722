#include "motifs/WindingStrand.h"

#include "biology/ModelMrna.h"
#include "motifs/Body.h"

namespace corvalis::art {

void windingStrand(Svg& svg, const WindingStrand& strand) {
  const Points halfSteps = spacedAlong(strand.course, strand.pitch / 2);
  for (std::size_t i = 1; i + 1 < halfSteps.size(); i += 2) {
    const char letter = strand.sequence[i / 2 % strand.sequence.size()];
    if (letter == ' ') continue;
    base(svg, baseOf(letter), halfSteps[i], bearing(halfSteps[i - 1], halfSteps[i + 1]) + strand.side,
         strand.shape);
  }
  tube(svg, Path::curve(strand.course), strand.color, strand.thickness);
}

void polyATail(Svg& svg, WindingStrand strand) {
  constexpr double step = 0.05;
  const double length = step * static_cast<double>(spacedAlong(strand.course, step).size() - 1);
  // A little short of a share for each base, so that the last has its half pitch of backbone beyond it.
  strand.pitch = length / (static_cast<double>(strand.sequence.size()) + 0.2);
  windingStrand(svg, strand);
}

}  // namespace corvalis::art
