// A device that only writes down what is asked of it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace corvalis {

// Plays all five platform roles at once and keeps what the app asks for in public fields, which a
// test reads directly. Sound state is held per channel number. The viewport and device info come
// back as the constructor received them, and the wall clock stands still until a test moves
// `wallMilliseconds`. Loading a sound and setting up analytics leave no trace, and saving a
// picture only reports `canWriteDocuments`.
class FakePlatform final : public Canvas, public Audio, public Device, public Mail, public Analytics {
public:
  struct Channel {
    std::string sound;  ///< Empty when it is stopped.
    int repeats = 0;
    bool isPaused = false;
    double volume = 1;
  };

  explicit FakePlatform(Size pixels = {960, 640}, DeviceInfo described = {}, double sideInset = 0)
      : viewport_(pixels, sideInset), info_(std::move(described)) {}

  // The object passes itself for each interface, so it must outlive whoever uses the result.
  [[nodiscard]] Platform parts() { return {*this, *this, *this, *this, *this}; }

  // Looking up an unknown channel creates it, which is why this is not const. Such a channel has
  // no sound and so counts as silent.
  [[nodiscard]] bool isHeard(int channel) {
    return !channels[channel].sound.empty() && !channels[channel].isPaused && channels[channel].volume > 0;
  }

  Frame frame;
  std::vector<std::string> readyPictures;
  /// Hears each list of pictures as it is kept ready.
  std::function<void(const std::vector<std::string>&)> onKeepReady;
  std::map<int, Channel> channels;
  std::vector<std::string> soundsStarted;
  std::int64_t wallMilliseconds = 0;
  std::vector<std::string> console;
  bool canWriteDocuments = true;
  bool wasAskedToExit = false;
  std::vector<Email> emails;
  std::vector<std::string> analytics;  ///< "Replication Learn_Start".

  void keepReady(const std::vector<std::string>& paths) override {
    readyPictures = paths;
    // Called after the field is set, so a listener that looks at `readyPictures` finds the new
    // list.
    if (onKeepReady) onKeepReady(paths);
  }
  void present(const Frame& next) override { frame = next; }

  void load(const std::string& /*path*/) override {}
  void play(const std::string& path, Playback playback) override {
    // The old volume is read before the channel is overwritten, so a volume set earlier carries
    // over to the new sound, while a pause does not. A channel not used before starts at 1.
    channels[playback.channel] = {path, playback.repeats, false, channels[playback.channel].volume};
    soundsStarted.push_back(path);
  }
  // Event sounds have no channel, so `isHeard` and the stop calls do not concern them.
  void playEventSound(const std::string& path) override { soundsStarted.push_back(path); }
  void pause(int channel) override { channels[channel].isPaused = true; }
  void resume(int channel) override { channels[channel].isPaused = false; }
  void stop(int channel) override { channels[channel].sound.clear(); }
  void stopAll() override {
    for (auto& [number, channel] : channels) channel.sound.clear();
  }
  void setVolume(int channel, double volume) override { channels[channel].volume = volume; }

  [[nodiscard]] DeviceInfo info() const override { return info_; }
  [[nodiscard]] Viewport viewport() const override { return viewport_; }
  // Whole seconds, rounded down: 1999 milliseconds read as 1.
  [[nodiscard]] std::int64_t wallClock() const override { return wallMilliseconds / 1000; }
  void log(const std::string& line) override { console.push_back(line); }
  bool saveToDocuments(const std::string& /*picture*/, const std::string& /*fileName*/) override {
    return canWriteDocuments;
  }
  void requestExit() override { wasAskedToExit = true; }

  void compose(const Email& email) override { emails.push_back(email); }

  void init(const AnalyticsSetup& /*setup*/) override {}
  void send(const std::string& category, const std::string& action) override {
    analytics.push_back(category + " " + action);
  }

private:
  Viewport viewport_;
  DeviceInfo info_;
};

}  // namespace corvalis
