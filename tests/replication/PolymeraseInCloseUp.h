// What the lesson's and the exercise's base-pairing close-ups both show of polymerase III.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "biology/CloseUp.h"
#include "learner/PanelMoves.h"

namespace corvalis {

/// Polymerase III holds the new strand's 3' end, in the slot `end` or, at the slot right of the last, the
/// primer's: it stands over that nucleotide and short of the slot filled next. Its name lies on it between
/// that pair and the next, where no base covers it.
inline void expectPolymeraseAtTheEnd(Learner& learner, int end) {
  SCOPED_TRACE("3' end in slot " + std::to_string(end));
  const std::vector<Sight> enzymes = learner.sightsOf("img/polymerase3Unnamed.png");
  const auto inCloseUp =
      std::ranges::max_element(enzymes, {}, [](const Sight& enzyme) { return enzyme.box.width(); });
  ASSERT_NE(inCloseUp, enzymes.end());
  const Box box = inCloseUp->box;
  constexpr double pitch = 45.2;
  constexpr double slotReach = 20.5;
  const double threePrime =
      slotOnScreen(learner, closeUp::pairCount - 1).x + pitch * (end - closeUp::pairCount + 1);
  EXPECT_LT(box.left, threePrime);
  EXPECT_GT(box.right, threePrime);
  if (end > 0) {
    EXPECT_GT(box.left, slotOnScreen(learner, end - 1).x + slotReach);
  }
  ASSERT_TRUE(learner.sees("img/polymerase3Name.png"));
  const Box name = learner.sightsOf("img/polymerase3Name.png").front().box;
  // The bases of a pair stand right of its slot's centre.
  constexpr double basesBesideTheSlot = 12;
  constexpr double halfABase = 7.5;
  const double pair = threePrime + basesBesideTheSlot;
  EXPECT_GT(name.left, pair + halfABase);
  EXPECT_LT(name.right, pair + pitch - halfABase);
  EXPECT_EQ(name.intersection(box), name);
}

}  // namespace corvalis
