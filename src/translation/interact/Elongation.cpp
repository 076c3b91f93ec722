// Elongation: the cycle that the learner carries out three times, and the rest of the chain.
#include "translation/interact/TranslationInteractNew.h"

namespace corvalis {
namespace {

/// How far she drags the ribosome before it goes on by itself.
constexpr double ribosomeLead = 11.5;

void shuffleTable(std::span<double> list, Random& random) {
  for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
    std::swap(list[last], list[random.between(0, last)]);
}

}  // namespace

// Three tRNAs wait, and she drags the one that matches into the A site.
void TranslationInteractNew::offerTRNAs(int number) {
  if (number == 2) scene.bringStrandToFront();
  shuffleTable(tRNASlots, context.random);
  fakeTRNA1 = context.random.between(5, 13);
  fakeTRNA2 = context.random.between(14, 22);
  onDragTRNA(offer(number, tRNASlots[0]), scene.siteA, nextStep);
  onDragTRNAFake(offer(fakeTRNA1, tRNASlots[1]));
  onDragTRNAFake(offer(fakeTRNA2, tRNASlots[2]));
}

Node& TranslationInteractNew::offer(int number, double slot) {
  set(scene.tRNA(number), {.x = slot, .y = scene.waitingSpot.y, .alpha = 1});
  return scene.tRNA(number);
}

// The wrong tRNAs vanish, and she taps the amino acid in the P site.
void TranslationInteractNew::selectAminoAcid(int number) {
  lock();
  hide({scene.tRNA(fakeTRNA1), scene.tRNA(fakeTRNA2)});
  scene.liftChainFrom(number - 1);
  fadeIn(circleFieldDivide, {1, 1000}).then(unlock);
  onTap(circleFieldDivide, nextStep);
}

// In a close-up, she breaks its bond to the tRNA. The chain, whose first amino acids would stick out above
// the close-up, waits unseen while the close-up shows, and shows again on its tRNA as that fades: it leaves
// the tRNA only as she passes it on.
void TranslationInteractNew::breakBond(BondBreakingPanel::Kind kind) {
  lock();
  if (isRevisited()) show(circleFieldDivide);
  fadeOut(circleFieldDivide, {1, 1000});
  fadeOut(scene.polypeptideGroup, {1, 400});
  auto& bondPanel = panel<BondBreakingPanel>(kind);
  bondPanel.open({1, 1000}).then(unlock).then([&bondPanel] { bondPanel.start(); });
  listen(bondPanel, PanelEvent::CLOSING, [this] { showChainAgain(); });
  listen(bondPanel, PanelEvent::TRNABINDINGEDFINISH, nextStep);
}

void TranslationInteractNew::showChainAgain() {
  fadeIn(scene.polypeptideGroup, {1, 200});
}

// She passes the chain from the tRNA in the P site to the amino acid in the A site. Dropped elsewhere, it
// glides back onto its tRNA, so that it is never left hanging on nothing.
void TranslationInteractNew::carryChain() {
  lock();
  if (isRevisited()) place(scene.polypeptideGroup, scene.ballSpotP);
  fadeIn(scene.polypeptideGroup, {1, 500});
  fadeTo(circleASite, 0.8, {1, 1000}).then(unlock);
  const auto judge = [this](Point finger) {
    if (isWithin(finger, circleASite.position(), chainDropBox)) return nextStep();
    glideBack(scene.polypeptideGroup, scene.ballSpotP, {1, 500});
  };
  onDrag(scene.polypeptideGroup, {.onDrop = judge});
}

// The chain snaps into place, and in a close-up she forms the peptide bond.
void TranslationInteractNew::formPeptideBond(int number) {
  lock();
  scene.joinChainTo(number);
  if (isRevisited()) show(circleASite);
  fadeOut(circleASite, {1, 1000});
  // The chain would stick out above the close-up, over which it stands: it waits unseen until the close-up
  // fades.
  fadeOut(scene.polypeptideGroup, {1, 400});
  auto& peptidePanel = panel<FormulasJoinMet>(number);
  peptidePanel.open({1, 1000}).then(unlock);
  listen(peptidePanel, PanelEvent::CLOSING, [this] { showChainAgain(); });
  listen(peptidePanel, PanelEvent::FORMULASJOINFINISH, nextStep);
}

// She pushes the ribosome to the right.
void TranslationInteractNew::moveRibosome() {
  fadeIn(scene.polypeptideGroup, {1, 500});
  armRightwardDrag(scene.ribosomeGroup, ribosomeLead);
}

// The ribosome goes on by a whole codon over the tRNAs, which stay paired with their codons, as in the
// lesson. Then the view follows it: all slides back by a codon, so that the ribosome stands where it stood,
// and she taps the tRNA in the E site. Until then the caption still speaks of the ribosome's move.
void TranslationInteractNew::translocate(int number) {
  lock();
  holdCaption(moveRibosomeCaption);
  if (isRevisited()) place(scene.ribosomeGroup, {});
  const int spent = number - 1;
  tween(scene.ribosomeGroup, {.x = insulin::codonShift}, {1, 400});
  tween(scene.ribosomeGroup, {.x = 0}, {402, 400});
  scene.shiftOneCodon(spent, {402, 400}).then(unlock).then([this, spent] {
    showCaption();
    onRemoveTRNA(spent);
  });
}

void TranslationInteractNew::onRemoveTRNA(int number) {
  onTap(scene.tRNA(number), [this, number] {
    lock();
    disarm(scene.tRNA(number));
    scene.flyOff(number, 1500).then(unlock).then(nextStep);
  });
}

// The other eighteen amino acids join by themselves. The pockets' letters give way while the tRNAs pass
// through them, and come back once the stop codon is in the A site.
void TranslationInteractNew::elongate() {
  lock();
  place(largeSubunitUnlettered, scene.ribosomeTop.position());
  fadeIn(largeSubunitUnlettered, {1, 300});
  const auto leadOn = [this] {
    unlock();
    nextStep();
  };
  scene.elongateFrom(5, thisTurn(leadOn));
}

}  // namespace corvalis
