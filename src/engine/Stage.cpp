/*
 * Runs the tree frame by frame: advance lets time pass and then frees removed nodes, and draw
 * collects the marks and presents them only if they differ from the last frame or that one is
 * stale.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <utility>

#include "engine/Shapes.h"

namespace corvalis {

void Stage::advance(int elapsed) {
  timeline_.advance(elapsed);
  // Freed only after the timeline has run, since a listener may have removed the very node it
  // belongs to.
  removed_.clear();
}

bool Stage::draw() {
  if (std::exchange(castHasChanged_, false)) announcePictures();
  next_.background = background;
  next_.marks.clear();
  paint(next_.marks, {}, 1);
  // Dropped before the comparison, so movement wholly out of sight does not cause a new frame.
  std::erase_if(next_.marks, [this](const Mark& mark) {
    return mark.transform(mark.box).intersection(visibleArea_).isEmpty();
  });
  if (!std::exchange(isStale_, false) && next_ == shown_) return false;
  std::swap(next_, shown_);
  canvas_.present(shown_);
  return true;
}

void Stage::onNodeRemoved(std::unique_ptr<Node> node) {
  removed_.push_back(std::move(node));
  castHasChanged_ = true;
}

void Stage::announcePictures() {
  std::vector<std::string> paths;
  visit([&paths](Node& node) {
    const auto* image = dynamic_cast<const Image*>(&node);
    if (image != nullptr && std::find(paths.begin(), paths.end(), image->path) == paths.end())
      paths.push_back(image->path);
  });
  canvas_.keepReady(paths);
}

}  // namespace corvalis
