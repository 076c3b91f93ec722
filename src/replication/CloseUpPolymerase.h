// Polymerase III in the base-pairing close-up, as the main view draws it and larger, behind the strands: it
// holds the 3' end of the new strand, its front edge short of the slot that is filled next.
#pragma once

#include <algorithm>

#include "biology/CloseUp.h"
#include "engine/Shapes.h"

namespace corvalis {

class CloseUpPolymerase {
public:
  /// At the primer's 3' end. The owner puts its frame behind it once it is made.
  explicit CloseUpPolymerase(Group& board)
      : body(board.add<Image>("img/polymerase3Unnamed.png", size, at(closeUp::pairCount))),
        name(board.add<Image>("img/polymerase3Name.png", nameSize, nameAt(closeUp::pairCount))) {
    // Under everything else on the board.
    name.toBack();
    body.toBack();
  }

  /// Where it stands when the new strand's 3' end is the nucleotide in the slot `end`, or, at the slot right
  /// of the last, the primer's.
  [[nodiscard]] static Point at(int end) {
    // Its body's left edge stands beside the slot after the 3' end, whose box reaches this far either side.
    // Once the strand is whole it keeps clear of the template's name and the 3' mark at the frame's edge.
    constexpr double slotReach = 20.5;
    constexpr double clearOfTheNames = -163;
    const double left =
        std::max(clearOfTheNames, closeUp::slots.front().x + spacing * (end - 1) + slotReach + 2);
    return {left + size.width / 2, -12};
  }

  /// Its name, on its body between the pair at the new strand's 3' end and the next one to the right, where
  /// no base covers it.
  [[nodiscard]] static Point nameAt(int end) {
    // A pair's bases stand this far right of its slot's centre.
    constexpr double basesBesideTheSlot = 12;
    const double between = closeUp::slots.front().x + basesBesideTheSlot + spacing * (end + 0.5);
    // It keeps within the enzyme's right edge, over the clamp.
    const Point enzyme = at(end);
    const double onTheEnzyme = enzyme.x + (size.width - nameSize.width) / 2;
    return {std::min(between, onTheEnzyme), enzyme.y};
  }

  /// Where it stands, in the lesson, while it holds the 3' end in the slot `end` and the next nucleotide
  /// pairs in the slot on its left: over both, so that each arrives and pairs inside it. Once the strand is
  /// whole it keeps clear of the template's name and the 3' mark at the frame's edge.
  [[nodiscard]] static Point withTheNextAt(int end) {
    constexpr double clearOfTheNames = -163;
    return {std::max(clearOfTheNames + size.width / 2, betweenPairs(end)), at(end).y};
  }
  /// Its name there, between the bases of those two pairs, or, once the strand is whole, between its last
  /// two.
  [[nodiscard]] static Point nameWithTheNextAt(int end) {
    return {betweenPairs(std::max(end, 1)), at(end).y};
  }

  /// How far it moves on along the template from the 3' end in slot 0 until its left edge stands at `edge`.
  [[nodiscard]] static Point onwardTo(double edge) { return {edge - (at(0).x - size.width / 2), 0}; }

  Image& body;
  Image& name;

private:
  /// Midway between the bases of the pair in the slot `end` and of the one on its left; a pair's bases stand
  /// right of its slot's centre.
  [[nodiscard]] static double betweenPairs(int end) {
    constexpr double basesBesideTheSlot = 12;
    return closeUp::slots.front().x + basesBesideTheSlot + spacing * (end - 0.5);
  }

  static constexpr double scale = 1.5;
  static constexpr Size size{44 * scale, 76 * scale};
  static constexpr Size nameSize{22, 28};
  static constexpr double spacing = 45.2;
};

}  // namespace corvalis
