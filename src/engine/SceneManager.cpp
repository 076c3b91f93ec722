#include "engine/SceneManager.h"

#include <utility>

namespace corvalis {

SceneManager::SceneManager(Stage& stage)
    : Animator(stage), curtain_(add<Rectangle>(stage.visibleArea().size(), stage.visibleArea().center())) {}

void SceneManager::change(Factory next, int duration) {
  if (isLeaving_) return;
  halt();
  curtain_.fill = stage().background;
  curtain_.isVisible = true;
  if (scene_ == nullptr) {
    stage().touches().cancelTouch();
    return enter(next, duration);
  }

  isLeaving_ = true;
  scene_->onExit();
  // A button that is held springs back, and a piece is let go. None of them can start a change of its own.
  stage().touches().cancelTouch();
  fadeIn(curtain_, {0, duration / 2}).then([this, next = std::move(next), duration] {
    isLeaving_ = false;
    dropScene();
    enter(next, duration / 2);
  });
}

bool SceneManager::hitTest(Point point, std::vector<Node*>& takers) {
  return !isChanging() && Group::hitTest(point, takers);
}

void SceneManager::dropScene() {
  if (scene_ == nullptr) return;
  scene_->onDestroy();
  std::exchange(scene_, nullptr)->remove();
}

void SceneManager::enter(const Factory& next, int duration) {
  scene_ = &adopt(next());
  curtain_.toFront();
  show(curtain_);
  fadeOut(curtain_, {0, duration}).then([this] {
    curtain_.isVisible = false;
    scene_->onEnter();
  });
}

}  // namespace corvalis
