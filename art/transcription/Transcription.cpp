// The pictures of transcription.
#include "Pictures.h"
#include "transcription/Chapters.h"

namespace corvalis::art {

// Passes the caller's album to one function per subject, in sequence from the torso to splicing;
// it draws nothing itself and returns nothing.
void addTranscription(Album& album) {
  addTorso(album);
  addPancreas(album);
  addIslet(album);
  addBetaCell(album);
  addKaryotype(album);
  addInsulin(album);
  addPointers(album);
  addPromoter(album);
  addPolymerase(album);
  addRnaSlides(album);
  addMessenger(album);
  addCapAndTail(album);
  addSplicing(album);
}

}  // namespace corvalis::art
