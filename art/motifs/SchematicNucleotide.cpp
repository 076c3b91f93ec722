#include "motifs/SchematicNucleotide.h"

#include <algorithm>

#include "motifs/Body.h"
#include "motifs/Molecule.h"
#include "motifs/Strand.h"

namespace corvalis::art {

void phosphateBall(Svg& svg, Point center, double radius) {
  body(svg, Path::circle(center, radius), phosphateColor);
  // The letter stays readable on the smaller balls, where it fills more of them.
  svg.text(center, "P", {.size = std::max(9.0, radius * 1.35)});
}

void sugarPentagon(Svg& svg, Point center, double radius, double pointing) {
  const Points corners =
      sample(pointing, pointing + 288, 5, [&](double angle) { return center + polar(radius, angle); });
  body(svg, Path::roundedPolygon(corners, radius / 7), sugarColor);
}

SchematicNucleotide SchematicNucleotide::partner(double gap) const {
  const Point middle = baseTip() + polar(gap / 2, rotation + pointingUp);
  return {partnerOf(base), middle * 2 - at, rotation + 180, scale};
}

void schematicNucleotide(Svg& svg, const SchematicNucleotide& nucleotide) {
  const double scale = nucleotide.scale;
  const double carbon1 = nucleotide.rotation - 62;
  const auto bond = [&](double corner, Point to) {
    svg.line(nucleotide.sugar() + polar(9.5 * scale, corner), to, nucleotide.backbone,
             schematicBondWidth * scale);
  };
  bond(carbon1, nucleotide.place({10, -9}));
  bond(carbon1 + 144, nucleotide.phosphate());
  bond(carbon1 + 216, nucleotide.threePrimeOxygen());
  // Carbon 2' is the corner next to carbon 1', away from carbon 3'. Its OH is named with its carbon, so that
  // it is not taken for the 3' end's, which joins the next nucleotide: it stands above its bond's end,
  // where the base leaves room for it.
  if (nucleotide.isRibose) {
    const double carbon2 = carbon1 - 72;
    bond(carbon2, nucleotide.sugar() + polar(14 * scale, carbon2));
    svg.text(nucleotide.place({-9.5, -11}), "2'-OH", {.size = 7.5 * scale, .color = nucleotide.backbone});
  }
  sugarPentagon(svg, nucleotide.sugar(), 11 * scale, carbon1);
  phosphateBall(svg, nucleotide.phosphate(), 6.8 * scale);
  svg.fill(Path::circle(nucleotide.threePrimeOxygen(), 2.1 * scale), nucleotide.backbone);
  base(svg, nucleotide.base, nucleotide.baseRoot(), nucleotide.rotation + pointingUp,
       {.width = 15.6 * scale, .length = 25.6 * scale, .letterSize = 12.5 * scale});
}

void schematicStrand(Svg& svg, const std::vector<SchematicNucleotide>& nucleotides) {
  for (std::size_t i = 1; i < nucleotides.size(); ++i) {
    const SchematicNucleotide& next = nucleotides[i];
    svg.line(nucleotides[i - 1].threePrimeOxygen(), next.phosphate(), next.backbone,
             schematicBondWidth * next.scale);
  }
  for (const SchematicNucleotide& nucleotide : nucleotides) schematicNucleotide(svg, nucleotide);
}

void pairingBonds(Svg& svg, const SchematicNucleotide& nucleotide, double gap) {
  const int count = hydrogenBondsOf(nucleotide.base);
  const double reach = gap / nucleotide.scale;
  for (int i = 0; i < count; ++i) {
    const double x = 12 + 5 * (i - (count - 1) / 2.0);
    // The joint leans towards the pyrimidine, whose end is hollow.
    const double lean = isPurine(nucleotide.base) ? -1 : 1;
    hydrogenBond(svg, nucleotide.place({x, -34.5 + lean}), nucleotide.place({x, -37.5 - reach + lean}),
                 1.7 * nucleotide.scale);
  }
}

}  // namespace corvalis::art
