// The four marks, 3' and 5', that show which way two antiparallel strands run.
#pragma once

#include "content/Content.h"

namespace corvalis {

class EndMarks : public Content {
public:
  enum class Of { ParentStrands, LeadingStrandAndTemplate };

  EndMarks(const Context& given, Of strands) : Content(given) {
    const bool areParents = strands == Of::ParentStrands;
    // The parent strands run off the screen at both edges, and so does the template above the leading strand.
    const double left = screen.left + 11;
    const double right = screen.right - 11;
    const double upper = screen.centerY + (areParents ? -60 : -104);
    // The leading strand's own marks stand on its backbone, clear of the lagging strand's below.
    const double lower = screen.centerY + (areParents ? 40 : -36.5);
    for (const Point at : {Point{right, upper}, Point{left, lower}})
      picture("img/prime3.png", {11, 12}, at, shown);
    // The leading strand's 5' end is marked where it meets the other fork's strand, with that strand's end.
    picture("img/prime5.png", {11, 12}, {left, upper}, shown);
    if (areParents) picture("img/prime5.png", {11, 12}, {right, lower}, shown);
  }
};

}  // namespace corvalis
