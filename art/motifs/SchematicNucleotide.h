// The nucleotide as three plain shapes: a round phosphate, a five-cornered sugar and a base.
#pragma once

#include <vector>

#include "biology/Base.h"
#include "kit/Svg.h"

namespace corvalis::art {

void phosphateBall(Svg& svg, Point center, double radius);

/// A pentagon with carbon 1', which bears the base, in the direction `pointing`.
void sugarPentagon(Svg& svg, Point center, double radius, double pointing);

/// Unturned and at scale 1 it fills 41 by 73 units: base on top, 3' oxygen on the left, phosphate (the 5'
/// side) below. Half a turn makes it antiparallel. Its letters stay upright.
struct SchematicNucleotide {
  Base base = Base::A;
  Point at{};
  double rotation = 0;
  double scale = 1;
  Color backbone = parentDna;
  /// RNA's sugar, ribose, bears an OH on its 2' carbon, where DNA's deoxyribose bears only H.
  bool isRibose = false;

  [[nodiscard]] Point phosphate() const { return place({3, 29}); }
  [[nodiscard]] Point sugar() const { return place({-1, 7}); }
  [[nodiscard]] Point threePrimeOxygen() const { return place({-18, 18.3}); }
  [[nodiscard]] Point baseRoot() const { return place({12, -7}); }
  [[nodiscard]] Point baseTip() const { return place({12, -36}); }
  [[nodiscard]] Point place(Point own) const { return Transform::placing(at, rotation, scale, scale)(own); }

  /// The nucleotide that pairs with this one, `gap` units beyond the tip of its base.
  [[nodiscard]] SchematicNucleotide partner(double gap) const;
};

/// How thick the bonds of a nucleotide at scale 1 are.
inline constexpr double schematicBondWidth = 2.4;

void schematicNucleotide(Svg& svg, const SchematicNucleotide& nucleotide);

/// Nucleotides joined into a strand, listed from its 5' end.
void schematicStrand(Svg& svg, const std::vector<SchematicNucleotide>& nucleotides);

/// The two or three hydrogen bonds from a nucleotide to its `partner(gap)`.
void pairingBonds(Svg& svg, const SchematicNucleotide& nucleotide, double gap);

}  // namespace corvalis::art
