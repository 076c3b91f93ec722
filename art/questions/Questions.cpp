// The pictures of the tests.
#include "Pictures.h"
#include "questions/Chapters.h"

namespace corvalis::art {

void addQuestions(Album& album) {
  addTranslationQuestions(album);
  addTranscriptionQuestions(album);
  addOptionLetters(album);
  addNucleotideParts(album);
  addBaseTiles(album);
  addStrandDirections(album);
}

}  // namespace corvalis::art
