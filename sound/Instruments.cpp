#include "Instruments.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace corvalis::sound {
namespace {

struct Partial {
  double ratio;  ///< To the note's frequency.
  double level;
  double life;  ///< The time in which it falls to 1/e.
};

struct Envelope {
  double attack;
  double held;  ///< From the start of the note to the start of its release.
  double release;
};

double frequencyOf(std::string_view note) {
  constexpr std::string_view octave = "C D EF G A B";
  const double semitonesAboveC4 = static_cast<double>(octave.find(note[0])) + 12 * (note[1] - '4');
  return 440 * std::exp2((semitonesAboveC4 - 9) / 12);
}

Samples tone(std::string_view note, const Envelope& envelope, const std::vector<Partial>& partials) {
  Samples samples(samplesIn(envelope.held + envelope.release));
  for (const auto& [ratio, level, life] : partials) {
    // A fading sine is the shadow of a point that spirals inwards.
    const std::complex<double> rate{-1 / life, 2 * std::numbers::pi * frequencyOf(note) * ratio};
    const std::complex<double> step = std::exp(rate * timeOf(1));
    std::complex<double> point = level;
    for (double& sample : samples) {
      sample += point.imag();
      point *= step;
    }
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] *=
        swell(timeOf(i), envelope.attack) * (1 - swell(timeOf(i) - envelope.held, envelope.release));
  }
  return samples;
}

}  // namespace

Samples feltPiano(std::string_view note, double seconds) {
  // Stiff strings have slightly sharp overtones, and two strings to a key beat slowly against each other.
  return tone(note, {.attack = 0.009, .held = seconds, .release = 0.7},
              {{1, 0.7, 0.9},
               {1.0008, 0.3, 2.2},
               {2.001, 0.3, 0.7},
               {3.004, 0.11, 0.4},
               {4.009, 0.05, 0.25},
               {5.017, 0.02, 0.15},
               {6.03, 0.008, 0.1}});
}

Samples pad(std::string_view note, double seconds) {
  return tone(note, {.attack = 1.1, .held = seconds, .release = 1.2},
              {{1, 0.7, 8}, {1.003, 0.2, 8}, {1.998, 0.2, 6}, {2.004, 0.1, 6}, {3.002, 0.06, 4}});
}

Samples chime(std::string_view note) {
  return tone(note, {.attack = 0.003, .held = 0.6, .release = 0.5},
              {{1, 1, 0.4}, {2, 0.15, 0.25}, {4, 0.2, 0.09}, {9.9, 0.02, 0.02}});
}

Samples woodBlock(std::string_view note) {
  return tone(note, {.attack = 0.001, .held = 0.05, .release = 0.02},
              {{0.5, 0.4, 0.014}, {1, 1, 0.01}, {2.3, 0.35, 0.005}, {4.1, 0.1, 0.002}});
}

}  // namespace corvalis::sound
