#include "Pictures.h"
#include "transcription/BodyAndGene.h"
#include "transcription/RnaSynthesis.h"

namespace corvalis::art {

void addTranscription(Album& album) {
  addBodyAndGene(album);
  addRnaSynthesis(album);
}

}  // namespace corvalis::art
