/*
 * Works out the bar at each paint from where the two balls stand in content units, so moving a
 * ball needs no call here.
 */
#include "content/PeptideLink.h"

#include <algorithm>
#include <cmath>

#include "content/Colors.h"

namespace corvalis {

void PeptideLink::paint(std::vector<Mark>& marks, const Transform& placement, double opacity) const {
  if (!from_.isShown() || !to_.isShown()) return;
  const Transform fromEnd = from_.toContent();
  const Point from = fromEnd(Point{});
  const Point to = to_.toContent()(Point{});
  const double scale = std::hypot(fromEnd.a, fromEnd.b);
  // Measured in the balls' own units, as the transform below scales it up again. Centres 25 apart
  // give 25 - 19.8 = 5.2; 22 apart give 2.2, raised to 3, and 30 apart are cut to 6.
  const double shown =
      std::clamp(distance(from, to) / scale - 2 * (ballRadius - intoEachBall), 2 * intoEachBall, length);
  // What lies above the content, if anything, and nothing of this node's own place.
  const Transform aboveContent = placement * toContent().inverse();
  marks.push_back(
      {.kind = Mark::Kind::Rectangle,
       .transform = aboveContent * Transform::placing(between(from, to), bearing(from, to), scale, scale),
       .box = Box::around({}, {shown, width}),
       .color = bondInk.faded(opacity * std::min(from_.alpha, to_.alpha))});
}

}  // namespace corvalis
