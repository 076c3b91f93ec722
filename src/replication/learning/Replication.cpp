// The order of the lesson's steps.
#include "replication/learning/Replication.h"

namespace corvalis {

Replication::Replication(const Context& given) : Lesson(given, captionList(), {360, 60}) {
  addStep(&Replication::divideCell);  // 1
  addStep(&Replication::zoomOnChromosome);
  addStep(&Replication::unwindToChromatin);
  addStep(&Replication::pointOutDoubleStrand);
}

}  // namespace corvalis
