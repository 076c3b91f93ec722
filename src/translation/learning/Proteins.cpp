// What translation makes: from single amino acids to folded insulin.
#include "translation/learning/Translation.h"

namespace corvalis {

// An mRNA, a protein, and an arrow from the one to the other.
void Translation::startAnimate() {
  lock();
  arrow.bounce();
  fadeIn({introMRNA, mRNAt}, {1000, 2000});
  fadeIn({insuline, protein}, {3000, 2000});
  fadeIn(arrow, {5000, 2000}).then(unlock);
}

// The protein grows until its amino acids can be read.
void Translation::enlargeProtein() {
  lock();
  if (isRevisited()) arrow.bounce();
  show(mRNABig);
  hide(insuline);
  // The arrow stays whole in front of the picture that grows under it, and goes first.
  bringToFront(arrow);
  fadeOut(arrow, {1, 500}).then([this] { arrow.halt(); });
  // The protein's name has gone before the chains grow over where it stood.
  fadeOut(protein, {1, 900});
  fadeOut({introMRNA, mRNAt}, {1000, 2000});
  tween(mRNABig, {.at = fromCenter(0, -24), .scale = 1}, {1000, 2000}).then(unlock);
}

// The twenty amino acids, once the protein has gone.
void Translation::showAminoAcids() {
  lock();
  fadeOut(mRNABig, {1000, 1000});
  fadeIn(aminoacids, {2000, 1000}).then(unlock);
}

// The table gives way to one amino acid, which grows from where it stood in it, and the parts that all of
// them share light up. Neither is drawn over the other.
void Translation::showSharedStructure() {
  lock();
  fadeOut(aminoacids, {1000, 1000});
  fadeIn(aminoacidsBase, {2000, 300});
  tween(aminoacidsBase, {.at = fromCenter(0, -30), .scale = 1}, {2000, 1000});
  fadeIn(Formula, {3000, 1000});
  crossFade(Formula, {H2NOH, description}, {5000, 1000}).then(unlock);
}

// The light passes to the side chain: the names of the other groups go before its name comes, in the same
// place.
void Translation::pointOutSideChain() {
  lock();
  fadeOut({H2NOH, description}, {1000, 500});
  fadeIn(Rest, {1500, 500}).then(unlock);
}

// Two amino acids stand side by side, once the one before and its names have gone.
void Translation::showTwoAminoAcids() {
  lock();
  fadeOut({aminoacidsBase, Rest}, {1000, 1000});
  fadeIn(formulas, {2000, 1000}).then(unlock);
}

// They lose water and join.
void Translation::formPeptideBond() {
  lock();
  formulas.join().then(unlock);
}

// The amino acids of the A chain join one at a time: each flies in only once the last has joined, and its
// peptide bond shows as it arrives.
void Translation::growPolypeptide() {
  lock();
  fadeOut(formulas, {1, 500});
  show(foldedChain);
  constexpr int firstArrival = 500;
  constexpr int flight = 500;
  constexpr int interval = 550;
  Cue lastArrival;
  for (int number = 1; number <= foldedChain.balls.size(); ++number) {
    Node& ball = foldedChain.balls[number - 1];
    const int start = firstArrival + interval * (number - 1);
    tweenFrom(ball, {.alpha = 0}, {start, flight / 2});
    lastArrival = tweenFrom(ball, {.at = entryPointOfBall(number)}, {start, flight});
    if (number > 1) fadeIn(foldedChain.links[number - 2], {start + flight - 50, 100});
  }
  lastArrival.then(unlock);
  fadeIn(polypeptideDescription, {12000, 500});
}

// The chain grows from its amino end, at the left: the first three come from the left, the last from the
// right, and all the others from below on the right, clear of the caption and of the chain so far, which
// lies to their left.
Point Translation::entryPointOfBall(int number) const {
  constexpr int fromTheLeft = 3;
  const Point home = foldedChain.balls[number - 1].position();
  if (number <= fromTheLeft) return {screen.left - 25, screen.centerY + 35 * (number - 1)};
  if (number == foldedChain.balls.size()) return {screen.right + 40, home.y};
  return {home.x + 80, screen.bottom - 87};
}

// Until the bridge between A6 and A11 forms, the chain lies open: from A11 on it stands further off, and the
// residues between them are drawn out.
void Translation::unfoldChain() {
  for (int residue = 1; residue <= foldedChain.balls.size(); ++residue) {
    Node& ball = foldedChain.balls[residue - 1];
    place(ball, ball.position() + InsulinAChainLayout::unfolding(residue));
  }
  for (Image* piece : {&foldedChain.sideChainA11, &foldedChain.hydrogenOfA11})
    place(*piece, piece->position() + InsulinAChainLayout::unfolding(11));
}

// The side chains of two cysteines blink.
void Translation::pointOutCysteines() {
  lock();
  fadeOut(polypeptideDescription, {1, 500});
  blink({foldedChain.sideChainA6, foldedChain.sideChainA11, foldedChain.hydrogenOfA6,
         foldedChain.hydrogenOfA11},
        {1, 0.2, 1, 0.2, 1}, {1300, 300})
      .then(unlock);
}

// The chain folds as the two sulfur atoms draw together; each loses its hydrogen, and they bond.
void Translation::formDisulfideBridge() {
  lock();
  const Timing folding{200, 1000};
  for (int residue = 1; residue <= foldedChain.balls.size(); ++residue) {
    Node& ball = foldedChain.balls[residue - 1];
    moveTo(ball, ball.position() - InsulinAChainLayout::unfolding(residue), folding);
  }
  for (Image* piece : {&foldedChain.sideChainA11, &foldedChain.hydrogenOfA11})
    moveTo(*piece, piece->position() - InsulinAChainLayout::unfolding(11), folding);
  const Timing leaving{900, 600};
  tween(foldedChain.hydrogenOfA6, {.at = foldedChain.hydrogenOfA6.position() + Point{-6, -14}, .alpha = 0},
        leaving);
  tween(foldedChain.hydrogenOfA11,
        {.at = foldedChain.hydrogenOfA11.position() - InsulinAChainLayout::unfolding(11) + Point{6, -14},
         .alpha = 0},
        leaving);
  crossFade({foldedChain.sideChainA6, foldedChain.sideChainA11}, foldedChain.sulphur, {1300, 700})
      .then(unlock);
}

// The chain draws back and turns out to be part of insulin, whose beads are drawn without their bonds.
void Translation::showInsulin() {
  lock();
  fadeOut(foldedChain.links, {1000, 500});
  tween(foldedChain, InsulinAChainLayout::overview, {1000, 1500});
  fadeIn({foldedChain.insulinProtein, insulinDescription}, {2500, 1500}).then(unlock);
  fadeIn(insulinAtWork, {2500, 1500});
}

}  // namespace corvalis
