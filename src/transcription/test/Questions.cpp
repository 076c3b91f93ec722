#include "transcription/test/Questions.h"

namespace corvalis {

std::vector<QuestionFactory> transcriptionQuestions() {
  return {};
}

}  // namespace corvalis
