// The groups of pictures that transcription shows, one to a file.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

// Where insulin comes from: from the body down to the gene.
void addTorso(Album& album);
void addPancreas(Album& album);
void addIslet(Album& album);
void addBetaCell(Album& album);
void addKaryotype(Album& album);
void addInsulin(Album& album);
void addPointers(Album& album);

// One RNA, from the promoter to the cytoplasm.
void addPromoter(Album& album);
void addPolymerase(Album& album);
void addRnaSlides(Album& album);
void addMessenger(Album& album);
void addCapAndTail(Album& album);
void addSplicing(Album& album);

}  // namespace corvalis::art
