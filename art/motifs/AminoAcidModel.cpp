/*
 * Draws an amino acid from atom positions that the caller has laid out, sizing bonds and atoms by
 * the model's one radius. The bonds go down first, so that the beads hide the stick ends that meet
 * at their centres. The side chain is either a lettered R or a methyl group, whose hydrogens are
 * placed here and not by the caller.
 */
#include "motifs/AminoAcidModel.h"

#include "motifs/Body.h"

namespace corvalis::art {
namespace {

/// Alanine's side chain is a methyl group: a carbon with three hydrogens, fanned out below it.
Points methylHydrogens(const AminoAcidModel& model) {
  Points hydrogens;
  // In carbon radii. The slanted offsets are hypot(1.7, 1), about 1.97 long, so that all three
  // bonds look equal.
  for (const Point toward : {Point{-1.7, 1}, Point{0, 1.95}, Point{1.7, 1}})
    hydrogens.push_back(model.sideChain + toward * model.radius);
  return hydrogens;
}

void sticks(Svg& svg, const AminoAcidModel& model) {
  const auto stick = [&](const Points& atoms) {
    tube(svg, Path::polyline(atoms), Color::hex(0xAEB9CA), model.radius * 0.3);
  };
  stick({model.aminoHydrogen1, model.nitrogen, model.aminoHydrogen2});
  stick({model.hydrogen, model.carbon, model.sideChain});
  if (model.isAlanine) {
    for (const Point hydrogen : methylHydrogens(model)) stick({model.sideChain, hydrogen});
  }
  stick({model.nitrogen, model.carbon, model.carboxylCarbon, model.hydroxylOxygen, model.hydroxylHydrogen});
  for (const double side : {-90, 90}) {
    // The double bond: two sticks, each shifted 0.26 radii at right angles to it. As they are 0.3
    // radii thick, a gap of 0.22 stays between them.
    const Point aside =
        polar(model.radius * 0.26, bearing(model.carboxylCarbon, model.carbonylOxygen) + side);
    stick({model.carboxylCarbon + aside, model.carbonylOxygen + aside});
  }
}

}  // namespace

void aminoAcidModel(Svg& svg, const AminoAcidModel& model) {
  constexpr Color carbonColor = Color::hex(0xA5AFBF);
  const auto atoms = [&](std::string_view symbol, Color color, double size, const Points& places) {
    for (const Point at : places) {
      bead(svg, at, model.radius * size, color);
      svg.text(at, symbol, {.size = model.radius * size * 1.15});
    }
  };
  sticks(svg, model);
  atoms("C", carbonColor, 1, {model.carbon, model.carboxylCarbon});
  atoms("N", Color::hex(0x79AEF2), 1, {model.nitrogen});
  atoms("O", Color::hex(0xF58A7B), 1, {model.carbonylOxygen, model.hydroxylOxygen});
  atoms("H", Color::hex(0xF1F4F8), 0.72,
        {model.hydrogen, model.aminoHydrogen1, model.aminoHydrogen2, model.hydroxylHydrogen});
  if (model.isAlanine) {
    atoms("C", carbonColor, 1, {model.sideChain});
    atoms("H", Color::hex(0xF1F4F8), 0.72, methylHydrogens(model));
  } else {
    atoms("R", sideChainColor, 1.15, {model.sideChain});
  }
}

}  // namespace corvalis::art
