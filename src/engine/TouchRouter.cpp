#include "engine/TouchRouter.h"

#include <algorithm>

namespace corvalis {
namespace {

constexpr double longestStride = 3;

bool isInSight(const Node& node) {
  for (const Node* up = &node; up != nullptr; up = up->parent()) {
    if (!up->isShown() || up->alpha <= unseen) return false;
  }
  return true;
}

}  // namespace

void TouchRouter::feed(TouchPhase phase, Point at) {
  if (phase == TouchPhase::Began) {
    if (touch_) feed(TouchPhase::Cancelled, touch_->at);
    touch_ = Touch{.phase = phase, .at = at, .start = at, .id = ++lastId_};
    focus_ = lastTaker_ = {};
    deliver(phase, at);
    return;
  }
  if (phase != TouchPhase::Cancelled) moveTo(at);
  if (phase == TouchPhase::Moved) return;
  deliver(phase, at);
  touch_.reset();
}

void TouchRouter::cancelTouch() {
  if (touch_ && touch_->phase != TouchPhase::Ended && touch_->phase != TouchPhase::Cancelled)
    feed(TouchPhase::Cancelled, touch_->at);
}

std::vector<Node*> TouchRouter::takersAt(Point at) const {
  std::vector<Node*> takers;
  root_.hitTest(at, takers);
  return takers;
}

void TouchRouter::moveTo(Point to) {
  if (!touch_) return;
  const Point from = touch_->at;
  const int strides = static_cast<int>(std::ceil(distance(from, to) / longestStride));
  for (int stride = 1; stride <= strides; ++stride) {
    deliver(TouchPhase::Moved,
            stride == strides ? to : between(from, to, static_cast<double>(stride) / strides));
  }
}

void TouchRouter::deliver(TouchPhase phase, Point at) {
  if (!touch_) return;
  const std::vector<Node*> takers = takersOf(phase, touch_->at, at);
  touch_->phase = phase;
  touch_->at = at;
  const Touch touch = *touch_;
  for (Node* node : takers) {
    const bool isHandled = node->handle(touch);
    if (!touch_) return;
    if (!isHandled) continue;
    touch_->isClaimed = true;
    lastTaker_ = {node, node->watch()};
    return;
  }
}

std::vector<Node*> TouchRouter::takersOf(TouchPhase phase, Point from, Point to) const {
  if (focus_.takesTouches()) return {focus_.node};
  // Whatever is under the finger by then has not seen the touch, and need not hear that it is over.
  if (phase == TouchPhase::Cancelled)
    return lastTaker_.takesTouches() ? std::vector{lastTaker_.node} : std::vector<Node*>{};
  std::vector<Node*> takers = takersAt(to);
  // What holds the touch and still shows hears it end even where the finger has left it, or where it has been
  // carried from under the finger, unless what lies under the finger takes the end: a piece is never left
  // held by a touch that is over.
  if (phase == TouchPhase::Ended && lastTaker_.takesTouches() && isInSight(*lastTaker_.node) &&
      std::find(takers.begin(), takers.end(), lastTaker_.node) == takers.end()) {
    takers.push_back(lastTaker_.node);
  }
  // A piece that is held at its very edge is under the finger where a stride begins, but not where it ends.
  const auto holdsPiece = [this](const std::vector<Node*>& nodes) {
    return std::find(nodes.begin(), nodes.end(), lastTaker_.node) != nodes.end();
  };
  if (phase == TouchPhase::Moved && lastTaker_.takesTouches() && !holdsPiece(takers) &&
      holdsPiece(takersAt(from))) {
    takers.push_back(lastTaker_.node);
  }
  return takers;
}

}  // namespace corvalis
