#include "Pictures.h"

namespace corvalis::art {

void addShell(Album& /*album*/) {}

}  // namespace corvalis::art
