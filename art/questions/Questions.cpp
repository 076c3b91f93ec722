#include "Pictures.h"

namespace corvalis::art {

void addQuestions(Album& /*album*/) {}

}  // namespace corvalis::art
