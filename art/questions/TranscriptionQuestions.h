// The pictures of the transcription test.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

void addTranscriptionQuestions(Album& album);

}  // namespace corvalis::art
