// The close-up of six base pairs whose hydrogen bonds helicase breaks.
#pragma once

#include "biology/CloseUp.h"
#include "content/Panel.h"

namespace corvalis {

class ZoomedPairs : public Panel {
public:
  /// How the panel stands when it has shrunk into the origin of replication.
  [[nodiscard]] Change shrunk() const { return {.at = fromCenter(250, 0), .scale = 0.1}; }

protected:
  /// `offset` leads from the centre of the screen to the point from which the pairs are measured.
  ZoomedPairs(const Context& given, Point offset);

  std::vector<Group*> pairs;  ///< From the left. Each stands between two bases and holds their bond marks.
};

}  // namespace corvalis
