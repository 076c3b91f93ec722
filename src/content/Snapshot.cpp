/*
 * Walks the content once to record where each node will end up, then restores by replaying those
 * records in the same order over the nodes still alive.
 */
#include "content/Snapshot.h"

#include <unordered_set>

namespace corvalis {

Snapshot::Snapshot(Content& content, const Timeline& timeline) : content_(&content) {
  content.visit([&](Node& node) {
    if (&node != content_) entries_.push_back({&node, node.watch(), timeline.destinationOf(node)});
    if (const auto* part = dynamic_cast<const Content*>(&node)) {
      for (Callback& restorer : part->saveMemory()) memory_.push_back({node.watch(), std::move(restorer)});
    }
  });
}

void Snapshot::restore() const {
  // The content has no entry of its own, so unless it counts as known from the start it would be
  // removed as a newcomer.
  std::unordered_set<const Node*> known{content_};
  for (const auto& [node, life, pose] : entries_) {
    if (!life.isAlive()) continue;
    known.insert(node);
    static_cast<Pose&>(*node) = pose;
    node->toFront();
  }
  // Collected first and removed after the visit, so that the tree does not change while it is
  // walked.
  std::vector<Node*> newcomers;
  content_->visit([&](Node& node) {
    if (auto* animator = dynamic_cast<Animator*>(&node)) animator->halt();
    if (!known.contains(&node)) newcomers.push_back(&node);
  });
  for (Node* node : newcomers) node->remove();
  for (const Listener& restorer : memory_) restorer();
}

}  // namespace corvalis
