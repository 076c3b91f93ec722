// The close-up in which the learner breaks hydrogen bonds.
#pragma once

#include "replication/ZoomedPairs.h"

namespace corvalis {

class ZoomedDNA : public ZoomedPairs {
public:
  explicit ZoomedDNA(const Context& given) : ZoomedPairs(given, {5, -23}) {
    for (Group* pair : pairs) with(pair->add<Circle>(20, Point{}, amber), {.alpha = unseen});
  }

  /// Any touch breaks the rightmost pair that is still whole. After the last one comes ZOOMEDDNAFINISH.
  void awaitTouches() { awaitTouch(pairs.size() - 1); }

private:
  void awaitTouch(std::size_t pair) {
    onTouch(*pairs[pair], [this, pair](const Touch&) {
      hide(*pairs[pair]);
      pair > 0 ? awaitTouch(pair - 1) : dispatch(PanelEvent::ZOOMEDDNAFINISH);
      return true;
    });
  }
};

}  // namespace corvalis
