// The whole app. A platform builds one, feeds it time, touches and system events, and has it draw.
#pragma once

#include <cstdint>
#include <vector>

#include "app/Topics.h"
#include "app/config.h"
#include "scenes/AppScene.h"

namespace corvalis {

class MainClass {
public:
  /// Starts up, and begins the change to the topic screen.
  MainClass(const Platform& platform, std::uint64_t seed, std::vector<Topic> topics = allTopics());

  /// Lets one frame's worth of milliseconds pass.
  void advance(int elapsed) { stage_.advance(elapsed); }

  /// Presents a frame unless it would look like the last one. Returns whether it did.
  bool draw() { return stage_.draw(); }

  /// `at` is in content units.
  void onTouch(TouchPhase phase, Point at) { stage_.touches().feed(phase, at); }
  /// The system has taken the finger's touch away, wherever the finger is: an incoming call, a hidden window.
  void cancelTouch() { stage_.touches().cancelTouch(); }
  void onSystemEvent(SystemEvent event);
  /// Returns whether the key was handled.
  bool onKey(const KeyEvent& key);

  [[nodiscard]] Stage& stage() { return stage_; }
  [[nodiscard]] const Screen& screen() const { return screen_; }
  [[nodiscard]] const Navigator& navigator() const { return navigator_; }

private:
  void defineScenes();

  Screen screen_;
  Random random_;
  Services services_;
  std::vector<Topic> topics_;
  Stage stage_;
  Navigator navigator_;
};

}  // namespace corvalis
