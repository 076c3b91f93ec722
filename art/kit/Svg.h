// One picture being drawn. Coordinates are content units from its centre, y downwards.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Palette.h"
#include "kit/Path.h"
#include "platform/Font.h"

namespace corvalis::art {

/// A colour, or one of the picture's gradients.
struct Paint {
  Paint(Color plain = transparent) : color(plain) {}  // NOLINT(google-explicit-constructor)

  Color color;
  std::string gradient;
};

struct Stop {
  double offset;
  Color color;
};

struct Style {
  Paint fill{};
  Paint stroke{};
  double width = 1;
  double dash = 0;  ///< The length of a dash and of a gap; 0 draws a solid line.
  bool roundEnds = true;
};

enum class Align { Left, Center, Right };

struct Lettering {
  double size = 10;
  Color color = ink;
  Align align = Align::Center;
  Weight weight = Weight::Bold;
  double rotation = 0;
  Color halo = transparent;  ///< A rim that keeps letters readable over a busy ground.
};

/// A base as a picture draws it, in the picture's units: from its root on the backbone to the middle of the
/// joint at which its partner fits.
struct DrawnBase {
  char letter;
  Point root;
  Point tip;
  double width;
  double opacity;
};

class Svg {
public:
  using Drawing = std::function<void()>;

  explicit Svg(Size size) : size_(size) {}

  [[nodiscard]] Box bounds() const { return Box::around({}, size_); }

  void draw(const Path& path, const Style& style);
  void fill(const Path& path, const Paint& paint) { draw(path, {.fill = paint}); }
  void stroke(const Path& path, const Paint& paint, double width = 1) {
    draw(path, {.stroke = paint, .width = width});
  }
  void line(Point from, Point to, const Paint& paint, double width = 1) {
    stroke(Path::polyline({from, to}), paint, width);
  }

  /// Text whose capitals are centred on `at.y`. "\n" starts a line, "_" lowers the next character and "^"
  /// raises it: "NH_2", "O^-".
  void text(Point at, std::string_view words, const Lettering& lettering = {});

  [[nodiscard]] Paint linear(Point from, Point to, const std::vector<Stop>& stops);
  [[nodiscard]] Paint radial(Point center, double radius, const std::vector<Stop>& stops);
  /// `color` lit from the upper left, across whatever shape it fills.
  [[nodiscard]] Paint lit(Color color);

  void placed(const Transform& transform, const Drawing& drawing);
  void placed(Point at, double scale, const Drawing& drawing) {
    placed(Transform::placing(at, 0, scale, scale), drawing);
  }
  void faded(double opacity, const Drawing& drawing);
  void clipped(const Path& window, const Drawing& drawing);
  void blurred(double radius, const Drawing& drawing);
  /// Shows the drawing as far as `paint`, laid over the whole picture, is white and opaque.
  void masked(const Paint& paint, const Drawing& drawing);

  [[nodiscard]] std::string document() const;

  /// Notes a base that is drawn now, in the current placing, so that what pairs with what can be checked.
  /// One that the picture's edge or a clip cuts off at its joint is not seen to pair.
  void noteBase(char letter, Point root, Point tip, double width);
  [[nodiscard]] const std::vector<DrawnBase>& bases() const { return bases_; }

private:
  [[nodiscard]] std::string define(std::string_view element, std::string_view attributes,
                                   std::string_view content);
  void group(std::string_view attributes, const Drawing& drawing);

  Size size_;
  int definitionCount_ = 0;
  std::string definitions_;
  std::string body_;
  Transform placing_{};
  double opacity_ = 1;
  std::optional<Box> clip_;  ///< In the picture's units.
  std::vector<DrawnBase> bases_;
};

/// The width of one line as `Svg::text` sets it.
[[nodiscard]] double widthOf(std::string_view line, const Lettering& lettering);

}  // namespace corvalis::art
