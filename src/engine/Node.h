// The display tree: nodes, and the groups that own them.
#pragma once

#include <memory>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Pose.h"
#include "engine/Touch.h"
#include "platform/Canvas.h"

namespace corvalis {

class Group;

class Node : public Pose {
public:
  explicit Node(Point at = {}) { apply({.at = at}); }
  virtual ~Node() = default;

  /// Ends when the node is removed or destroyed.
  [[nodiscard]] Watch watch() const { return life_.watch(); }

  [[nodiscard]] Group* parent() const { return parent_; }
  [[nodiscard]] Transform toContent() const;

  void toFront();
  void toBack();

  /// Takes the node off the stage and ends all that lives with it. It is safe from within any handler, the
  /// node's own included: the memory is freed only when the stage is next at rest.
  void remove();

  /// A node has one handler at a time, which acts for as long as `owner` lives.
  void setTouchHandler(Watch owner, TouchHandler handler);
  void clearTouchHandler() { handlerOwner_ = {}; }
  [[nodiscard]] bool takesTouches() const { return handlerOwner_.isAlive() && watch().isAlive(); }
  bool handle(const Touch& touch);

  /// Appends the node's marks. `placement` and `opacity` already include its own pose.
  virtual void paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const = 0;

  /// Whether the node lies under `point`, given in its own units. A group adds what lies there to `takers`.
  virtual bool hitTest(Point point, std::vector<Node*>& takers) = 0;

  /// Calls `visitor` on this node and all below it, in drawing order.
  virtual void visit(const std::function<void(Node&)>& visitor) { visitor(*this); }

protected:
  virtual void onRemoved() {}

private:
  friend class Group;

  Group* parent_ = nullptr;
  Lifetime life_;
  Watch handlerOwner_;
  TouchHandler handler_;
};

class Group : public Node {
public:
  using Node::Node;

  /// Builds a node on top of the others.
  template <typename Kind, typename... Arguments>
  Kind& add(Arguments&&... arguments) {
    return adopt(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
  }

  template <typename Kind>
  Kind& adopt(std::unique_ptr<Kind> node) {
    Kind& adopted = *node;
    insert(std::move(node));
    return adopted;
  }

  /// From the bottom up.
  [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  void paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const override;
  bool hitTest(Point point, std::vector<Node*>& takers) override;
  void visit(const std::function<void(Node&)>& visitor) override;

protected:
  /// News for the root of the tree; every other group passes it up.
  virtual void onNodeAdded();
  virtual void onNodeRemoved(std::unique_ptr<Node> node);

private:
  friend class Node;

  void insert(std::unique_ptr<Node> node);
  [[nodiscard]] std::unique_ptr<Node> release(const Node& child);

  std::vector<std::unique_ptr<Node>> children_;
};

/// Changes a node on its way from being built to being named.
template <typename Kind>
Kind& with(Kind& node, const Change& change) {
  node.apply(change);
  return node;
}

}  // namespace corvalis
