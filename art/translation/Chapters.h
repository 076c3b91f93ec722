// The pictures of translation, in the order in which the lesson reaches them.
#pragma once

#include <functional>

#include "kit/Album.h"

namespace corvalis::art {

void addGeneToProtein(Album& album);
void addTwentyAminoAcids(Album& album);
void addSharedStructure(Album& album);
void addPeptideBond(Album& album);
void addElongation(Album& album);
void addChargedTransferRna(Album& album);
void addPolysome(Album& album);
void addSecretion(Album& album);

/// The model mRNA, from its cap to its tail, with `codons[i]` centred on `codonAt(i)`.
void modelMrna(Svg& svg, const std::function<double(int)>& codonAt);

}  // namespace corvalis::art
