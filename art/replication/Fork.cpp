/*
 * Fills an album with the fork's strands, enzymes, labels and bubbles.
 */
#include "replication/Fork.h"

namespace corvalis::art {

void addFork(Album& album) {
  addForkStrands(album);
  addForkEnzymes(album);
  addForkLabels(album);
  addBubbles(album);
}

}  // namespace corvalis::art
