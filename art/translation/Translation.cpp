#include "Pictures.h"

namespace corvalis::art {

void addTranslation(Album& /*album*/) {}

}  // namespace corvalis::art
