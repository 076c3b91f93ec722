// Text, set flush left from the top of its box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Shapes.h"

namespace corvalis {

struct TextStyle {
  Font font{};
  Color color = white;
  std::optional<Size> box{};  ///< Wraps at this width. Without it the text is as large as it needs to be.
  Point anchor{0.5, 0.5};     ///< The point of the box that stands on the position; (0, 0) is its top left.
};

class Text : public Shape {
public:
  Text(std::string_view text, Point at, const TextStyle& style);

  void setText(std::string_view text);
  [[nodiscard]] const std::string& text() const { return text_; }
  void setColor(Color color) { style_.color = color; }

  /// The room that the lines take, which may be less or more than the box.
  [[nodiscard]] Size extent() const;
  [[nodiscard]] bool fits() const;

  [[nodiscard]] Box bounds() const override;
  void paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const override;

private:
  struct Row {
    std::string words;
    double width;
  };

  void wrap(std::string_view paragraph);

  TextStyle style_;
  std::string text_;
  std::vector<Row> rows_;
};

}  // namespace corvalis
