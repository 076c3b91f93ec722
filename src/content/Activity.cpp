/*
 * Keeps one snapshot for each step begun, so their number gives the next step, and going back
 * drops the later ones.
 */
#include "content/Activity.h"

namespace corvalis {

// `captions` must have an entry, and its array must outlive this object, which keeps only a span.
Activity::Activity(const Context& given, Captions captions, Size captionBox)
    : Content(given),
      ownCaption_(std::make_unique<Text>(captions.front(), Point{screen.centerX, screen.bottom - 7},
                                         TextStyle{.font = {12}, .box = captionBox, .anchor = {0.5, 1}})),
      textLabel(*ownCaption_),
      captions_(captions) {
  renewUnlock();
  after(1).then([this] { advance(); });
}

void Activity::advance() {
  const int next = static_cast<int>(starts_.size()) + 1;
  if (next > stepCount()) return;
  starts_.emplace_back(*this, stage().timeline());
  run(next, false);
}

void Activity::goBackTo(int step) {
  if (starts_.empty()) return;
  // From step 5 back to 3, this drops snapshots 4 and 5, so the third is last and `advance`
  // continues with 4.
  starts_.erase(starts_.begin() + step, starts_.end());
  starts_.back().restore();
  run(step, true);
}

void Activity::lock() {
  // Renewed first, so that a completion holding the previous `unlock` cannot lift this lock.
  renewUnlock();
  signalLock();
}

void Activity::onRemoved() {
  Content::onRemoved();
  lock_.end();
}

void Activity::renewUnlock() {
  lock_.renew();
  unlock = {lock_.watch(), [this] { signalUnlock(); }};
}

void Activity::showCaption() {
  const auto index = static_cast<std::size_t>(step_ - 1);
  textLabel.setText(index < captions_.size() ? captions_[index] : "");
}

void Activity::run(int step, bool isRevisited) {
  step_ = step;
  isRevisited_ = isRevisited;
  beginTurn();
  showCaption();
  steps_[static_cast<std::size_t>(step - 1)]();
}

}  // namespace corvalis
