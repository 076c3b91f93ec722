// Where the mRNA comes from: from the body down to the insulin gene, and out into the cytoplasm.
#include <cmath>
#include <numbers>

#include "translation/learning/Translation.h"

namespace corvalis {

// A body appears, and its pancreas grows to fill the screen.
void Translation::zoomOnPancreas() {
  lock();
  fadeOut({insulinDescription, insulinAtWork, foldedChain, foldedChain.sulphur, foldedChain.insulinProtein},
          {1, 1000});
  fadeIn(humanSilhouette, {1000, 2000});
  fadeIn(organShade, {3000, 2000});
  fadeIn(organ, {5000, 2000}).then([this] { hide(organShade); });
  // The body goes as the pancreas grows out of it, so that the gland is never seen large over the chest.
  tween(organ, {.at = fromCenter(0, -22), .scale = 1}, {8000, 2000});
  fadeOut(humanSilhouette, {8000, 700});
  fadeIn(pancreasDescription, {8000, 2000});
  fadeIn(isletsName, {10000, 1500}).then(unlock);
}

// An islet, a cell, its nucleus, chromosome 11, and a frame around the gene.
void Translation::zoomOnGene() {
  lock();
  fadeOut({pancreasDescription, isletsName}, {1, 1000});
  fadeIn({langerhans, magnifiedIslet}, {1000, 2000});
  // Each view has gone, with its names, by the time the one that it holds has grown over it.
  tween(cell, {.at = fromCenter(23, -20), .scale = 1, .alpha = 1}, {3000, 2000});
  fadeOut({langerhans, magnifiedIslet}, {3500, 1200});
  tween(nucleus, {.at = nucleusInView, .scale = 1, .alpha = 1}, {8000, 2000});
  fadeIn(nucleusNames, {10000, 400});
  fadeOut(cell, {8500, 1200});
  fadeOut(organ, {11000, 500});
  fadeOut({nucleus, nucleusNames}, {11000, 500});
  // The nucleus and the gland have gone before the set shows; the whole set, its numbers readable, then
  // stays in full view for a while before chromosome 11 leaves it.
  fadeIn(chromosomeSet.whole, {11500, 800});
  chromosomeSet.liftChromosome11(13500, fromCenter(0, -22));
  // The set is gone before the copy, growing, passes over its neighbours.
  fadeOut(chromosomeSet.lifted, {14000, 600});
  fadeIn({chromosomeFrame, insulinGeneNames}, {15500, 500});
  blink(chromosomeFrame, {0, 1, 0, 1}, {17000, 500}).then(unlock);
}

// The cell again, with an mRNA in its nucleus, once chromosome 11 and its names have gone.
void Translation::transcribeGene() {
  lock();
  fadeOut({chromosome11, chromosomeFrame, insulinGeneNames}, {1, 800});
  fadeIn({scene.backgroundCell, scene.backgroundCellNames}, {1000, 2000});
  fadeIn(scene.mRNALast, {2000, 2000}).then(unlock);
  fadeIn({scene.capName, scene.tailName}, {3000, 1000});
}

// The mRNA leaves the nucleus through a pore, cap first, at the cell's scale, and goes the short way round
// the end of the rough ER's outer fold to a ringed dot on it, where it stays, its cap at the dot. A lens, in
// open cytoplasm, shows that dot enlarged, a ribosome on the ER's membrane, and the mRNA come to it.
void Translation::leaveNucleus() {
  lock();
  fadeOut({scene.capName, scene.tailName}, {1, 500});
  const Point outOfThePore = scene.mRNAStart + Point{100, 0};
  tween(scene.mRNALast, {.at = outOfThePore, .scale = TranslationSceneData::mRNAScaleInTheCell}, {1, 1500});
  fadeIn(scene.roughERName, {1501, 1000});
  // Its cap leads, the way it goes: round the end of the fold, then up along its outer side to the dot.
  const Point pastTheFold = fromCenter(0, -99);
  const Point ring = scene.ringOnTheRoughER;
  const Point towardsTheRing = ring - pastTheFold;
  const Point way = towardsTheRing * (1 / std::hypot(towardsTheRing.x, towardsTheRing.y));
  const auto heading = [](Point towards) {
    return std::atan2(towards.x, -towards.y) * 180 / std::numbers::pi;
  };
  const Point cap = ring - way * capClearOfTheRing;
  const Point atTheRing = cap - way * (capFromTheMiddle * TranslationSceneData::mRNAScaleInTheCell);
  tween(scene.mRNALast, {.at = pastTheFold, .rotation = heading(pastTheFold - outOfThePore)}, {1501, 450});
  tween(scene.mRNALast, {.at = atTheRing, .rotation = heading(way)}, {1951, 450});
  // The lens shows the ribosome at work on that mRNA, and so only once the mRNA has come to it.
  fadeIn({scene.ribosomeOnTheRoughERLens, scene.mRNAInTheLens}, {2101, 400}).then(unlock);
}

}  // namespace corvalis
