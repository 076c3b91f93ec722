// The order of the exercise's steps.
#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

ReplicationInteract::ReplicationInteract(const Context& given) : Exercise(given, captionList(), {360, 58}) {
  addStep(&ReplicationInteract::bringHelicase);  // 1
  addStep(&ReplicationInteract::breakHydrogenBonds);
}

}  // namespace corvalis
