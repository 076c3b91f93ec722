// The structural formulas of a nucleotide's three parts. Each is added to a molecule through a transform
// that takes one bond length to the size wanted, and may turn or mirror it.
#pragma once

#include "biology/Base.h"
#include "motifs/Molecule.h"

namespace corvalis::art {

/// What sits on the nitrogen that carries the sugar: N9 of a purine, N1 of a pyrimidine.
enum class Attachment { Hydrogen, Sugar };

/// A base about the centre of its six-ring, with its pairing edge to the right. Its atoms bear their
/// chemical numbers after `prefix` ("N1", "O6"). The hydrogens that pair are atoms of their own ("H1", "H6").
/// With `Attachment::Sugar` the caller bonds the atom that `glycosidicNitrogen` names.
void addBase(Molecule& molecule, Base base, const Transform& place,
             Attachment attachment = Attachment::Hydrogen, const std::string& prefix = "");

[[nodiscard]] std::string glycosidicNitrogen(Base base);

/// A sugar about the centre of its ring, oxygen on top: "O4'", then clockwise "C1'" to "C4'", with "C5'"
/// above "C4'", and "O3'" (an OH) and "X2'" (H in DNA, OH in RNA) below.
void addSugar(Molecule& molecule, NucleicAcid kind, const Transform& place, const std::string& prefix = "");

/// A phosphate group about its "P". "O5'", on the right, is left for the caller to bond to a sugar.
void addPhosphate(Molecule& molecule, const Transform& place, const std::string& prefix = "");

}  // namespace corvalis::art
