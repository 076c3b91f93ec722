// The DNA replication exercise: its cast in drawing order, and its steps.
#pragma once

#include "content/Exercise.h"

namespace corvalis {

class ReplicationInteract : public Exercise {
public:
  explicit ReplicationInteract(const Context& given);

private:
  static Captions captionList();

  // Unzipping.cpp
  void bringHelicase();
  void armHelicase();
  void breakHydrogenBonds();

  const Point helicaseHome = fromCenter(-195, -75);

  Image& labels = picture("img/captions.png", {394, 76}, fromCenter(30, -55));
  Circle& origin = circle(40, fromCenter(155, -11), amber);
  Image& parentalDna = picture("img/DNA.png", {570, 65}, fromCenter(0, -10));
  Image& helicase = picture("img/helicase.png", {69, 90}, helicaseHome, {.scale = 0.75});
};

}  // namespace corvalis
