// Sounds on numbered channels. A sound that cannot be played is reported on the console and left out.
#pragma once

#include <string>

namespace corvalis {

struct Playback {
  static constexpr int forever = -1;

  int channel = 0;
  int repeats = 0;  ///< After the first time through.
  int fadeIn = 0;   ///< Milliseconds.
};

class Audio {
public:
  virtual ~Audio() = default;

  /// Gets a sound ready, so that it starts at once when it is played.
  virtual void load(const std::string& path) = 0;

  /// Replaces whatever the channel is playing.
  virtual void play(const std::string& path, Playback playback) = 0;
  /// Plays a short sound outside the channels, where nothing can stop it.
  virtual void playEventSound(const std::string& path) = 0;

  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  virtual void stop(int channel) = 0;
  virtual void stopAll() = 0;

  /// From 0 to 1. It stays with the channel from one sound to the next.
  virtual void setVolume(int channel, double volume) = 0;
};

}  // namespace corvalis
