// The marks, 3' and 5', that show which way two antiparallel strands run.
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
    atRight.add(picture("img/prime3.png", {11, 12}, {right, upper}, shown));
    picture("img/prime5.png", {11, 12}, {left, upper}, shown);
    if (areParents) {
      const double lower = screen.centerY + 40;
      picture("img/prime3.png", {11, 12}, {left, lower}, shown);
      atRight.add(picture("img/prime5.png", {11, 12}, {right, lower}, shown));
    }
    // The leading strand has no mark at the left edge: it runs on past it, as solid as its template, to the
    // fork, where its 3' end is. Its 5' end is marked where it meets the other fork's strand, with that
    // strand's end.
  }

  Nodes atRight;  ///< The marks at the right edge of the screen.
};

}  // namespace corvalis
