#include "content/Content.h"

namespace corvalis {
namespace {

/// A piece, and the touch that last took hold of it.
class Hold {
public:
  Hold(Node& piece, Drag drag) : piece_(piece), drag_(std::move(drag)) {}

  void grab(const Touch& touch, TouchRouter& touches) {
    touchId_ = touch.id;
    mark_ = piece_.position();
    finger_ = touch.at;
    if (drag_.comesToFront) piece_.toFront();
    if (drag_.takesFocus) touches.setFocus(piece_);
    if (drag_.onGrab) drag_.onGrab();
    if (drag_.grip == Grip::CenterAtOnce) drag_.onMove(touch.at);
  }

  /// Returns whether the touch is the one that holds the piece.
  [[nodiscard]] bool follow(const Touch& touch) const {
    if (touch.id != touchId_) return false;
    if (touch.phase == TouchPhase::Moved)
      drag_.onMove(drag_.grip == Grip::Offset ? mark_ + (touch.at - finger_) : touch.at);
    if (touch.phase == TouchPhase::Ended && drag_.onDrop) drag_.onDrop(touch.at);
    if (touch.phase == TouchPhase::Cancelled && drag_.onCancel) drag_.onCancel();
    return true;
  }

private:
  Node& piece_;
  Drag drag_;
  int touchId_ = 0;
  Point mark_;    ///< Where the piece stood when it was grabbed,
  Point finger_;  ///< and where the finger was.
};

}  // namespace

std::vector<Callback> Content::saveMemory() const {
  std::vector<Callback> restorers;
  restorers.reserve(memory_.size());
  for (const auto& save : memory_) restorers.push_back(save());
  return restorers;
}

Image& Content::picture(std::string path, Size size, Point at, const Change& look) {
  return waiting(add<Image>(std::move(path), size, at), look);
}

Image& Content::maskedPicture(std::string path, Size size, Point at, double window, const Change& look) {
  Image& image = picture(std::move(path), size, at, look);
  image.maskWidth = window;
  return image;
}

Rectangle& Content::rectangle(Size size, Point at, Color fill, const Change& look) {
  return waiting(add<Rectangle>(size, at, fill), look);
}

Rectangle& Content::outline(Size size, Point at, Color stroke, const Change& look) {
  Rectangle& box = rectangle(size, at, transparent, look);
  box.stroke = stroke;
  box.strokeWidth = 3;
  return box;
}

Circle& Content::circle(double radius, Point at, Color fill, const Change& look) {
  return waiting(add<Circle>(radius, at, fill), look);
}

Group& Content::group(Point at, const Change& look) {
  return waiting(add<Group>(at), look);
}

void Content::onDrag(Node& piece, Drag drag) {
  if (!drag.onMove) drag.onMove = [this, &piece](Point wanted) { place(piece, wanted); };
  onTouch(piece, [this, &piece, hold = std::make_shared<Hold>(piece, std::move(drag))](const Touch& touch) {
    if (touch.phase == TouchPhase::Began || (touch.phase == TouchPhase::Moved && !touch.isClaimed)) {
      stop(piece);
      hold->grab(touch, stage().touches());
      return true;
    }
    return hold->follow(touch);
  });
}

}  // namespace corvalis
