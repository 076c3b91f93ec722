// Sound through the page's mixer.
#pragma once

#include <emscripten/val.h>

#include "platform/Audio.h"

namespace corvalis {

// Keeps no record of what is playing: each call goes straight to the page, either to the mixer or
// to the one channel it concerns.
class BrowserAudio : public Audio {
public:
  explicit BrowserAudio(emscripten::val mixer) : mixer_(std::move(mixer)) {}

  void load(const std::string& path) override { mixer_.call<void>("load", path); }
  // `playback` crosses as a plain object, which works only because Bindings.cpp registers Playback
  // as a value_object; an unregistered type fails at run time.
  void play(const std::string& path, Playback playback) override {
    mixer_.call<void>("play", path, playback);
  }
  void playEventSound(const std::string& path) override { mixer_.call<void>("playEventSound", path); }
  void pause(int channel) override { numbered(channel).call<void>("pause"); }
  void resume(int channel) override { numbered(channel).call<void>("resume"); }
  void stop(int channel) override { numbered(channel).call<void>("stop"); }
  void stopAll() override { mixer_.call<void>("stopAll"); }
  void setVolume(int channel, double volume) override { numbered(channel).call<void>("setVolume", volume); }

private:
  // Asks the mixer anew on each call, so no channel object is held here.
  emscripten::val numbered(int channel) { return mixer_.call<emscripten::val>("channel", channel); }

  emscripten::val mixer_;
};

}  // namespace corvalis
