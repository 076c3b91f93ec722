// What the learner knows: her next move at each step of each exercise, and the answer to each question.
//
// A move is one tap or one drag, chosen from how things stand. She is asked again, once all is at rest, for
// as long as the step lasts, so she can pick up a step that has been half done.
#pragma once

#include "learner/Learner.h"

namespace corvalis {

void moveInReplication(Learner& learner, int step);
void moveInTranscription(Learner& learner, int step);
void moveInTranslation(Learner& learner, int step);

/// One right move in question `number` of the topic's test.
void moveInQuestion(Learner& learner, int topic, int number);
/// One mistake that counts, in a question that has had no right move. Nothing if no wrong option is left.
void errInQuestion(Learner& learner, int topic, int number);

/// Sweeps her finger clockwise around the centre of the topmost target.
void turnBy(Learner& learner, double angle);

}  // namespace corvalis
