// The pictures of translation, in the order in which the lesson reaches them.
#pragma once

#include <functional>

#include "kit/Album.h"
#include "motifs/TransferRna.h"

namespace corvalis::art {

void addGeneToProtein(Album& album);
void addTwentyAminoAcids(Album& album);
void addSharedStructure(Album& album);
void addPeptideBond(Album& album);
void addElongation(Album& album);
void addChargedTransferRna(Album& album);
void addPolysome(Album& album);
void addSecretion(Album& album);

/// The model mRNA, from its cap to its tail, with `codons[i]` centred on `codonAt(i)`. Its bases have the
/// shape of `bases`; without letters, so has the rest of it.
void modelMrna(Svg& svg, const std::function<double(int)>& codonAt, const BaseShape& bases = tripletBase);

}  // namespace corvalis::art
