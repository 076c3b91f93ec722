// One scene at a time, changed by fading through the background colour.
#pragma once

#include <functional>
#include <memory>

#include "engine/Animator.h"
#include "engine/Shapes.h"

namespace corvalis {

/// Built afresh for every visit, just before it fades in, and destroyed when it has faded out.
class Scene : public Animator {
public:
  using Animator::Animator;

  /// The fade-in has finished.
  virtual void onEnter() {}
  /// The fade-out begins.
  virtual void onExit() {}
  virtual void onDestroy() {}
};

class SceneManager : public Animator {
public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  explicit SceneManager(Stage& stage);

  /// Half of `duration` fades the present scene out and half the next one in. A touch that is held is
  /// cancelled, no touch reaches either scene meanwhile, and a scene that is already leaving cannot ask for
  /// another change.
  void change(Factory next, int duration);

  /// Drops the present scene at once, so that the next change only fades in.
  void dropScene();

  [[nodiscard]] bool isChanging() const { return curtain_.isVisible; }

  bool hitTest(Point point, std::vector<Node*>& takers) override;

private:
  void enter(const Factory& next, int duration);

  Rectangle& curtain_;
  Scene* scene_ = nullptr;
  bool isLeaving_ = false;
};

}  // namespace corvalis
