// The pictures that follow one RNA from the promoter to the cytoplasm.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

void addRnaSynthesis(Album& album);

// Its chapters.
void addPromoter(Album& album);
void addPolymerase(Album& album);
void addRnaSlides(Album& album);
void addMessenger(Album& album);
void addCapAndTail(Album& album);
void addSplicing(Album& album);

}  // namespace corvalis::art
