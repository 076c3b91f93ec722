#include "translation/AminoAcidPair.h"

#include "biology/ModelMrna.h"

namespace corvalis {

Partners Partners::joining(int number) {
  return {insulin::aminoAcidNumber(number - 1), insulin::aminoAcidNumber(number)};
}

// The carbon lets go of the OH, which leaves whole, its O still bonded to its H, and the nitrogen of its H.
// As the two amino acids close up, the OH and the H meet as water.
Cue AminoAcidPair::join() {
  fadeOut({highlight1, highlight2, groupNames}, {1000, 2000});
  fadeOut(bindHN, {1500, 500});
  constexpr Point away{0, -12};
  for (Image* part : {&oxygen, &hydrogen1, &bind1, &hydrogen2})
    moveTo(*part, part->position() + away, {1500, 1500});
  moveTo(leftAminoAcid, fromCenter(-40, -23), {3000, 2000});
  moveTo(rightAminoAcid, fromCenter(29, -77), {3000, 2000});
  // The OH goes whole to where the water forms, and the other H, from the amino group, comes to its O.
  const Point water = fromCenter(-13, -76);
  for (Image* part : {&oxygen, &hydrogen1, &bind1})
    moveTo(*part, water + (part->position() - oxygen.position()), {3000, 1500});
  moveTo(hydrogen2, fromCenter(-30, -65), {3000, 2000});
  moveTo(hydrogen1, fromCenter(4, -65), {4500, 500});
  // The water's own two bonds take the place of the OH's.
  fadeOut(bind1, {4500, 300});
  fadeIn(waterBind, {4500, 500});
  return fadeIn(productNames, {5000, 2000});
}

}  // namespace corvalis
