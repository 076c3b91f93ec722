// The pictures of DNA replication.
#include "Pictures.h"
#include "motifs/Helix.h"
#include "replication/CellsAndChemistry.h"
#include "replication/Fork.h"

namespace corvalis::art {

void addReplication(Album& album) {
  addCellsAndChemistry(album);
  album.add("DNA", {570, 65}, [](Svg& svg) { helix(svg, parentHelix()); });
  addFork(album);
}

}  // namespace corvalis::art
