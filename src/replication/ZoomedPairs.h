// The close-up of six base pairs whose hydrogen bonds helicase breaks. Pairs are counted from the left, from
// 0.
#pragma once

#include "biology/CloseUp.h"
#include "content/Panel.h"

namespace corvalis {

class ZoomedPairs : public Panel {
public:
  /// How the panel stands when it has shrunk into the origin of replication.
  [[nodiscard]] Change shrunk() const { return {.at = fromCenter(250, 0), .scale = 0.1}; }

protected:
  /// `offset` leads from the centre of the screen to the centre of the picture.
  ZoomedPairs(const Context& given, Point offset);

  std::vector<Group*> pairs;  ///< Each stands between its two bases and holds the marks of their bonds.
};

}  // namespace corvalis
