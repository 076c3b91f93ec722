// All that the screens know of a topic.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Exercise.h"
#include "content/Lesson.h"
#include "content/Question.h"
#include "interface/Arrow.h"

namespace corvalis {

struct Topic {
  int number = 0;         ///< From 1, in the order of the topic screen.
  std::string category;   ///< For analytics.
  std::string sceneWord;  ///< What sets its scenes' names apart from those of the other topics.
  std::string pictures;   ///< How the paths of its button and its title begin.
  std::string testTitle;
  std::function<std::unique_ptr<Lesson>(const Context&)> makeLesson;
  std::function<std::unique_ptr<Exercise>(const Context&)> makeExercise;
  std::vector<QuestionFactory> questions;
  double exercisePrevWidth = Arrow::usualWidth;

  [[nodiscard]] std::string menuScene() const { return "scene03Menu" + sceneWord + "Screen"; }
  [[nodiscard]] std::string lessonScene() const { return "scene05Learn" + sceneWord + "Screen"; }
  [[nodiscard]] std::string exerciseScene() const { return "scene05Interact" + sceneWord + "Screen"; }
  [[nodiscard]] std::string testScene() const { return "scene05Test" + sceneWord + "Screen"; }

  // The kinds of break.
  [[nodiscard]] int afterLesson() const { return number; }
  [[nodiscard]] int afterExercise() const { return number * 10; }
};

/// A factory for the table of topics: `make<Replication>`.
template <typename Kind>
std::unique_ptr<Kind> make(const Context& context) {
  return std::make_unique<Kind>(context);
}

}  // namespace corvalis
