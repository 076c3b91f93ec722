#include "desktop/SdlAudio.h"

#include "desktop/Console.h"

namespace corvalis {
namespace {

// The app numbers its channels from 1, which leaves channel 0 for event sounds.
constexpr int eventChannel = 0;
constexpr int channelCount = 12;

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assets)
    : assets_(std::move(assets)), isOpen_(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
  if (isOpen_) {
    Mix_AllocateChannels(channelCount);
  } else {
    warn(std::string("no audio device, so there will be no sound (") + Mix_GetError() + ")");
  }
}

SdlAudio::~SdlAudio() {
  chunks_.clear();
  if (isOpen_) Mix_CloseAudio();
}

void SdlAudio::play(const std::string& path, Playback playback) {
  Mix_Chunk* chunk = chunkFor(path);
  if (chunk == nullptr) return;
  stop(playback.channel);
  Mix_VolumeChunk(chunk, volumes_.try_emplace(playback.channel, MIX_MAX_VOLUME).first->second);
  if (playback.fadeIn > 0) {
    Mix_FadeInChannel(playback.channel, chunk, playback.repeats, playback.fadeIn);
  } else {
    Mix_PlayChannel(playback.channel, chunk, playback.repeats);
  }
}

void SdlAudio::playEventSound(const std::string& path) {
  play(path, {.channel = eventChannel});
}

void SdlAudio::pause(int channel) {
  if (isOpen_) Mix_Pause(channel);
}

void SdlAudio::resume(int channel) {
  if (isOpen_) Mix_Resume(channel);
}

void SdlAudio::stop(int channel) {
  if (isOpen_) Mix_HaltChannel(channel);
}

void SdlAudio::stopAll() {
  for (int channel = eventChannel + 1; channel < channelCount; ++channel) stop(channel);
}

void SdlAudio::setVolume(int channel, double volume) {
  if (!isOpen_) return;
  // A fade works through the channel's volume and would undo this, so the sound's own volume is used.
  volumes_[channel] = static_cast<int>(volume * MIX_MAX_VOLUME);
  if (Mix_Playing(channel) != 0) Mix_VolumeChunk(Mix_GetChunk(channel), volumes_[channel]);
}

Mix_Chunk* SdlAudio::chunkFor(const std::string& path) {
  if (!isOpen_) return nullptr;
  const auto [entry, isNew] = chunks_.try_emplace(path);
  if (isNew) {
    entry->second.reset(Mix_LoadWAV((assets_ / path).c_str()));
    if (!entry->second) warn("cannot load the sound " + path + " (" + Mix_GetError() + ")");
  }
  return entry->second.get();
}

}  // namespace corvalis
