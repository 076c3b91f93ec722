#include "content/InsulinAChainLayout.h"

#include <algorithm>

namespace corvalis {

InsulinAChainLayout::InsulinAChainLayout(const Context& given) : Content(given) {
  for (const auto& [acid, at] : insulin::foldedChainA) {
    balls.add(picture("img/ball" + lowerCaseSymbolOf(acid) + ".png", {25, 24}, at, shown));
  }
}

Point InsulinAChainLayout::unfolding(int residue) {
  constexpr Point apart{22, 4};
  constexpr int first = 6;
  constexpr int last = 11;
  return apart * (std::clamp(residue - first, 0, last - first) / static_cast<double>(last - first));
}

}  // namespace corvalis
