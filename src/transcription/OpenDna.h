// The DNA that RNA polymerase holds open: a picture of the two strands apart, seen only through the window in
// the polymerase's body, which a mask keeps over the window wherever the polymerase goes.
#pragma once

#include "biology/ModelGene.h"
#include "engine/Node.h"

namespace corvalis::openDna {

/// The window of the polymerase, and its thin walls, under which the strands close again unseen.
inline constexpr double maskWidth = modelGene::openTo - modelGene::openFrom + 2 * modelGene::thinWall;
/// From the polymerase's place to the middle of its body, where a free polymerase is seen as it binds or
/// leaves, at `freeScale` times its own size.
inline constexpr double bodyMiddle = (modelGene::openFrom + modelGene::openTo) / 2;
inline constexpr double freeScale = 1.8;

/// The same for the lesson's polymerase, whose window holds the longer bubble.
inline constexpr double wideMaskWidth = modelGene::wideOpenTo - modelGene::openFrom + 2 * modelGene::thinWall;
inline constexpr double wideBodyMiddle = (modelGene::openFrom + modelGene::wideOpenTo) / 2;

/// The mask offset of `dna` that opens it inside a polymerase at `polymeraseX`, whose body's middle lies
/// `middle` from its place.
[[nodiscard]] inline double maskFor(double polymeraseX, const Node& dna, double middle = bodyMiddle) {
  return polymeraseX + middle - dna.x;
}

}  // namespace corvalis::openDna
