// The learner's ways through the app. Each works from wherever its activity stands.
#pragma once

#include "learner/Learner.h"

namespace corvalis {

// The topics' numbers.
inline constexpr int replication = 1;
inline constexpr int transcription = 2;
inline constexpr int translation = 3;

[[nodiscard]] const Topic& topicOf(const Learner& learner, int topic);

// From the topic screen.
void openMenu(Learner& learner, int topic);
/// Returns as the lesson is built, a millisecond before its opening.
void openLesson(Learner& learner, int topic, bool isSpaced = false);
void openExercise(Learner& learner, int topic);
void openTest(Learner& learner, int topic);

// The controls of a host.
enum class MenuItem { Restart, Info, Exit };
void chooseFromMenuBar(Learner& learner, MenuItem item);
/// Also touches End, which lies in the same corner.
void tapNext(Learner& learner);
void tapPrev(Learner& learner);
[[nodiscard]] bool canGoOn(Learner& learner);
[[nodiscard]] bool canGoBack(Learner& learner);

/// Until Next is unlocked and whatever runs on after that has ended.
void watchStep(Learner& learner);
/// Until that step has been watched.
void watchLessonUpTo(Learner& learner, int step);
/// Until the scene begins to change.
void finishLesson(Learner& learner);

/// Her next move, at once.
void moveInExercise(Learner& learner, int topic);
/// Until that step has begun and come to rest.
void doExerciseUpTo(Learner& learner, int topic, int step);
/// Until the scene begins to change.
void finishExercise(Learner& learner, int topic);

/// Makes so many mistakes in the question that is being asked, and then solves it.
void answerQuestion(Learner& learner, int topic, int number, int mistakes = 0);
/// Answers each question before number `number` at once, so that that one is being asked.
void reachQuestion(Learner& learner, int topic, int number);
/// Answers each question from number `first` on in that way, until the results screen is there.
void finishTest(Learner& learner, int topic, int first = 1, int mistakes = 0);

/// Two digits, for the names of notes.
[[nodiscard]] std::string numbered(int number);

}  // namespace corvalis
