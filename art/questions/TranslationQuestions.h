// The pictures that only the translation test shows.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

void addTranslationQuestions(Album& album);

}  // namespace corvalis::art
