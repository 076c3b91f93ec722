// A bare stage, and an animator whose verbs a test may call.
#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "learner/FakePlatform.h"

namespace corvalis {

// Gives engine tests a real Stage on a FakePlatform, with one Content whose verbs are made public
// here. Tests hang nodes on `actor`, call its verbs, then advance the stage or feed it touches by
// hand.
struct Puppeteer : Content {
  using Content::Content, Content::after, Content::beginTurn, Content::fadeIn, Content::moveTo,
      Content::onDrag, Content::onTap, Content::onTouch, Content::place, Content::tween, Content::tweenFrom;
};

struct Rig : testing::Test {
  FakePlatform platform;
  // The order of these members matters: each is built from ones above it.
  Screen screen{platform.viewport()};
  // A fixed seed, so that runs repeat.
  Random random{1};
  Stage stage{platform, platform.viewport().visibleArea()};
  Puppeteer& actor = stage.add<Puppeteer>(Context{stage, screen, random});

  Rectangle& square(Point at = {}, double side = 20) { return actor.add<Rectangle>(Size{side, side}, at); }

  void tap(Point at) {
    stage.touches().feed(TouchPhase::Began, at);
    stage.touches().feed(TouchPhase::Ended, at);
  }
};

}  // namespace corvalis
