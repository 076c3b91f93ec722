// The groups of pictures that DNA replication shows, one to a file.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

// From a dividing cell down to the atoms of DNA.
void addMitosis(Album& album);
void addChromatin(Album& album);
void addLadder(Album& album);
void addNucleotideFormula(Album& album);
void addBaseFormulas(Album& album);

// The fork, and its close-ups.
void addForkStrands(Album& album);
void addForkEnzymes(Album& album);
void addForkLabels(Album& album);
void addPairingPanel(Album& album);
void addBondCloseUps(Album& album);
void addBubbles(Album& album);

}  // namespace corvalis::art
