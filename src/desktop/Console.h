// Where the desktop's diagnostic lines go.
#pragma once

#include <iostream>
#include <string>

namespace corvalis {

/// One clear line about something that the app will do without.
inline void warn(const std::string& line) {
  std::cerr << "corvalis: " + line + "\n";
}

}  // namespace corvalis
