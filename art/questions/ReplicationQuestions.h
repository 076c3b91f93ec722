// The pictures of the replication test, and the option letters that all tests share.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

void addOptionLetters(Album& album);
void addNucleotideParts(Album& album);
void addBaseTiles(Album& album);
void addStrandDirections(Album& album);

}  // namespace corvalis::art
