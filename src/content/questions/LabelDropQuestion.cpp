/*
 * Turns each pair into a target that joins a label to its own box, so a drop is right when the box
 * it hits belongs to the same target as the label. A drop ends in one of three ways: accepted,
 * rejected or sent home. The shown tick is also the only record that a target is filled, and both
 * re-arming and solving rely on it.
 */
#include "content/questions/LabelDropQuestion.h"

#include <algorithm>

namespace corvalis {

LabelDropQuestion::LabelDropQuestion(const Context& given, const Entry& entry)
    : Question(given, entry.prompt, entry.ladder), counting_(entry.counting) {
  for (const Figure& piece : entry.scenery) figure(piece);
  for (const Pair& pair : entry.pairs) {
    targets_.push_back({figure(pair.box), placeOf(pair.snap), figure(pair.label), placeOf(pair.label.at),
                        tick(pair.tick), cross(pair.cross)});
  }
  armLabels();
}

void LabelDropQuestion::armLabels() {
  // The handlers keep references into `targets_`, so the vector must be complete before this runs
  // and must not grow afterwards.
  for (Target& own : targets_) {
    // Labels are armed again after a rejection, and those already in place must stay fixed.
    if (own.isFilled()) continue;
    onDrag(own.label, {.comesToFront = true,
                       .onGrab = [&own] { own.grabbedAt = own.label.position(); },
                       .onDrop = [this, &own](Point) { judge(own); }});
  }
}

// A tap is no answer: a label that was caught on its way back just goes on home.
void LabelDropQuestion::judge(const Target& own) {
  if (own.label.position() == own.grabbedAt) return goHome(own);
  for (const Target& target : targets_) {
    if (!isWithin(own.label.position(), target.box.position(), target.box.size)) continue;
    return &target == &own ? accept(own) : reject(own, target);
  }
  goHome(own);
}

void LabelDropQuestion::goHome(const Target& own) {
  moveTo(own.label, own.start, {1, 500});
}

void LabelDropQuestion::accept(const Target& own) {
  place(own.label, own.snap);
  disarm(own.label);
  // Must come before the check below, which would otherwise miss the label just placed.
  show(own.tick);
  if (std::all_of(targets_.begin(), targets_.end(), [](const Target& each) { return each.isFilled(); }))
    solve();
}

void LabelDropQuestion::reject(const Target& own, const Target& hit) {
  const bool labelsRest = counting_ == Counting::LabelsRest;
  moveTo(own.label, own.start, {labelsRest ? 400 : 500, 500});
  // Leaves before the label is put on the box, so an uncounted drop goes home from where it was
  // released.
  if (!labelsRest && (hit.cross.isShown() || hit.isFilled())) return;

  countMistake();
  place(own.label, hit.snap);
  Cue fade = hit.cross.flash();
  if (!labelsRest) return;
  for (const Target& each : targets_) disarm(each.label);
  fade.then(thisTurn([this] { armLabels(); }));
}

}  // namespace corvalis
