#include "replication/test/Questions.h"

namespace corvalis {

std::vector<QuestionFactory> replicationQuestions() {
  return {};
}

}  // namespace corvalis
