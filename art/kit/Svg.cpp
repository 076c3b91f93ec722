/*
 * Collects one picture as SVG text. Shapes and letters are appended to the body, while gradients,
 * clips, filters and masks go into a separate list of definitions that the body refers to by id;
 * the document joins the two. Placing, fading and clipping take a function, wrap what it draws in
 * a group, and meanwhile keep the combined transform, opacity and clip box, restoring them
 * afterwards. A base noted inside such a function is therefore recorded as it ends up in the whole
 * picture.
 */
#include "kit/Svg.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace corvalis::art {
namespace {

// Shared by the markup and the measuring of text, which must agree on the size of raised and
// lowered characters.
constexpr double scriptScale = 0.72;
// The region of blurs and masks, in the coordinates of the current placing. Whatever lies more
// than 1000 units from its origin along either axis is cut off.
constexpr std::string_view everywhere = R"(x="-1000" y="-1000" width="2000" height="2000")";

std::string written(Color color) {
  // Clamped, so that a part outside 0 to 1 still gives two hex digits; 0.5 becomes 128, or 80.
  // Alpha is left to the callers, which write it as an opacity.
  const auto byte = [](double part) { return std::lround(std::clamp(part, 0.0, 1.0) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.red), byte(color.green), byte(color.blue));
}

/// The attributes that set `property`, which is "fill" or "stroke".
std::string written(std::string_view property, const Paint& paint) {
  // A gradient takes precedence over the colour. The leading space lets the result follow other
  // attributes directly.
  if (!paint.gradient.empty()) return fmt::format(R"( {}="{}")", property, paint.gradient);
  if (paint.color.alpha == 0) return fmt::format(R"( {}="none")", property);
  return fmt::format(R"( {0}="{1}" {0}-opacity="{2:.3}")", property, written(paint.color), paint.color.alpha);
}

std::string written(const std::vector<Stop>& stops) {
  std::string all;
  for (const auto& [offset, color] : stops) {
    all += fmt::format(R"(<stop offset="{:.4f}" stop-color="{}" stop-opacity="{:.3}"/>)", offset,
                       written(color), color.alpha);
  }
  return all;
}

std::string escaped(char letter) {
  // Only these two characters would break the text between tags; quotes matter only inside
  // attributes.
  if (letter == '&') return "&amp;";
  return letter == '<' ? "&lt;" : std::string(1, letter);
}

std::string markedUp(std::string_view line, double size) {
  std::string markup;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '_' && line[i] != '^') {
      markup += escaped(line[i]);
      continue;
    }
    // Both shifts are shares of the full size: at size 10 a lowered character sinks 2.2, a raised
    // one climbs 3.8, and either is set at 7.2.
    const double shift = size * (line[i] == '_' ? -0.22 : 0.38);
    // Takes the character after the mark, so a mark must not end the line. It is a single byte, so
    // the character must be ASCII.
    const char script = line[++i];
    markup += fmt::format(R"(<tspan baseline-shift="{:.2f}" font-size="{:.2f}">{}</tspan>)", shift,
                          size * scriptScale, script == '-' ? "−" : escaped(script));
  }
  return markup;
}

std::vector<std::string_view> linesOf(std::string_view words) {
  std::vector<std::string_view> lines;
  // `<=` gives even empty words one line, which `text` relies on when it subtracts 1 from the
  // count. "a\n" gives "a" and an empty line.
  for (std::size_t start = 0; start <= words.size(); start += lines.back().size() + 1) {
    lines.push_back(words.substr(start, words.find('\n', start) - start));
  }
  return lines;
}

}  // namespace

double widthOf(std::string_view line, const Lettering& lettering) {
  const Font font{lettering.size, lettering.weight};
  double width = font.widthOf(line);
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] != '_' && line[i] != '^') continue;
    // The line was measured with its marks and at full size. For "H_2" this takes off the whole
    // "_" and 0.28 of the "2".
    width -= font.widthOf(line.substr(i, 1)) + (1 - scriptScale) * font.widthOf(line.substr(i + 1, 1));
  }
  return width;
}

void Svg::draw(const Path& path, const Style& style) {
  body_ += fmt::format(R"(<path d="{}"{}{} stroke-width="{:.2f}")", path.data(), written("fill", style.fill),
                       written("stroke", style.stroke), style.width);
  if (style.dash > 0) body_ += fmt::format(R"( stroke-dasharray="{:.2f}")", style.dash);
  // The document sets round ends by default. They would lengthen each dash by the stroke's width:
  // with dash 4 and width 3, only 1 of the gap would remain.
  if (style.dash > 0 || !style.roundEnds) body_ += R"( stroke-linecap="butt")";
  body_ += "/>\n";
}

void Svg::text(Point at, std::string_view words, const Lettering& lettering) {
  const Font font{lettering.size, lettering.weight};
  const auto lines = linesOf(words);
  const std::string_view anchor = lettering.align == Align::Center ? "middle"
                                  : lettering.align == Align::Left ? "start"
                                                                   : "end";
  const auto set = [&](std::string_view paint) {
    // Centres the block of lines on 0, where y points down. Three lines with a line height of 12
    // and capitals of 7 get the baselines -8.5, 3.5 and 15.5.
    double baseline = font.capHeight() / 2 - font.lineHeight() * static_cast<double>(lines.size() - 1) / 2;
    for (const std::string_view line : lines) {
      body_ += fmt::format(
          R"(<text y="{:.2f}" font-size="{:.2f}" font-weight="{}" text-anchor="{}"{}>{}</text>)", baseline,
          font.size, font.weight == Weight::Bold ? 700 : 400, anchor, paint, markedUp(line, font.size));
      baseline += font.lineHeight();
    }
  };
  // The letters are laid out around the origin of their own placing, so that a rotation turns them
  // about `at`.
  placed(Transform::placing(at, lettering.rotation), [&] {
    // The halo of every line comes first, so that it cannot cover the letters of a neighbouring
    // line. Half of its stroke lies under the letters: at size 12 it is 3 wide and shows 1.5.
    if (lettering.halo.alpha > 0)
      set(fmt::format(R"({} stroke-width="{:.2f}" fill="none")", written("stroke", lettering.halo),
                      font.size / 4));
    set(written("fill", lettering.color));
  });
}

