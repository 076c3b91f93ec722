// A little scene for each activity, about the origin and within 130 by 56.
#pragma once

#include "kit/Svg.h"

namespace corvalis::art::shell {

/// A textbook, open at a chromosome and a helix.
void learnVignette(Svg& svg);

/// A hand slides the missing base into a double strand.
void interactVignette(Svg& svg);

/// A marked answer sheet, its pencil and a prize.
void testVignette(Svg& svg);

/// A hand about 40 units long whose fingertip is at the origin, pointing up.
void hand(Svg& svg);

}  // namespace corvalis::art::shell
