/*
 * Keeps the display tree: composes poses upward, paints children from the bottom up, tests touches
 * from the top down, and moves ownership when a node is reordered or removed. Each group owns its
 * children. A removed one is handed from parent to parent up to the root, so it can outlive the
 * call if the root keeps it, as Stage does.
 */
#include "engine/Node.h"

#include <algorithm>
#include <utility>

namespace corvalis {

Transform Node::toContent() const {
  return parent_ != nullptr ? parent_->toContent() * toParent() : toParent();
}

void Node::toFront() {
  // release leaves parent_ as it was, so a reorder sends no news of a node added or removed.
  if (parent_ != nullptr) parent_->children_.push_back(parent_->release(*this));
}

void Node::toBack() {
  if (parent_ == nullptr) return;
  // Taken out before begin() is read below, because the erase in release invalidates iterators.
  auto self = parent_->release(*this);
  parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

void Node::remove() {
  // The life ends before onRemoved runs, so a second remove from there returns here instead of
  // releasing the node twice.
  if (parent_ == nullptr || !watch().isAlive()) return;
  visit([](Node& node) {
    node.life_.end();
    node.onRemoved();
  });
  Group& parent = *std::exchange(parent_, nullptr);
  parent.onNodeRemoved(parent.release(*this));
}

void Node::setTouchHandler(Watch owner, TouchHandler handler) {
  handlerOwner_ = std::move(owner);
  handler_ = std::move(handler);
}

bool Node::handle(const Touch& touch) {
  // A copy runs, because a handler may replace itself.
  return takesTouches() && TouchHandler(handler_)(touch);
}

void Group::paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const {
  for (const auto& child : children_) {
    // In an opaque tree a child at alpha 0.01 gives 1 * 0.01, which is not above unseen: it is not
    // painted, yet hitTest still finds it.
    if (child->isShown() && opacity * child->alpha > unseen) {
      child->paint(marks, placement * child->toParent(), opacity * child->alpha);
    }
  }
}

bool Group::hitTest(Point point, std::vector<Node*>& takers) {
  bool isHit = false;
  for (std::size_t above = children_.size(); above > 0; --above) {
    Node& node = *children_[above - 1];
    if (!node.isShown() || !node.hitTest(node.toParent().inverse()(point), takers)) continue;
    isHit = true;
    // The node's own hitTest has by now added the takers inside it, so inner nodes come before the
    // groups around them, and upper ones before lower.
    if (node.takesTouches()) takers.push_back(&node);
  }
  return isHit;
}

void Group::visit(const std::function<void(Node&)>& visitor) {
  visitor(*this);
  for (const auto& child : children_) child->visit(visitor);
}

void Group::onNodeAdded() {
  if (parent() != nullptr) parent()->onNodeAdded();
}

void Group::onNodeRemoved(std::unique_ptr<Node> node) {
  if (parent() != nullptr) parent()->onNodeRemoved(std::move(node));
}

void Group::insert(std::unique_ptr<Node> node) {
  node->parent_ = this;
  children_.push_back(std::move(node));
  onNodeAdded();
}

std::unique_ptr<Node> Group::release(const Node& child) {
  // Callers reach this through the child's own parent_, so the search finds it.
  const auto place = std::find_if(children_.begin(), children_.end(),
                                  [&](const auto& node) { return node.get() == &child; });
  std::unique_ptr<Node> node = std::move(*place);
  children_.erase(place);
  return node;
}

}  // namespace corvalis
