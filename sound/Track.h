// A stretch of stereo sound. Times are in seconds, and full scale is 1.
#pragma once

#include <array>
#include <filesystem>
#include <vector>

namespace corvalis::sound {

inline constexpr int sampleRate = 44100;

using Samples = std::vector<double>;

[[nodiscard]] constexpr std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(seconds * sampleRate);
}
[[nodiscard]] constexpr double timeOf(std::size_t sample) {
  return static_cast<double>(sample) / sampleRate;
}

/// Rises smoothly from 0 to 1 as `time` goes from 0 to `duration`.
[[nodiscard]] double swell(double time, double duration);

/// A ring: whatever sounds on past the end is heard at the start, as it is when the track repeats.
class Track {
public:
  explicit Track(double seconds);

  /// `pan` runs from -1 on the left to 1 on the right.
  void add(const Samples& note, double start, double gain, double pan = 0);
  /// Adds a hall whose echoes take `decay` to fall by 60 dB.
  void reverberate(double decay, double gain);
  /// Fades both ends to silence, so that a player that pads an MP3 with a moment of silence makes no click.
  void taper(double fadeIn, double fadeOut);
  void normalize(double peakDecibels);

  /// As a 16-bit WAV file.
  void save(const std::filesystem::path& file) const;

private:
  std::array<Samples, 2> channels_;
};

}  // namespace corvalis::sound
