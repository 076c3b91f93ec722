// The root of the display tree, with its time and its touch.
#pragma once

#include "engine/Node.h"
#include "engine/Timeline.h"
#include "engine/TouchRouter.h"

namespace corvalis {

class Stage final : public Group {
public:
  Stage(Canvas& canvas, Box visibleArea) : canvas_(canvas), visibleArea_(visibleArea) {}

  [[nodiscard]] Timeline& timeline() { return timeline_; }
  [[nodiscard]] TouchRouter& touches() { return touches_; }
  [[nodiscard]] Box visibleArea() const { return visibleArea_; }

  /// Lets `elapsed` milliseconds pass: one frame's worth.
  void advance(int elapsed);

  /// Presents a frame unless it would look like the last one. Returns whether it did.
  bool draw();

  /// Has the next frame presented in any case: the display has lost or outgrown the last one.
  void invalidate() { isStale_ = true; }

  /// Shows wherever nothing is drawn.
  Color background = black;

private:
  void onNodeAdded() override { castHasChanged_ = true; }
  void onNodeRemoved(std::unique_ptr<Node> node) override;
  void announcePictures();

  Canvas& canvas_;
  Box visibleArea_;
  Timeline timeline_;
  TouchRouter touches_{*this};
  std::vector<std::unique_ptr<Node>> removed_;
  Frame shown_;
  Frame next_;
  bool isStale_ = true;
  bool castHasChanged_ = false;
};

}  // namespace corvalis
