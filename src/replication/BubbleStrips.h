// The eleven moments in which replication bubbles grow and merge into two molecules.
#pragma once

#include "content/Screen.h"
#include "engine/Nodes.h"
#include "engine/Shapes.h"

namespace corvalis {

/// Adds them in order of time, all unseen.
inline Nodes addBubbleStrips(Group& owner, const Screen& screen) {
  return Nodes::of(11, [&](int moment) -> Node& {
    const std::string path = "img/buuble" + std::to_string(moment + 1) + ".png";
    return with(owner.add<Image>(path, Size{570, 180}, screen.fromCenter(0, -20)), {.alpha = 0});
  });
}

}  // namespace corvalis
