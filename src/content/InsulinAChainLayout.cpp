#include "content/InsulinAChainLayout.h"

#include <algorithm>

#include "content/Colors.h"
#include "engine/Shapes.h"

namespace corvalis {

InsulinAChainLayout::InsulinAChainLayout(const Context& given) : Content(given) {
  for (const auto& [acid, at] : insulin::foldedChainA) {
    balls.add(picture("img/ball" + lowerCaseSymbolOf(acid) + ".png", {25, 24}, at, shown));
  }
  constexpr double linkLength = 6;
  constexpr double linkWidth = 2.2;
  for (std::size_t i = 0; i + 1 < insulin::foldedChainA.size(); ++i) {
    const Point from = insulin::foldedChainA[i].at;
    const Point to = insulin::foldedChainA[i + 1].at;
    const Point middle = between(from, to);
    const Point halfway = polar(linkLength / 2, bearing(from, to));
    links.add(with(add<Line>(middle - halfway, middle + halfway, linkWidth, bondInk), {.alpha = 0}));
  }
}

Point InsulinAChainLayout::unfolding(int residue) {
  constexpr Point apart{22, 4};
  constexpr int first = 6;
  constexpr int last = 11;
  return apart * (std::clamp(residue - first, 0, last - first) / static_cast<double>(last - first));
}

}  // namespace corvalis
