// What the engine asks of a display: to show a list of marks.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

namespace corvalis {

/// One thing to paint. Groups, masks and wrapping have been worked out by now.
struct Mark {
  enum class Kind { Picture, Rectangle, Ellipse, Text };

  Kind kind = Kind::Rectangle;
  Transform transform{};  ///< From the mark's own units to content units.
  Box box{};              ///< What it fills, in its own units. A text starts at the top left corner.
  Color color = white;    ///< The fill, or what a picture is multiplied by.
  std::string content{};  ///< A picture's path, or one line of text.
  Box crop{0, 0, 1, 1};   ///< The part of a picture that fills the box, in shares of its size.
  Font font{};

  friend bool operator==(const Mark&, const Mark&) = default;
};

/// Everything on the screen, from the bottom up. Only what lies in the visible area is to be shown.
struct Frame {
  Color background = black;
  std::vector<Mark> marks;

  friend bool operator==(const Frame&, const Frame&) = default;
};

class Canvas {
public:
  virtual ~Canvas() = default;

  /// Names every picture that the coming frames may show, so that it can be loaded ahead and the rest let go.
  virtual void keepReady(const std::vector<std::string>& paths) = 0;

  virtual void present(const Frame& frame) = 0;
};

}  // namespace corvalis
