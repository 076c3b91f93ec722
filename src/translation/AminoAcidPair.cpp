#include "translation/AminoAcidPair.h"

#include "biology/ModelMrna.h"

namespace corvalis {

Partners Partners::joining(int number) {
  return {insulin::aminoAcidNumber(number - 1), insulin::aminoAcidNumber(number)};
}

Cue AminoAcidPair::join() {
  fadeOut({highlight1, highlight2, bindHN, bind1, groupNames}, {1000, 2000});
  moveTo(leftAminoAcid, fromCenter(-40, -23), {3000, 2000});
  moveTo(rightAminoAcid, fromCenter(29, -77), {3000, 2000});
  moveTo(oxygen, fromCenter(-13, -76), {3000, 2000});
  moveTo(hydrogen1, fromCenter(-30, -65), {3000, 2000});
  moveTo(hydrogen2, fromCenter(4, -65), {3000, 2000});
  return fadeIn({waterBind, productNames}, {5000, 2000});
}

}  // namespace corvalis
