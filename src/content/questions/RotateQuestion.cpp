#include "content/questions/RotateQuestion.h"

#include <cmath>

namespace corvalis {

RotateQuestion::RotateQuestion(const Context& given, const Entry& entry)
    : Question(given, entry.prompt, Ladder::ThreeStep), words_(draw(piece_, entry)), lettering_(entry.words) {
  draw(reference_, entry);
  onTouch(piece_, [this](const Touch& touch) {
    rotateObj(touch);
    return true;
  });
}

Nodes RotateQuestion::draw(Group& holder, const Entry& entry) {
  constexpr Color ink = Color::hex(0x1B2638);  // As in the pictures.
  holder.add<Image>(std::string(entry.picture), entry.size);
  Nodes words;
  for (const Word& word : entry.words)
    words.add(holder.add<Text>(word.text, word.at, TextStyle{.font = {word.size}, .color = ink}));
  return words;
}

// The piece turns by as much as the finger sweeps around its centre.
void RotateQuestion::rotateObj(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    stage().touches().setFocus(piece_);
    touchId_ = touch.id;
    grabbedAt_ = piece_.rotation;
  }
  if (touch.id != touchId_) return;

  const double swept = bearing(piece_.position(), touch.at) - bearing(piece_.position(), touch.start);
  turnTo(std::remainder(grabbedAt_ + swept, 360), piece_.y - screen.centerY);
  if (touch.phase == TouchPhase::Ended) judge();
  if (touch.phase == TouchPhase::Cancelled) turnTo(0);
}

// The piece snaps to the nearest quarter turn. Short of half a turn, one that is exactly on an eighth stays
// unjudged. So does a touch that turned nothing: a piece that it caught turning back goes on turning back.
void RotateQuestion::judge() {
  constexpr double sunk = 12;
  if (piece_.rotation == grabbedAt_) return turnBack({1, 500});
  const double turned = std::abs(piece_.rotation);
  if (turned > 135) {
    turnTo(-180, sunk);
    return solve();
  }
  if (std::fmod(turned, 45) == 0) return;

  countMistake();
  if (turned < 45) return turnTo(0);
  piece_.rotation > 0 ? turnTo(90, sunk) : turnTo(-90);
  turnBack({500, 700});
}

void RotateQuestion::turnBack(Timing timing) {
  tween({piece_, words_}, {.rotation = 0}, timing);
  tween(piece_, {.y = screen.centerY}, timing);
}

void RotateQuestion::turnTo(double angle, double sunk) {
  stop({piece_, words_});
  set(piece_, {.y = screen.centerY + sunk, .rotation = angle});
  set(words_, {.rotation = -angle});
  for (std::size_t i = 0; i < lettering_.size(); ++i) {
    const Word& word = lettering_[i];
    if (word.turned.empty()) continue;
    dynamic_cast<Text&>(words_[i]).setText(std::abs(angle) > 90 ? word.turned : word.text);
  }
}

}  // namespace corvalis
