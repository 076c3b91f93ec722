/*
 * Chains the stages of the lift by start time, each beginning where the one before ends.
 */
#include "content/ChromosomeSet.h"

namespace corvalis {

Cue ChromosomeSet::liftChromosome11(int delay, Point enlarged) {
  fadeIn(chromosome11, {delay, 500});
  // Waits until the copy is opaque, which hides the swap.
  after(delay + 500).then([this] {
    hide(whole);
    show(lifted);
  });
  tween(chromosome11, {.y = inTheSet.at->y - 60}, {delay + 500, 600});
  return tween(chromosome11, {.at = enlarged, .scale = 1}, {delay + 1100, 900});
}

}  // namespace corvalis
