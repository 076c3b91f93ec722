// The pictures of DNA replication.
#include "Pictures.h"
#include "motifs/Helix.h"

namespace corvalis::art {

void addReplication(Album& album) {
  album.add("DNA", {570, 65}, [](Svg& svg) { helix(svg, parentHelix()); });
}

}  // namespace corvalis::art
