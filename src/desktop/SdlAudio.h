// Sound through SDL_mixer. Without an audio device it says so once and stays silent.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "desktop/Sdl.h"
#include "platform/Audio.h"

namespace corvalis {

class SdlAudio : public Audio {
public:
  explicit SdlAudio(std::filesystem::path assets);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  void load(const std::string& path) override { chunkFor(path); }
  void play(const std::string& path, Playback playback) override;
  void playEventSound(const std::string& path) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void stop(int channel) override;
  void stopAll() override;
  void setVolume(int channel, double volume) override;

private:
  Mix_Chunk* chunkFor(const std::string& path);

  std::filesystem::path assets_;
  bool isOpen_;
  std::map<int, int> volumes_;  ///< By channel.
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
};

}  // namespace corvalis
