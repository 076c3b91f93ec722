// Scenes by name, and what one scene may tell the next.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/SceneManager.h"

namespace corvalis {

// The scenes that all topics share. `Topic` names the others.
inline constexpr const char* topicScreen = "scene02TopicScreen";
inline constexpr const char* instructionScreen = "scene04InstructionLearnScreen";
inline constexpr const char* breakScreen = "scene06LearningPauseScreen";
inline constexpr const char* finalScreen = "scene07FinalScreen";

struct SceneParameters {
  bool data = false;  ///< Whether spaced learning is on.
  int dataKindOfTopic = 0;
  int dataKindOfTopicPause = 0;
  double dataPercents = 0;
};

class Navigator {
public:
  using Factory = std::function<std::unique_ptr<Scene>(const SceneParameters&)>;

  static constexpr int defaultFade = 500;

  explicit Navigator(SceneManager& manager) : manager_(manager) {}

  void define(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

  void gotoScene(const std::string& name, int fade = defaultFade, const SceneParameters& parameters = {}) {
    manager_.change(
        [this, name, parameters] {
          name_ = name;
          parameters_ = parameters;
          return factories_.at(name)(parameters);
        },
        fade);
  }

  /// Drops the present scene at once and builds it again, as it was entered.
  void restartScene() {
    manager_.dropScene();
    gotoScene(name_, defaultFade, parameters_);
  }

  /// Of the scene that was built last.
  [[nodiscard]] const std::string& sceneName() const { return name_; }
  [[nodiscard]] bool isChanging() const { return manager_.isChanging(); }

private:
  SceneManager& manager_;
  std::map<std::string, Factory> factories_;
  std::string name_;
  SceneParameters parameters_;
};

}  // namespace corvalis
