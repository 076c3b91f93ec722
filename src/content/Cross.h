// The cross that marks a wrong answer for a moment. A new showing replaces one that is still running.
#pragma once

#include "engine/Animator.h"
#include "engine/Shapes.h"

namespace corvalis {

class Cross : public Animator {
public:
  Cross(Stage& stage, Point at) : Animator(stage) {
    add<Image>("img/x.png", Size{35, 25});
    apply({.at = at, .alpha = 0});
  }

  /// Shows at once and fades away.
  Cue flash() {
    halt();
    show(*this);
    return fadeOut(*this, {500, 1000});
  }

  /// Fades in and out again.
  Cue swell() {
    halt();
    fadeIn(*this, {1, 1000});
    return fadeOut(*this, {1002, 500});
  }
};

}  // namespace corvalis
