/*
 * Lays out the balls first and then the links between neighbours, which are therefore drawn above
 * them.
 */
#include "content/InsulinAChainLayout.h"

#include <algorithm>

namespace corvalis {

InsulinAChainLayout::InsulinAChainLayout(const Context& given) : Content(given) {
  for (const auto& [acid, at] : insulin::foldedChainA) {
    balls.add(picture("img/ball" + lowerCaseSymbolOf(acid) + ".png", {25, 24}, at, shown));
  }
  for (int i = 0; i + 1 < balls.size(); ++i)
    links.add(with(add<PeptideLink>(balls[i], balls[i + 1]), {.alpha = 0}));
}

Point InsulinAChainLayout::unfolding(int residue) {
  constexpr Point apart{22, 4};
  constexpr int first = 6;
  constexpr int last = 11;
  // Residues up to 6 stay put and those from 11 on shift by all of `apart`; residue 8 gets 2/5 of
  // it, {8.8, 1.6}.
  return apart * (std::clamp(residue - first, 0, last - first) / static_cast<double>(last - first));
}

}  // namespace corvalis
