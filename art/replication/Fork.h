// The pictures of the replication fork.
#pragma once

#include "kit/Album.h"

namespace corvalis::art {

void addFork(Album& album);

void addForkStrands(Album& album);
void addForkEnzymes(Album& album);
void addForkLabels(Album& album);
void addBubbles(Album& album);

}  // namespace corvalis::art
