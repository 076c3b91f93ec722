// Elongation, held still just after a peptide bond has formed. The learner slides the ribosome on.
#pragma once

#include "content/Question.h"

namespace corvalis {

class SlideQuestion : public Question {
public:
  using Entry = Prompt;

  SlideQuestion(const Context& given, const Prompt& prompt);

private:
  void judge();

  Shape& ribosome_ = figure({"img/rybosome.png", {181, 177}, {1, 34}});
  const double startx_ = ribosome_.x;
  double grabbedX_ = startx_;  ///< Where the ribosome stood when the latest touch took it.
  // Each mark stands beside the ribosome on the side toward which it was moved, clear of it at its furthest.
  Image& tick_ = tick({152, 10});
  Cross& cross_ = cross({-152, 10});
};

}  // namespace corvalis
