// A close-up that a lesson or an exercise shows over its own pictures. It reports only through its events.
#pragma once

#include "content/Content.h"

namespace corvalis {

enum class PanelEvent {
  DNAZOOMEDFINISH,
  ZOOMEDDNAFINISH,
  DAUGHTERSTRANDFIRST,
  DAUGHTERSTRANDMIDDLE,
  DAUGHTERSTRANDFINISH,
  TRNABINDINGEDFINISH,
  FORMULASJOINFINISH,
  /// A panel that fades itself out before it signals begins to, and what it covered shows through.
  CLOSING,
};

/// It lies at the origin, so its pictures stand at content coordinates and its owner zooms it as a whole.
/// Going back restores and halts it with the rest of its owner; the step that is replayed sets it going
/// again.
class Panel : public Content, public EventSource<PanelEvent> {
public:
  using Content::Content;

protected:
  /// Says, `delay` ms from now, that the panel begins to fade out.
  void sayClosing(int delay) {
    after(delay).then([this] { dispatch(PanelEvent::CLOSING); });
  }
};

}  // namespace corvalis
