// The chapters of the album. A picture that several topics show is drawn by the first that needs it.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

void addShell(Album& album);
void addReplication(Album& album);
void addTranscription(Album& album);
void addTranslation(Album& album);
void addQuestions(Album& album);

}  // namespace corvalis::art
