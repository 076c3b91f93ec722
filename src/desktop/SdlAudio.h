// Sound through SDL_mixer. Without an audio device it says so once and stays silent.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <optional>

#include "desktop/Sdl.h"
#include "platform/Audio.h"

namespace corvalis {

class SdlAudio : public Audio {
public:
  explicit SdlAudio(std::filesystem::path assets);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  void load(const std::string& path) override { soundAt(path); }
  void play(const std::string& path, Playback playback) override;
  void playEventSound(const std::string& path) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;
  void stopAll() override;
  void setVolume(int channel, double volume) override;

private:
  /// A short sound is decoded whole. A long one is decoded as it plays, and only one such plays at a time.
  struct Sound {
    Owned<Mix_Chunk, Mix_FreeChunk> whole;
    Owned<Mix_Music, Mix_FreeMusic> stream;
  };

  /// Empty if it cannot be played.
  const Sound& soundAt(const std::string& path);
  [[nodiscard]] int volumeOf(int channel) const;

  std::filesystem::path assets_;
  bool isOpen_;
  std::map<int, int> volumes_;  ///< By channel.
  std::map<std::string, Sound> sounds_;
  std::optional<int> streamChannel_;
};

}  // namespace corvalis
