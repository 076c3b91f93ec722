#include "content/Content.h"

namespace corvalis {
namespace {

/// How long a piece takes to glide home from where it was lost.
constexpr int homeward = 400;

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

/// What of the node shows, in content units.
Box drawnBox(Node& node) {
  std::optional<Box> drawn;
  node.visit([&drawn](Node& part) {
    const auto* shape = dynamic_cast<const Shape*>(&part);
    if (shape == nullptr || !shape->isShown()) return;
    const Box box = shape->toContent()(shape->bounds());
    drawn = !drawn ? box
                   : Box{std::min(drawn->left, box.left), std::min(drawn->top, box.top),
                         std::max(drawn->right, box.right), std::max(drawn->bottom, box.bottom)};
  });
  return drawn.value_or(Box{});
}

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
  if (!drag.onMove) {
    drag.onMove = [this, &piece](Point wanted) { place(piece, wanted); };
    keepWithinReach(piece, drag);
  }
  onTouch(piece, [this, &piece, hold = std::make_shared<Hold>(piece, std::move(drag))](const Touch& touch) {
    if (touch.phase == TouchPhase::Began || (touch.phase == TouchPhase::Moved && !touch.isClaimed)) {
      stop(piece);
      hold->grab(touch, stage().touches());
      return true;
    }
    return hold->follow(touch);
  });
}

// A piece that goes wherever the finger takes it can be left where she can neither see it whole nor touch it:
// behind the bottom bar or the menu button, or past the edge of the screen. Whether the touch was lifted
// there and the drop let it stay, or the touch was cancelled there, the piece glides home.
void Content::keepWithinReach(Node& piece, Drag& drag) {
  const Listener bringBack = thisTurn([this, &piece, home = piece.position()] {
    if (!piece.takesTouches() || piece.parent() == nullptr) return;
    const Transform toContent = piece.parent()->toContent();
    const Point destination = stage().timeline().destinationOf(piece).position();
    const Point by = toContent(destination) - toContent(piece.position());
    const Box now = drawnBox(piece);
    if (now.isEmpty() ||
        screen.isInReach({now.left + by.x, now.top + by.y, now.right + by.x, now.bottom + by.y}))
      return;
    moveTo(piece, home, {1, homeward});
  });
  drag.onDrop = [onDrop = std::move(drag.onDrop), bringBack](Point finger) {
    if (onDrop) onDrop(finger);
    bringBack();
  };
  drag.onCancel = [onCancel = std::move(drag.onCancel), bringBack] {
    if (onCancel) onCancel();
    bringBack();
  };
}

}  // namespace corvalis
