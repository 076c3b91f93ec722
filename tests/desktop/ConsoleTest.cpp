// The app's console lines, and what the libraries would write beside them.
#include <gmock/gmock.h>

#include "desktop/Console.h"

namespace corvalis {
namespace {

// Writes to stderr both directly and through warn while a RoutedConsole lives, then checks that
// each non-blank line came out once, prefixed and in order. The inner scope ends the routing
// before the last warn, which must still reach the plain stream.
TEST(RoutedConsole, WhatALibraryWritesMeanwhileBecomesTheAppsOwnLines) {
  testing::internal::CaptureStderr();
  {
    const RoutedConsole routed;
    std::fputs("libpng error: IDAT: CRC error\n\n", stderr);
    warn("cannot load the picture img/downBar@2x.png (Read Error)");
    // This text ends in two spaces and no newline, yet must appear trimmed, on a line of its own
    // before "afterwards".
    std::fputs("error: XDG_RUNTIME_DIR is invalid or not set in the environment.  ", stderr);
  }
  warn("afterwards");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "corvalis: libpng error: IDAT: CRC error\n"
            "corvalis: cannot load the picture img/downBar@2x.png (Read Error)\n"
            "corvalis: error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n"
            "corvalis: afterwards\n");
}

}  // namespace
}  // namespace corvalis
