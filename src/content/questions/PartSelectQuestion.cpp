/*
 * Keeps at most one part lit through `chosen_`, which the tap handlers of both wrong and correct
 * parts change by way of one method.
 */
#include "content/questions/PartSelectQuestion.h"

namespace corvalis {

PartSelectQuestion::PartSelectQuestion(const Context& given, const Entry& entry)
    : Question(given, entry.prompt, Ladder::ThreeStep) {
  const Point origin = figure(entry.bonds).position();
  for (const Part& part : entry.wrong) {
    FrameClip& wrong = addPart(part, origin);
    onRelease(wrong, [this, &wrong] {
      // Tapping the lit part again only puts it out; no mistake is counted for that.
      if (chosen_ == &wrong) return choose(nullptr);
      choose(&wrong);
      countMistake();
    });
  }
  FrameClip& correct = addPart(entry.correct, origin);
  onRelease(correct, [this, &correct] {
    choose(&correct);
    solve();
  });
}

FrameClip& PartSelectQuestion::addPart(const Part& part, Point origin) {
  const std::string stem(part.stem);
  return add<FrameClip>(std::vector{stem + "_up.png", stem + "_down.png"}, part.size, origin + part.at);
}

void PartSelectQuestion::choose(FrameClip* part) {
  // The old part is reset first, so choosing the same part twice still leaves it on frame 2.
  if (chosen_ != nullptr) chosen_->showFrame(1);
  chosen_ = part;
  if (chosen_ != nullptr) chosen_->showFrame(2);
}

}  // namespace corvalis
