// What the DNA replication lesson says, step by step.
#include "replication/learning/Replication.h"

namespace corvalis {

Captions Replication::captionList() {
  static constexpr std::string_view captions[] = {
      // 1
      "You grow and heal because your cells divide. Each new cell needs a full set of instructions, so "
      "before a cell "
      "divides it copies all of its DNA. This copying is called DNA replication.",
      // 2
      "While a cell divides, its DNA is packed tightly into chromosomes, so that it can be moved without "
      "tangling. "
      "The two halves of this chromosome are identical copies.",
      // 3
      "Between divisions, chromosomes unwind into thin threads called chromatin. Chromatin is DNA wrapped "
      "around "
      "proteins, like thread around spools. Each spool with its DNA is a nucleosome.",
      // 4
      "Look closer, and DNA itself is made of two strands. They twist around each other in a shape called a "
      "double helix.",
  };
  return captions;
}

}  // namespace corvalis
