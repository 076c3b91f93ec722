// How everything in a piece of content stands at one moment, so that going back can bring it about again.
#pragma once

#include <vector>

#include "content/Content.h"

namespace corvalis {

class Snapshot {
public:
  /// Records poses, stacking and remembered variables. Tweens still running count at their end values.
  Snapshot(Content& content, const Timeline& timeline);

  /// Halts the content and its panels, removes what was added since and puts the rest back. The content's own
  /// pose is its host's business and stays.
  void restore() const;

private:
  struct Entry {
    Node* node;
    Watch life;
    Pose pose;
  };

  Content* content_;
  std::vector<Entry> entries_;  ///< In drawing order.
  std::vector<Listener> memory_;
};

}  // namespace corvalis
