// The eleven moments in which replication bubbles grow and merge into two molecules.
#pragma once

#include <string>

#include "biology/Origins.h"
#include "content/Screen.h"
#include "engine/Nodes.h"
#include "engine/Shapes.h"

namespace corvalis {

inline constexpr Size bubbleStripSize{570, 180};

[[nodiscard]] inline Point bubbleStripAt(const Screen& screen) {
  return screen.fromCenter(0, -20);
}

/// Adds them in order of time, all unseen.
inline Nodes addBubbleStrips(Group& owner, const Screen& screen) {
  return Nodes::of(origins::moments, [&](int moment) -> Node& {
    const std::string path = "img/buuble" + std::to_string(moment + 1) + ".png";
    return with(owner.add<Image>(path, bubbleStripSize, bubbleStripAt(screen)), {.alpha = 0});
  });
}

/// The names of the two molecules and their strands, over the last moment. Unseen.
inline Image& addMoleculeNames(Group& owner, const Screen& screen) {
  return with(owner.add<Image>("img/bubbleNames.png", bubbleStripSize, bubbleStripAt(screen)), {.alpha = 0});
}

/// The enzymes of two forks that meet, in order of the meetings: for each, those above the axis with both
/// helicases, then those below it, where they stood on the strip before. All unseen.
inline Nodes addBubbleLeavers(Group& owner, const Screen& screen) {
  const Point strip = bubbleStripAt(screen);
  return Nodes::of(2 * static_cast<int>(origins::meetings().size()), [&](int index) -> Node& {
    const auto meeting = static_cast<std::size_t>(index / 2);
    const std::string path = std::string("img/bubbleLeavers") + (index % 2 == 0 ? "Upper" : "Lower") +
                             std::to_string(meeting + 1) + ".png";
    const Point at{strip.x + origins::meetings().at(meeting).x, strip.y};
    return with(owner.add<Image>(path, Size{origins::leaversWidth, bubbleStripSize.height}, at),
                {.alpha = 0});
  });
}

}  // namespace corvalis
