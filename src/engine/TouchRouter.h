// Takes the finger's samples to the nodes that they are meant for.
#pragma once

#include <optional>
#include <vector>

#include "engine/Node.h"

namespace corvalis {

class TouchRouter {
public:
  explicit TouchRouter(Group& root) : root_(root) {}

  /// One touch is followed at a time. The points between two samples are filled in, so that a quick hand
  /// does not lose a small piece.
  void feed(TouchPhase phase, Point at);

  /// Sends the rest of the present touch to `node` alone, for as long as it takes touches.
  void setFocus(Node& node) { focus_ = {&node, node.watch()}; }

  /// Nothing more is heard of the present touch.
  void abandonTouch() { touch_.reset(); }

  /// The system has taken the present touch away, or the app has moved on under it: what holds it hears that
  /// it is cancelled, and nothing more is heard of it. A touch that is being lifted already ends as it is.
  void cancelTouch();

  /// The nodes that a touch at `at` would be offered to, topmost first.
  [[nodiscard]] std::vector<Node*> takersAt(Point at) const;

private:
  struct Reference {
    Node* node = nullptr;
    Watch life;

    [[nodiscard]] bool takesTouches() const { return life.isAlive() && node->takesTouches(); }
  };

  void moveTo(Point to);
  void deliver(TouchPhase phase, Point at);
  [[nodiscard]] std::vector<Node*> takersOf(TouchPhase phase, Point from, Point to) const;

  Group& root_;
  std::optional<Touch> touch_;
  int lastId_ = 0;
  Reference focus_;
  Reference lastTaker_;
};

}  // namespace corvalis
