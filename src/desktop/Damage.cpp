#include "desktop/Damage.h"

#include <algorithm>

namespace corvalis {
namespace {

Box reachOf(const Mark& mark) {
  // Glyphs may overhang their line, and those beyond ASCII are measured only roughly.
  const double margin = mark.kind == Mark::Kind::Text ? mark.font.size : 0;
  return mark.transform(
      Box::around(mark.box.center(), {mark.box.width() + 4 * margin, mark.box.height() + margin}));
}

Box joined(const Box& a, const Box& b) {
  if (a.isEmpty()) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

Box damageBetween(const Frame& before, const Frame& after) {
  // The marks that both have, in the same order, do no damage.
  Box damage;
  auto unmatched = before.marks.begin();
  const auto damageUpTo = [&](auto end) {
    for (; unmatched != end; ++unmatched) damage = joined(damage, reachOf(*unmatched));
  };
  for (const Mark& mark : after.marks) {
    if (const auto twin = std::find(unmatched, before.marks.end(), mark); twin != before.marks.end()) {
      damageUpTo(twin);
      ++unmatched;
    } else {
      damage = joined(damage, reachOf(mark));
    }
  }
  damageUpTo(before.marks.end());
  return damage;
}

}  // namespace corvalis
