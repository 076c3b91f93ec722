// Corvalis for the desktop.
#include "desktop/Console.h"
#include "desktop/Desktop.h"

int main() {
  try {
    // The temporary Desktop lives until run returns or throws, then is destroyed.
    corvalis::Desktop({}).run();
    return 0;
  } catch (const std::exception& error) {
    corvalis::warn(error.what());
    return 1;
  }
}
