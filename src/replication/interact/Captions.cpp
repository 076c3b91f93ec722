// What the DNA replication exercise asks, step by step.
#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

Captions ReplicationInteract::captionList() {
  static constexpr std::string_view captions[] = {
      // 1
      "DNA must be opened before it can be copied. Drag helicase, the orange ring, onto the yellow circle: "
      "the origin, "
      "where replication starts.",
  };
  return captions;
}

}  // namespace corvalis
