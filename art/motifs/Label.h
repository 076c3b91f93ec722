// Words and pointers on a picture: labels, cards, arrows and buttons.
#pragma once

#include <string_view>

#include "kit/Svg.h"

namespace corvalis::art {

/// A name on a pill that fills `box`.
void label(Svg& svg, const Box& box, std::string_view words, double size = 10);

/// A name of one line on a pill just wide enough for it.
void label(Svg& svg, Point center, std::string_view words, double size = 10);

/// The thin line from a label to what it names, with a dot on the thing.
void leader(Svg& svg, Point from, Point to);

/// A square bracket from `from` to `to`, its ends turned `depth` to the right of that direction.
void bracket(Svg& svg, Point from, Point to, double depth = 4);

/// An arrow that curves through `course`, its tip on the last point.
void arrow(Svg& svg, const Points& course, Color color = navy, double width = 2);

/// Where a strand runs on past what is drawn: the name of its end and an arrow beside it that points on
/// towards that end, so that the edge of the drawing is not taken for the end. `outward` is -1 for an end to
/// the left, 1 for one to the right.
void wayToEnd(Svg& svg, std::string_view end, double outward);

/// The same for a strand whose end lies not far off: a short arrow from the middle that points on, with the
/// end's name at its tip, so that it reads as the way to that end and not as a way of travel.
void towardEnd(Svg& svg, std::string_view end, double outward);

/// An opaque card that fills `box`, rim included.
void card(Svg& svg, const Box& box, Color color = mist);

enum class Look { Normal, Pressed };

/// A control that fills `box`. Its words or its icon go on top, in white.
void button(Svg& svg, const Box& box, Look look = Look::Normal, double cornerRadius = 12, Color color = teal);

}  // namespace corvalis::art
