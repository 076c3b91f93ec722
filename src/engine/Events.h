// Named events, sent by the object that they are about.
#pragma once

#include <utility>
#include <vector>

#include "engine/Lifetime.h"

namespace corvalis {

template <typename Event>
class EventSource {
public:
  void addListener(Event event, Listener listener) {
    std::erase_if(listeners_, [](const auto& entry) { return !entry.second.owner.isAlive(); });
    listeners_.emplace_back(event, std::move(listener));
  }

protected:
  /// Runs the listeners at once. Those that they add wait for the next event.
  void dispatch(Event event) {
    for (const auto& [wanted, listener] : std::vector(listeners_)) {
      if (wanted == event) listener();
    }
  }

private:
  std::vector<std::pair<Event, Listener>> listeners_;
};

}  // namespace corvalis
