#include "content/Content.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

/// Adds the box of each shape of `node` that shows, in content units.
void addShownBoxes(const Node& node, std::vector<Box>& boxes) {
  if (!node.isShown()) return;
  if (const auto* shape = dynamic_cast<const Shape*>(&node))
    boxes.push_back(shape->toContent()(shape->bounds()));
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const auto& child : group->children()) addShownBoxes(*child, boxes);
  }
}

Box unionOf(const std::vector<Box>& boxes) {
  Box all = boxes.empty() ? Box{} : boxes.front();
  for (const Box& box : boxes) {
    all = {std::min(all.left, box.left), std::min(all.top, box.top), std::max(all.right, box.right),
           std::max(all.bottom, box.bottom)};
  }
  return all;
}

/// What shows over `node` of what is drawn after it and does not belong to it: the host's bars, arrows,
/// buttons and caption over the content, and any screen over the host.
std::vector<Box> coverOver(const Node& node) {
  std::vector<Box> boxes;
  for (const Node* level = &node; level->parent() != nullptr; level = level->parent()) {
    const auto& siblings = level->parent()->children();
    auto later = std::find_if(siblings.begin(), siblings.end(),
                              [level](const auto& each) { return each.get() == level; });
    for (++later; later < siblings.end(); ++later) addShownBoxes(**later, boxes);
  }
  return boxes;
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

Line& Content::line(Point from, Point to, double width, Color color, const Change& look) {
  return waiting(add<Line>(from, to, width, color), look);
}

Group& Content::group(Point at, const Change& look) {
  return waiting(add<Group>(at), look);
}

void Content::onDrag(Node& piece, Drag drag) {
  if (!drag.onMove) {
    // In a group drawn smaller or larger than the screen's units, the piece still keeps under the finger.
    auto grabbed = std::make_shared<Point>(piece.position());
    drag.onGrab = [&piece, grabbed, onGrab = std::move(drag.onGrab)] {
      *grabbed = piece.position();
      if (onGrab) onGrab();
    };
    drag.onMove = [this, &piece, grabbed, grip = drag.grip](Point wanted) {
      const Transform toContent = piece.parent() == nullptr ? Transform{} : piece.parent()->toContent();
      const double scale = std::sqrt(std::abs(toContent.a * toContent.d - toContent.b * toContent.c));
      if (grip != Grip::Offset || scale == 1) return place(piece, wanted);
      place(piece, *grabbed + (wanted - *grabbed) * (1 / scale));
    };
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

// A piece that goes wherever the finger takes it can be left where she cannot see it whole or touch it: past
// the edge of the screen, or under the host's bottom bar, arrows or menu button. Whether the touch was lifted
// there and the drop let it stay, or the touch was cancelled there, the piece glides home. A piece too large
// to lie whole in reach even at home need only keep its centre there.
void Content::keepWithinReach(Node& piece, Drag& drag) {
  const Listener bringBack = thisTurn([this, &piece, home = piece.position()] {
    if (!piece.takesTouches() || piece.parent() == nullptr) return;
    std::vector<Box> parts;
    addShownBoxes(piece, parts);
    if (parts.empty()) return;
    const Transform toContent = piece.parent()->toContent();
    const auto boxAt = [&, now = unionOf(parts)](Point at) {
      const Point by = toContent(at) - toContent(piece.position());
      return Box{now.left + by.x, now.top + by.y, now.right + by.x, now.bottom + by.y};
    };
    const Box destination = boxAt(stage().timeline().destinationOf(piece).position());
    if (isInReach(destination) ||
        (!isInReach(boxAt(home)) && isInReach(Box::around(destination.center(), {1, 1}))))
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

bool Content::isInReach(const Box& box) const {
  const Node* outermost = this;
  for (const Node* up = parent(); up != nullptr; up = up->parent()) {
    if (dynamic_cast<const Content*>(up) != nullptr) outermost = up;
  }
  const std::vector<Box> cover = coverOver(*outermost);
  return box.left >= screen.left && box.right <= screen.right && box.top >= screen.top &&
         box.bottom <= screen.bottom && std::none_of(cover.begin(), cover.end(), [&box](const Box& each) {
           return !each.intersection(box).isEmpty();
         });
}

}  // namespace corvalis
