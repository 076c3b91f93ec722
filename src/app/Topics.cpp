/*
 * Fills the table from which the app makes its topics, one row each for replication, transcription
 * and translation. A row joins a topic's texts and pictures to the makers of its lesson and
 * exercise and to its test questions, so the code that defines scenes can treat all topics alike.
 */
#include "app/Topics.h"

#include "replication/interact/ReplicationInteract.h"
#include "replication/learning/Replication.h"
#include "replication/test/Questions.h"
#include "transcription/interact/TranscriptionInteract.h"
#include "transcription/learning/Transcription.h"
#include "transcription/test/Questions.h"
#include "translation/interact/TranslationInteractNew.h"
#include "translation/learning/Translation.h"
#include "translation/test/Questions.h"

namespace corvalis {

std::vector<Topic> allTopics() {
  // The makers are named but not called here, whereas the questions are fetched on every call.
  // Fields must keep the order in which Topic declares them, and a field left out, such as
  // exercisePrevWidth in the first two rows, takes its default.
  return {
      {.number = 1,
       .category = "Replication",
       .sceneWord = "",
       .pictures = "img/replication",
       .testTitle = "Corvalis: DNA Replication Test",
       .makeLesson = make<Replication>,
       .makeExercise = make<ReplicationInteract>,
       .questions = replicationQuestions()},
      {.number = 2,
       .category = "Transcription",
       .sceneWord = "Transcription",
       .pictures = "img/transcription",
       .testTitle = "Corvalis: Transcription Test",
       .makeLesson = make<Transcription>,
       .makeExercise = make<TranscriptionInteract>,
       .questions = transcriptionQuestions()},
      {.number = 3,
       .category = "Translation",
       .sceneWord = "Translation",
       .pictures = "img/translation",
       .testTitle = "Corvalis: Translation Test",
       .makeLesson = make<Translation>,
       .makeExercise = make<TranslationInteractNew>,
       .questions = translationQuestions(),
       .exercisePrevWidth = 38},
  };
}

}  // namespace corvalis
