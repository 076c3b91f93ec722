/*
 * Adds the pictures of six chapters to one shared album, in turn.
 */
#include "transcription/RnaSynthesis.h"

namespace corvalis::art {

void addRnaSynthesis(Album& album) {
  addPromoter(album);
  addPolymerase(album);
  addRnaSlides(album);
  addMessenger(album);
  addCapAndTail(album);
  addSplicing(album);
}

}  // namespace corvalis::art
