#include "Pictures.h"

namespace corvalis::art {

void addTranscription(Album& /*album*/) {}

}  // namespace corvalis::art
