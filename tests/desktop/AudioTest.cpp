// What reaches the loudspeaker, on an audio device that has none.
#include <gmock/gmock.h>

#include <atomic>

#include "desktop/Sandbox.h"
#include "desktop/SdlAudio.h"

namespace corvalis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both bytes are 0x10, the byte that fills the sound's data, so a sample reads the same in either
// byte order.
constexpr Sint16 full = 0x1010;
// It repeats without end because the sounds last well under a second, while the tests listen for
// longer.
constexpr Playback looping{.channel = 1, .repeats = Playback::forever};

/// A WAV file in the mixer's own format, all of whose samples are `full`.
std::string steadySound(int bytes) {
  // The lowest byte comes first, as WAV demands: 44100 is 0xAC44 and becomes 44 AC 00 00. Zero
  // bytes stay in the string.
  const auto word = [](int value) {
    return std::string{static_cast<char>(value), static_cast<char>(value >> 8),
                       static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
  };
  // Two 16-bit fields share a word where the header has them side by side: `1 | 2 << 16` is PCM
  // with two channels, and `4 | 16 << 16` is 4 bytes a frame at 16 bits a sample. The first
  // length, 36 + bytes, leaves out the 8 bytes up to its own end.
  return "RIFF" + word(36 + bytes) + "WAVEfmt " + word(16) + word(1 | 2 << 16) + word(44100) +
         word(4 * 44100) + word(4 | 16 << 16) + "data" + word(bytes) + std::string(bytes, 0x10);
}

void chooseDriver(const char* name) {
  // Override priority makes this choice win over the environment variable.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
}

/// Each test runs with a sound that is decoded whole, and with one that is streamed.
class AudioTest : public testing::TestWithParam<int> {
protected:
  AudioTest() {
    sandbox.write("tone.wav", steadySound(GetParam()));
    chooseDriver("dummy");
    // The device is opened only now, after the driver is chosen and the sound exists, which is why
    // `audio` is optional.
    audio.emplace(sandbox.folder);
    Mix_SetPostMix(
        // NOLINTNEXTLINE(readability-non-const-parameter): SDL dictates the signature.
        [](void* self, Uint8* stream, int /*length*/) {
          // This runs on the audio thread, hence the atomics. The level is stored before the count
          // goes up, so whoever sees the new count sees a level at least as recent.
          static_cast<AudioTest*>(self)->level_ = *reinterpret_cast<Sint16*>(stream);
          ++static_cast<AudioTest*>(self)->buffers_;
        },
        this);
  }
  ~AudioTest() override {
    // The callback holds a pointer to this object, so it is taken away before anything is torn
    // down.
    Mix_SetPostMix(nullptr, nullptr);
    audio.reset();
  }

  /// Of a buffer that is mixed after this call.
  int level() {
    // One buffer may be half mixed already. If 5 are done, the sixth may have begun before the
    // call, but the seventh begins after it.
    EXPECT_TRUE(soon([this, fresh = buffers_ + 2] { return buffers_ >= fresh; }));
    return level_;
  }

  Sandbox sandbox;
  std::optional<SdlAudio> audio;

private:
  std::atomic<int> level_ = 0;
  std::atomic<int> buffers_ = 0;
};

INSTANTIATE_TEST_SUITE_P(ShortAndLong, AudioTest, testing::Values(8'000, 120'000));

TEST_P(AudioTest, AChannelPausesResumesAndStops) {
  audio->play("tone.wav", looping);
  // Pausing and stopping channel 2 must leave channel 1 sounding.
  audio->pause(2);
  audio->stop(2);
  EXPECT_EQ(level(), full);
  audio->pause(1);
  EXPECT_EQ(level(), 0);
  audio->resume(1);
  EXPECT_EQ(level(), full);
  audio->stopAll();
  // Resuming must not bring back a channel that was stopped.
  audio->resume(1);
  EXPECT_EQ(level(), 0);
}

TEST_P(AudioTest, MusicThatIsSwitchedOffDuringItsFadeStaysOffUntilItIsSwitchedOn) {
  audio->play("tone.wav", {.channel = 1, .repeats = Playback::forever, .fadeIn = 500});
  audio->setVolume(1, 0);
  // The watch of 900 ms outlasts the fade of 500, so a fade that overrode the volume would be
  // heard.
  for (const Uint64 end = SDL_GetTicks64() + 900; SDL_GetTicks64() < end;) ASSERT_EQ(level(), 0);
  audio->setVolume(1, 1);
  EXPECT_TRUE(soon([&] { return level() == full; }));

  // The volume belongs to the channel, not to the sound: it outlives `stopAll` and holds for the
  // next `play`.
  audio->setVolume(1, 0);
  audio->stopAll();
  audio->play("tone.wav", looping);
  EXPECT_EQ(level(), 0);
}

TEST_P(AudioTest, AMissingOrBrokenSoundCostsOneLineAndNothingElse) {
  sandbox.write("broken.wav", std::string(GetParam(), '?'));
  audio->play("tone.wav", looping);
  // Each path is played twice but may be reported only once.
  const auto lines = warningsOf([&] {
    for (const char* path : {"missing.wav", "broken.wav", "missing.wav", "broken.wav"})
      audio->play(path, {.channel = 2});
  });
  EXPECT_THAT(lines, ElementsAre(HasSubstr("missing.wav"), HasSubstr("broken.wav")));
  EXPECT_EQ(level(), full);
}

TEST(Audio, WithoutADeviceItSaysSoOnceAndStaysSilent) {
  chooseDriver("none such");
  const auto lines = warningsOf([] {
    // The object is made inside the lambda so that a warning from its constructor is caught too.
    SdlAudio audio("nowhere");
    audio.play("tone.wav", looping);
    audio.setVolume(1, 0);
    audio.pause(1);
    audio.resume(1);
    audio.stopAll();
  });
  EXPECT_THAT(lines, ElementsAre(HasSubstr("no audio device")));
}

}  // namespace
}  // namespace corvalis
