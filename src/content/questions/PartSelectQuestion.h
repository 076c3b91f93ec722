// A molecule in parts, which light up one at a time as the learner taps them.
#pragma once

#include <vector>

#include "content/Question.h"
#include "engine/Sprite.h"

namespace corvalis {

class PartSelectQuestion : public Question {
public:
  struct Part {
    std::string_view stem;  ///< Its pictures are STEM_up.png and, while it is chosen, STEM_down.png.
    Size size;
    Point at;  ///< From the centre of the bonds.
  };

  struct Entry {
    Prompt prompt;
    Figure bonds;
    std::vector<Part> wrong;
    Part correct;  ///< Lies on top, so that a corner which it shares with another part is its own.
  };

  PartSelectQuestion(const Context& given, const Entry& entry);

private:
  FrameClip& addPart(const Part& part, Point origin);
  /// Null chooses none.
  void choose(FrameClip* part);

  FrameClip* chosen_ = nullptr;
};

}  // namespace corvalis
