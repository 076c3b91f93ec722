/*
 * Breaks text into measured rows and paints each as a mark of its own, downward from the top left
 * of the box. setText splits at newlines and wrap splits each paragraph at spaces. The widths are
 * kept in rows_, so extent and paint need not measure again.
 */
#include "engine/Text.h"

#include <algorithm>

namespace corvalis {

Text::Text(std::string_view text, Point at, const TextStyle& style) : Shape({}, at), style_(style) {
  setText(text);
}

void Text::setText(std::string_view text) {
  text_ = text;
  rows_.clear();
  for (std::string_view rest = text_; !rest.empty();) {
    const std::string_view paragraph = rest.substr(0, rest.find('\n'));
    wrap(paragraph);
    // The extra 1 skips the newline, and min guards the last paragraph, which has none. A blank
    // line in the middle makes an empty row, but a newline at the very end adds no row.
    rest.remove_prefix(std::min(rest.size(), paragraph.size() + 1));
  }
  size = style_.box.value_or(extent());
}

void Text::wrap(std::string_view paragraph) {
  do {
    // Drop words from the end until the row fits, or is one word.
    std::string_view row = paragraph;
    while (style_.box && style_.font.widthOf(row) > style_.box->width &&
           row.find(' ') != std::string_view::npos) {
      row = row.substr(0, row.rfind(' '));
    }
    rows_.push_back({std::string(row), style_.font.widthOf(row)});
    // If "one two" is all that fits of "one two three", 7 + 1 characters go, space included, and
    // "three" is left for the next row.
    paragraph.remove_prefix(std::min(paragraph.size(), row.size() + 1));
  } while (!paragraph.empty());
}

Size Text::extent() const {
  Size taken{0, style_.font.lineHeight() * static_cast<double>(rows_.size())};
  for (const Row& row : rows_) taken.width = std::max(taken.width, row.width);
  return taken;
}

bool Text::fits() const {
  return extent().width <= size.width && extent().height <= size.height;
}

Box Text::bounds() const {
  // In a box of 100 by 20, anchor (0, 0) puts the centre at (50, 10), so the position is the top
  // left corner.
  return Box::around({(0.5 - style_.anchor.x) * size.width, (0.5 - style_.anchor.y) * size.height}, size);
}

void Text::paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const {
  Point corner{bounds().left, bounds().top};
  for (const Row& row : rows_) {
    const Box line{corner.x, corner.y, corner.x + row.width, corner.y + style_.font.lineHeight()};
    corner.y = line.bottom;
    // An empty row leaves no mark but has already moved the corner down by a line.
    if (row.words.empty()) continue;
    marks.push_back({.kind = Mark::Kind::Text,
                     .transform = placement,
                     .box = line,
                     .color = style_.color.faded(opacity),
                     .content = row.words,
                     .font = style_.font});
  }
}

}  // namespace corvalis
