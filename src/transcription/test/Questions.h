// The transcription test.
#pragma once

#include <vector>

#include "content/Question.h"

namespace corvalis {

/// In the order in which they are asked.
[[nodiscard]] std::vector<QuestionFactory> transcriptionQuestions();

}  // namespace corvalis
