/*
 * Chooses the learner's next move in the base-pairing panel by comparing what is drawn with what
 * can still be picked up. Each call makes a single drag or tap and remembers nothing but
 * `lookingFor`, so repeated calls fill the slots from right to left and then tap.
 */
#include "learner/PanelMoves.h"

#include <algorithm>

#include "content/BasePairingPanel.h"

namespace corvalis {

// Compares the pictures drawn within 0.01 of the slot with the loose targets there. Two drawn and
// one loose means that one is docked; one drawn and one loose means none is.
bool isDockedAt(Learner& learner, const std::string& piece, Point slot) {
  const auto isOnSlot = [slot](Point point) { return distance(point, slot) < 0.01; };
  const std::vector<Sight> seen = learner.sightsOf(piece);
  const std::vector<Target> loose = learner.targets();
  return std::count_if(seen.begin(), seen.end(), [&](const Sight& each) {
           return isOnSlot(each.box.center());
         }) > std::count_if(loose.begin(), loose.end(), [&](const Target& each) {
           return each.picture == piece && isOnSlot(each.position);
         });
}

Point slotOnScreen(Learner& learner, int pair) {
  // An open panel is asked for its slot; without one, the place is computed from the panel's fixed
  // layout.
  if (const auto* panel = learner.find<BasePairingPanel>()) return panel->slotInContent(pair);
  return learner.screen().center() + BasePairingPanel::offset + BasePairingPanel::slot(pair);
}

void moveInBasePairingPanel(Learner& learner, NucleicAcid newStrand) {
  std::string missing;
  for (int pair = closeUp::pairCount - 1; pair >= 0; --pair) {
    const std::string piece =
        BasePairingPanel::pictureOf(closeUp::partnerAt(pair, newStrand), false, newStrand);
    if (isDockedAt(learner, piece, slotOnScreen(learner, pair))) continue;
    for (const Target& each : learner.targets()) {
      if (each.picture == piece) return learner.carry(each, slotOnScreen(learner, pair));
    }
    missing = piece + " for slot " + std::to_string(pair);
    // A stray piece may lie over the one she needs. Tapped, it goes home.
    for (const Sight& hidden : learner.sightsOf(piece)) {
      const std::vector<Node*> above = learner.app.stage().touches().takersAt(hidden.box.center());
      for (const Target& each : learner.targets()) {
        if (!above.empty() && each.node == above.front()) {
          learner.tap(each.grip);
          learner.lookingFor = missing;
          return;
        }
      }
    }
    break;
  }
  learner.tap(learner.target().grip);
  // `target` has just overwritten `lookingFor`, so the missing piece is put back for the message
  // if she gets stuck.
  if (!missing.empty()) learner.lookingFor = missing;
}

}  // namespace corvalis
