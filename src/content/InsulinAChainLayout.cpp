#include "content/InsulinAChainLayout.h"

namespace corvalis {

InsulinAChainLayout::InsulinAChainLayout(const Context& given) : Content(given) {
  for (const auto& [acid, at] : insulin::foldedChainA) {
    balls.add(picture("img/ball" + lowerCaseSymbolOf(acid) + ".png", {25, 24}, at, shown));
  }
}

}  // namespace corvalis
