// The close-up of six base pairs whose hydrogen bonds helicase breaks.
#pragma once

#include "biology/CloseUp.h"
#include "content/Panel.h"
#include "replication/ForkPlaces.h"

namespace corvalis {

class ZoomedPairs : public Panel {
public:
  /// How the panel stands when it has shrunk into the origin of replication, where helicase sits.
  [[nodiscard]] Change shrunk() const {
    constexpr double scale = 0.1;
    return {.at = ForkPlaces(screen).origin - cardCenter_ * scale, .scale = scale};
  }

protected:
  /// `offset` leads from the centre of the screen to the point from which the pairs are measured.
  ZoomedPairs(const Context& given, Point offset);

  std::vector<Group*> pairs;  ///< From the left. Each stands between two bases and holds their bond marks.

private:
  Point cardCenter_;
};

}  // namespace corvalis
