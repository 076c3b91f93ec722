#include "content/Content.h"

namespace corvalis {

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
  struct Hold {
    Drag drag;
    int touchId = 0;
    Point mark{};    // Where the piece stood when it was grabbed,
    Point finger{};  // and where the finger was.
  };
  onTouch(piece, [this, &piece, hold = std::make_shared<Hold>(Hold{std::move(drag)})](const Touch& touch) {
    const Drag& how = hold->drag;
    const bool grabs =
        touch.phase == TouchPhase::Began || (touch.phase == TouchPhase::Moved && !touch.isClaimed);
    if (grabs) {
      stop(piece);
      hold->touchId = touch.id;
      hold->mark = piece.position();
      hold->finger = touch.at;
      if (how.comesToFront) piece.toFront();
      if (how.takesFocus) stage().touches().setFocus(piece);
      if (how.onGrab) how.onGrab();
    }
    if (touch.id != hold->touchId) return false;

    if (touch.phase == TouchPhase::Ended) {
      if (how.onDrop) how.onDrop(touch.at);
    } else if (touch.phase == TouchPhase::Cancelled) {
      if (how.onCancel) how.onCancel();
    } else if (!grabs || how.grip == Grip::CenterAtOnce) {
      const Point wanted = how.grip == Grip::Offset ? hold->mark + (touch.at - hold->finger) : touch.at;
      how.onMove ? how.onMove(wanted) : place(piece, wanted);
    }
    return true;
  });
}

}  // namespace corvalis
