#include "translation/test/Questions.h"

namespace corvalis {

std::vector<QuestionFactory> translationQuestions() {
  return {};
}

}  // namespace corvalis
