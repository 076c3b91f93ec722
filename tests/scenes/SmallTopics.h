// Three topics with very small content, for testing the screens around it.
#pragma once

#include "learner/Walks.h"

namespace corvalis {

// In the exercise, the piece is tapped at step 1 and dragged anywhere at step 2; step 3 is the last.
// In the lesson, the piece fades in for 1000 ms, moves 100 right in 1000 ms, and rests for step 3, with End.
// A question scores 1 if the piece is tapped and 0.6 if `partlyRightSpot` is.
inline constexpr const char* piece = "img/piece.png";
inline constexpr Point pieceHome{200, 100};
inline constexpr Point partlyRightSpot{300, 100};

/// Each test has ten questions.
[[nodiscard]] Learner::Setup withSmallTopics(DeviceInfo device = {});

/// From the start of the exercise until End shows.
void doSmallExercise(Learner& learner);

/// From the start of the test until the results screen is there.
void takeSmallTest(Learner& learner, int partlyRight);

}  // namespace corvalis
