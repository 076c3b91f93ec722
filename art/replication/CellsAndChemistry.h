// The way from a dividing cell down to the atoms of DNA, and the close-ups of its nucleotides.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

void addMitosis(Album& album);
void addChromatin(Album& album);
void addLadder(Album& album);
void addNucleotideFormula(Album& album);
void addBaseFormulas(Album& album);
void addPairingPanel(Album& album);
void addBondCloseUps(Album& album);

inline void addCellsAndChemistry(Album& album) {
  addMitosis(album);
  addChromatin(album);
  addLadder(album);
  addNucleotideFormula(album);
  addBaseFormulas(album);
  addPairingPanel(album);
  addBondCloseUps(album);
}

}  // namespace corvalis::art
