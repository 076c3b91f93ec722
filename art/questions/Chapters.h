// The groups of pictures that only the tests show, one to a file.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

void addOptionLetters(Album& album);
void addNucleotideParts(Album& album);
void addBaseTiles(Album& album);
void addStrandDirections(Album& album);
void addTranscriptionQuestions(Album& album);
void addTranslationQuestions(Album& album);

}  // namespace corvalis::art
