// The names of the nuclear pore and of a ribosome in the cell that the finished mRNA leaves the nucleus of.
// They lie above the mRNA, which would hide them as it passes, and fade as one with the cell.
#pragma once

#include "content/Content.h"

namespace corvalis {

class NamesOnTheWayOut : public Content {
public:
  using Content::Content;

  Image& pore = picture("img/poreName.png", {100, 50}, fromCenter(-6, -10), shown);
  Image& ribosome = picture("img/ribosomeName.png", {66, 44}, fromCenter(32, -61), shown);
};

}  // namespace corvalis
