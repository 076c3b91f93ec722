// The pictures of DNA replication.
#include "Pictures.h"
#include "replication/Chapters.h"

namespace corvalis::art {

// Every call gets the same album and adds to it, so a new group of replication pictures needs its
// own call here.
void addReplication(Album& album) {
  addMitosis(album);
  addChromatin(album);
  addLadder(album);
  addNucleotideFormula(album);
  addBaseFormulas(album);
  addForkStrands(album);
  addForkEnzymes(album);
  addForkLabels(album);
  addPairingPanel(album);
  addBondCloseUps(album);
  addBubbles(album);
}

}  // namespace corvalis::art
