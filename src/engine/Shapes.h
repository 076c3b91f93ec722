// The plain things that can be seen: pictures, rectangles, circles and lines, each centred on its position.
#pragma once

#include <string>

#include "engine/Node.h"

namespace corvalis {

/// A node with a size of its own, which is its size before scaling.
class Shape : public Node {
public:
  Shape(Size extent, Point at) : Node(at), size(extent) {}

  /// The part that shows and takes touches, in its own units.
  [[nodiscard]] virtual Box bounds() const { return Box::around({}, size); }

  bool hitTest(Point point, std::vector<Node*>& /*takers*/) override { return bounds().contains(point); }

  Size size;
};

class Image : public Shape {
public:
  Image(std::string file, Size extent, Point at = {}) : Shape(extent, at), path(std::move(file)) {}

  [[nodiscard]] Box bounds() const override;
  void paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const override;

  const std::string path;
  Color tint = white;

protected:
  /// The part of the file that is this picture, in shares of the file's size.
  [[nodiscard]] virtual Box source() const { return {0, 0, 1, 1}; }
};

class Rectangle : public Shape {
public:
  Rectangle(Size extent, Point at, Color color = white) : Shape(extent, at), fill(color) {}

  void paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const override;

  Color fill;
  Color stroke = white;
  double strokeWidth = 0;  ///< Half of it lies outside the rectangle.
};

class Circle : public Shape {
public:
  Circle(double radius, Point at, Color color = white) : Shape({2 * radius, 2 * radius}, at), fill(color) {}

  void paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const override;
  bool hitTest(Point point, std::vector<Node*>& /*takers*/) override {
    return distance(point, {}) <= size.width / 2;
  }

  Color fill;
};

class Line : public Rectangle {
public:
  Line(Point from, Point to, double width, Color color)
      : Rectangle({distance(from, to), width}, between(from, to), color) {
    rotation = bearing(from, to);
  }
};

}  // namespace corvalis
