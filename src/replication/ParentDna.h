// The parent helix and the helicase that opens it, in drawing order. All wait unseen.
#pragma once

#include "content/Content.h"
#include "replication/ForkPlaces.h"

namespace corvalis {

class ParentDna : public Content {
public:
  using Content::Content;

  Circle& origin = circle(40, ForkPlaces(screen).origin, amber);
  Image& helix = picture("img/DNA.png", {570, 65}, fromCenter(0, -10));
  Image& helicase = picture("img/helicase.png", {69, 90}, ForkPlaces(screen).helicaseHome, {.scale = 0.75});
  /// The two single strands, which hide the helix as far as their mask uncovers them.
  Image& opened =
      maskedPicture("img/untangledDNA.png", {570, 177}, fromCenter(0, -10), masks::mask, {.maskX = 384});
  /// Helicase at work. It hides the edge of that mask.
  Image& fork = picture("img/helicaseDNA.png", {116, 178}, fromCenter(43, -10));
};

}  // namespace corvalis
