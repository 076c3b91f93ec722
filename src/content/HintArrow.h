// An arrow that swings to and fro, through any number of steps. Its owner places and fades it as a whole.
#pragma once

#include "content/Content.h"

namespace corvalis {

class HintArrow : public Content {
public:
  /// It swings between `at` and `at + swing`.
  HintArrow(const Context& given, std::string path, Size size, Point at, Point swing);

  /// Sets out from its resting place and swings until `halt`, or until the learner goes back.
  void bounce();

private:
  void swingOnce();

  Image& arrow_;
  Point swing_;
};

}  // namespace corvalis
