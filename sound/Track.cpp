/*
 * Mixes notes into two equally long rings of samples, shapes the result and writes it out as a
 * sound file. Notes go in first, reverberate then adds echoes of whatever the rings hold, and
 * taper fades the ends. normalize measures the peak as it stands, so steps that change the level
 * belong before it. save scales the samples to 16 bits without clipping them, so it needs them
 * within full scale.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

namespace corvalis::sound {
namespace {

/// Echoes `delay` samples apart, each duller than the last. The second lap starts with the tail of the first.
void addEchoes(const Samples& dry, std::size_t delay, double decay, Samples& wet) {
  // A sound goes round the line decay / timeOf(delay) times in decay seconds, and that many
  // factors multiply to 0.001, or -60 dB. A delay of 0.03 s and a decay of 3 s give about 0.933.
  const double feedback = std::pow(0.001, timeOf(delay) / decay);
  Samples line(delay);
  double dulled = 0;
  for (std::size_t i = 0; i < 2 * dry.size(); ++i) {
    double& echo = line[i % delay];
    // Moving only 0.6 of the way to each new value smooths out fast changes, so treble fades
    // sooner than bass.
    dulled += 0.6 * (echo - dulled);
    if (i >= dry.size()) wet[i - dry.size()] += dulled;
    echo = dry[i % dry.size()] + feedback * dulled;
  }
}

/// An all-pass filter, which smears each echo into many. It too runs two laps.
Samples diffused(const Samples& input, std::size_t delay) {
  constexpr double feedback = 0.6;
  Samples output(input.size());
  Samples line(delay);
  for (std::size_t i = 0; i < 2 * input.size(); ++i) {
    double& held = line[i % delay];
    const double fed = input[i % input.size()] + feedback * held;
    // The second lap overwrites what the first wrote here, so only output that includes the tail
    // is returned.
    output[i % input.size()] = held - feedback * fed;
    held = fed;
  }
  return output;
}

// Low byte first, as WAV wants it: 44100 in four bytes is 44 AC 00 00.
std::string littleEndian(std::size_t value, int byteCount) {
  std::string bytes;
  for (int i = 0; i < byteCount; ++i, value >>= 8U) bytes += static_cast<char>(value & 0xFFU);
  return bytes;
}

// The size counts the contents alone, not the name or the size field itself.
std::string chunk(const std::string& name, const std::string& contents) {
  return name + littleEndian(contents.size(), 4) + contents;
}

}  // namespace

double swell(double time, double duration) {
  return (1 - std::cos(std::numbers::pi * std::clamp(time / duration, 0.0, 1.0))) / 2;
}

Track::Track(double seconds) : channels_{Samples(samplesIn(seconds)), Samples(samplesIn(seconds))} {}

void Track::add(const Samples& note, double start, double gain, double pan) {
  auto& [left, right] = channels_;
  // Square roots keep the summed power of both sides at gain squared wherever the note sits; in
  // the middle each side gets 0.707 of the gain.
  const double leftGain = gain * std::sqrt((1 - pan) / 2);
  const double rightGain = gain * std::sqrt((1 + pan) / 2);
  for (std::size_t i = 0; i < note.size(); ++i) {
    const std::size_t at = (samplesIn(start) + i) % left.size();
    left[at] += note[i] * leftGain;
    right[at] += note[i] * rightGain;
  }
}

void Track::reverberate(double decay, double gain) {
  constexpr std::array delays{1427, 1621, 1847, 2063, 2281, 2539, 2791, 3061};  // Primes: no echoes coincide.
  std::size_t spread = 0;  // Each ear hears a slightly different hall.
  for (Samples& channel : channels_) {
    Samples wet(channel.size());
    // The eight echo lines all read the dry channel and sum into wet, so the channel must stay
    // unchanged until the last loop.
    for (const int delay : delays) addEchoes(channel, delay + spread, decay, wet);
    for (const int delay : {557, 347, 223}) wet = diffused(wet, delay + spread);
    for (std::size_t i = 0; i < wet.size(); ++i) channel[i] += wet[i] * gain / delays.size();
    spread += 30;
  }
}

void Track::taper(double fadeIn, double fadeOut) {
  for (Samples& channel : channels_) {
    for (std::size_t i = 0; i < channel.size(); ++i) {
      channel[i] *= swell(timeOf(i), fadeIn) * swell(timeOf(channel.size() - 1 - i), fadeOut);
    }
  }
}

void Track::normalize(double peakDecibels) {
  // One peak for both channels, so that a common gain keeps the balance between left and right.
  double peak = 0;
  for (const Samples& channel : channels_) {
    for (const double sample : channel) peak = std::max(peak, std::abs(sample));
  }
  const double gain = std::pow(10, peakDecibels / 20) / peak;
  for (Samples& channel : channels_) {
    for (double& sample : channel) sample *= gain;
  }
}

void Track::save(const std::filesystem::path& file) const {
  constexpr std::size_t uncompressed = 1;
  constexpr std::size_t bytesPerSample = 2;
  const std::size_t bytesPerFrame = bytesPerSample * channels_.size();
  const std::string format = littleEndian(uncompressed, 2) + littleEndian(channels_.size(), 2) +
                             littleEndian(sampleRate, 4) + littleEndian(sampleRate * bytesPerFrame, 4) +
                             littleEndian(bytesPerFrame, 2) + littleEndian(8 * bytesPerSample, 2);
  std::string data;
  for (std::size_t i = 0; i < channels_[0].size(); ++i) {
    for (const Samples& channel : channels_) {
      // Left and right alternate. The cast keeps the two's complement bits of negative samples: -1
      // becomes -32767, stored as 01 80.
      data += littleEndian(static_cast<std::uint16_t>(std::lround(channel[i] * INT16_MAX)), bytesPerSample);
    }
  }
  std::ofstream out(file, std::ios::binary);
  out << chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data)) << std::flush;
  // A failed open also leaves the stream in error, so this one test after the flush covers opening
  // and writing.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace corvalis::sound
