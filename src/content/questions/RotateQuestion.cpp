#include "content/questions/RotateQuestion.h"

#include <cmath>

namespace corvalis {

RotateQuestion::RotateQuestion(const Context& given, const Entry& entry)
    : Question(given, entry.prompt, Ladder::ThreeStep), piece_(figure(entry.turnable)) {
  figure(entry.reference).toBack();
  onTouch(piece_, [this](const Touch& touch) {
    rotateObj(touch);
    return true;
  });
}

// The piece turns by as much as the finger sweeps around its centre.
void RotateQuestion::rotateObj(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    stop(piece_);
    stage().touches().setFocus(piece_);
    touchId_ = touch.id;
    grabbedAt_ = piece_.rotation;
  }
  if (touch.id != touchId_) return;

  const double swept = bearing(piece_.position(), touch.at) - bearing(piece_.position(), touch.start);
  set(piece_, {.rotation = std::remainder(grabbedAt_ + swept, 360)});
  if (touch.phase == TouchPhase::Ended) judge();
  if (touch.phase == TouchPhase::Cancelled) set(piece_, start_);
}

// The piece snaps to the nearest quarter turn. Short of half a turn, one that is exactly on an eighth stays
// unjudged, as it is after a mere tap.
void RotateQuestion::judge() {
  const double turned = std::abs(piece_.rotation);
  const double lowered = *start_.y + 12;
  if (turned > 135) {
    set(piece_, {.y = lowered, .rotation = -180});
    return solve();
  }
  if (std::fmod(turned, 45) == 0) return;

  countMistake();
  if (turned < 45) return set(piece_, start_);
  set(piece_,
      piece_.rotation > 0 ? Change{.y = lowered, .rotation = 90} : Change{.y = start_.y, .rotation = -90});
  tween(piece_, start_, {500, 700});
}

}  // namespace corvalis
