// The pictures of translation, in the order in which the lesson reaches them.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

void addGeneToProtein(Album& album);
void addTwentyAminoAcids(Album& album);
void addSharedStructure(Album& album);
void addPeptideBond(Album& album);
void addElongation(Album& album);
void addChargedTransferRna(Album& album);
void addPolysome(Album& album);

}  // namespace corvalis::art