Paint Svg::linear(Point from, Point to, const std::vector<Stop>& stops) {
  Paint paint;
  // These coordinates are read in the placing where the paint is used, not where it was made. The
  // id holds only within this picture.
  paint.gradient = define("linearGradient",
                          fmt::format(R"(gradientUnits="userSpaceOnUse" x1="{}" y1="{}" x2="{}" y2="{}")",
                                      from.x, from.y, to.x, to.y),
                          written(stops));
  return paint;
}

Paint Svg::radial(Point center, double radius, const std::vector<Stop>& stops) {
  Paint paint;
  paint.gradient = define(
      "radialGradient",
      fmt::format(R"(gradientUnits="userSpaceOnUse" cx="{}" cy="{}" r="{}")", center.x, center.y, radius),
      written(stops));
  return paint;
}

Paint Svg::lit(Color color) {
  Paint paint;
  // Without `gradientUnits`, the numbers are fractions of the filled shape's box, so one paint
  // suits shapes of any size. A level or upright line has no such box and cannot take it.
  paint.gradient = define("radialGradient", R"(cx="0.34" cy="0.28" r="0.85")",
                          written({{0, lighter(color, 0.45)}, {0.55, color}, {1, darker(color, 0.14)}}));
  return paint;
}

void Svg::placed(const Transform& transform, const Drawing& drawing) {
  const auto& [a, b, c, d, tx, ty] = transform;
  const Transform outer = placing_;
  // Kept only for noted bases and clip boxes. The group gets just its own transform, since SVG
  // combines nested ones itself.
  placing_ = outer * transform;
  group(fmt::format(R"-(transform="matrix({:.5f} {:.5f} {:.5f} {:.5f} {:.3f} {:.3f})")-", a, b, c, d, tx, ty),
        drawing);
  placing_ = outer;
}

void Svg::faded(double opacity, const Drawing& drawing) {
  const double outer = opacity_;
  // Nested fades multiply: 0.5 within 0.5 records a base at 0.25.
  opacity_ *= opacity;
  group(fmt::format(R"(opacity="{:.3}")", opacity), drawing);
  opacity_ = outer;
}

void Svg::clipped(const Path& window, const Drawing& drawing) {
  const std::optional<Box> outer = clip_;
  // Only the window's box is tracked, in the picture's units, so a point between a round window
  // and its box still counts as visible. A window of unknown extent leaves the outer clip in
  // force.
  if (const std::optional<Box> extent = window.extent()) {
    const Box placed = placing_(*extent);
    clip_ = outer ? outer->intersection(placed) : placed;
  }
  group(fmt::format(R"(clip-path="{}")",
                    define("clipPath", "", fmt::format(R"(<path d="{}"/>)", window.data()))),
        drawing);
  clip_ = outer;
}

void Svg::noteBase(char letter, Point root, Point tip, double width) {
  const Point seenTip = placing_(tip);
  // Only the tip decides; a base whose root is cut off is still noted.
  if (!bounds().contains(seenTip) || (clip_ && !clip_->contains(seenTip))) return;
  // The root of the area's change gives the change in length, and `abs` allows for mirroring: a =
  // 2, d = -2 gives 2.
  const double scale = std::sqrt(std::abs(placing_.a * placing_.d - placing_.b * placing_.c));
  bases_.push_back({letter, placing_(root), seenTip, width * scale, opacity_});
}

void Svg::blurred(double radius, const Drawing& drawing) {
  const std::string filter =
      define("filter",
             fmt::format(R"(filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" {})", everywhere),
             fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", radius));
  group(fmt::format(R"(filter="{}")", filter), drawing);
}

void Svg::masked(const Paint& paint, const Drawing& drawing) {
  // The paint fills this rectangle, not the drawing, so one from `lit` would spread over all 2000
  // units.
  const std::string mask = define("mask", fmt::format(R"(maskUnits="userSpaceOnUse" {})", everywhere),
                                  fmt::format("<rect {}{}/>", everywhere, written("fill", paint)));
  group(fmt::format(R"(mask="{}")", mask), drawing);
}

std::string Svg::document() const {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
      R"(font-family="Roboto" text-rendering="geometricPrecision" xml:space="preserve" )"
      R"(stroke-linecap="round" stroke-linejoin="round"><defs>{}</defs>{}</svg>)",
      -size_.width / 2, -size_.height / 2, size_.width, size_.height, definitions_, body_);
}

std::string Svg::define(std::string_view element, std::string_view attributes, std::string_view content) {
  // Ids count up in drawing order, so the same drawing gives the same text, by which `build`
  // recognises an unchanged picture.
  const int id = ++definitionCount_;
  definitions_ += fmt::format("<{0} id=\"d{1}\" {2}>{3}</{0}>\n", element, id, attributes, content);
  return fmt::format("url(#d{})", id);
}

void Svg::group(std::string_view attributes, const Drawing& drawing) {
  body_ += fmt::format("<g {}>", attributes);
  // Appends to the same body between the two tags, which is how groups nest.
  drawing();
  body_ += "</g>\n";
}

}  // namespace corvalis::art
