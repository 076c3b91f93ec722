#include "desktop/SdlAudio.h"

#include "desktop/Console.h"

namespace corvalis {
namespace {

// The app numbers its channels from 1, which leaves channel 0 for event sounds.
constexpr int eventChannel = 0;
constexpr int channelCount = 12;

/// A file of more bytes would take more than a frame to decode.
constexpr std::uintmax_t longestWhole = 100'000;

bool openDevice() {
  // Where there is no sound card, ALSA has many lines of its own to say about it.
  const MutedConsole muted;
  return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assets) : assets_(std::move(assets)), isOpen_(openDevice()) {
  if (isOpen_) {
    Mix_AllocateChannels(channelCount);
  } else {
    warn(std::string("no audio device, so there will be no sound (") + Mix_GetError() + ")");
  }
}

SdlAudio::~SdlAudio() {
  sounds_.clear();
  if (isOpen_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(const std::string& path, Playback playback) {
  const Sound& sound = soundAt(path);
  stop(playback.channel);
  if (sound.stream) {
    streamChannel_ = playback.channel;
    Mix_VolumeMusic(volumeOf(playback.channel));
    const int times = playback.repeats == Playback::forever ? -1 : playback.repeats + 1;
    Mix_FadeInMusic(sound.stream.get(), times, playback.fadeIn);
  } else if (sound.whole) {
    Mix_VolumeChunk(sound.whole.get(), volumeOf(playback.channel));
    if (playback.fadeIn > 0) {
      Mix_FadeInChannel(playback.channel, sound.whole.get(), playback.repeats, playback.fadeIn);
    } else {
      Mix_PlayChannel(playback.channel, sound.whole.get(), playback.repeats);
    }
  }
}

void SdlAudio::playEventSound(const std::string& path) {
  play(path, {.channel = eventChannel});
}

void SdlAudio::pause(int channel) {
  if (isOpen_) channel == streamChannel_ ? Mix_PauseMusic() : Mix_Pause(channel);
}

void SdlAudio::resume(int channel) {
  if (isOpen_) channel == streamChannel_ ? Mix_ResumeMusic() : Mix_Resume(channel);
}

void SdlAudio::stop(int channel) {
  if (isOpen_) Mix_HaltChannel(channel);
  if (channel != streamChannel_) return;
  Mix_HaltMusic();
  streamChannel_.reset();
}

void SdlAudio::stopAll() {
  for (int channel = eventChannel + 1; channel < channelCount; ++channel) stop(channel);
}

void SdlAudio::setVolume(int channel, double volume) {
  volumes_[channel] = static_cast<int>(volume * MIX_MAX_VOLUME);
  if (channel == streamChannel_) {
    Mix_VolumeMusic(volumeOf(channel));
  } else if (isOpen_ && Mix_Playing(channel) != 0) {
    // A fade works through the channel's volume and would undo this, so the sound's own volume is used.
    Mix_VolumeChunk(Mix_GetChunk(channel), volumeOf(channel));
  }
}

const SdlAudio::Sound& SdlAudio::soundAt(const std::string& path) {
  const auto [entry, isNew] = sounds_.try_emplace(path);
  Sound& sound = entry->second;
  if (!isNew || !isOpen_) return sound;
  const std::filesystem::path file = assets_ / path;
  if (std::error_code missing; file_size(file, missing) > longestWhole && !missing) {
    sound.stream.reset(Mix_LoadMUS(file.c_str()));
  } else {
    sound.whole.reset(Mix_LoadWAV(file.c_str()));
  }
  if (!sound.stream && !sound.whole) warn("cannot load the sound " + path + " (" + Mix_GetError() + ")");
  return sound;
}

int SdlAudio::volumeOf(int channel) const {
  const auto found = volumes_.find(channel);
  return found != volumes_.end() ? found->second : MIX_MAX_VOLUME;
}

}  // namespace corvalis
