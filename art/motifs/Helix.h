// The double helix, right-handed: lying on its side, the strand in front runs downhill to the right.
#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "kit/Svg.h"

namespace corvalis::art {

/// A measure that is constant or changes along the axis.
class Profile {
public:
  // NOLINTBEGIN(google-explicit-constructor): a helix is written with plain numbers and functions.
  Profile(double constant) : at_([constant](double) { return constant; }) {}
  template <std::invocable<double> Function>
  Profile(Function function) : at_(std::move(function)) {}
  // NOLINTEND(google-explicit-constructor)

  [[nodiscard]] double operator()(double x) const { return at_(x); }

private:
  std::function<double(double)> at_;
};

/// A steady twist: one full turn over `length`, with the first strand at its top where x is `crest`.
[[nodiscard]] Profile turnEvery(double length, double crest = 0);

/// A helix along the x axis. Where `twist` stays at 0 and `groove` at 180 it is a flat ladder with the first
/// strand on top, which is how it opens into forks and bubbles.
struct Helix {
  double from = 0;
  double to = 0;
  Profile radius = 27;
  Profile twist = turnEvery(126);  ///< Degrees; must not fall as x grows.
  Profile groove = 140;            ///< How many degrees the second strand is behind the first.
  double thickness = 6.5;
  Color first = parentDna;
  Color second = parentDna;
  double rise = 12.6;    ///< Between base pairs; 0 leaves them out.
  double firstPair = 0;  ///< The x of the pair with the sequence's first letter.
  double pairWidth = 5.5;
  std::string_view sequence = "TGTACCAGGATTCGACATGC";  ///< Of the first strand; it repeats.
  /// Carries the finished drawing's points elsewhere, to lay the helix along a curve. It must not mirror.
  std::function<Point(Point)> bend = [](Point point) { return point; };

  /// Where strand 0 (the first) or 1 passes `x`.
  [[nodiscard]] Point strandAt(int strand, double x) const;
};

void helix(Svg& svg, const Helix& helix);

/// One strand of `helix` alone, paling where it turns away as it does in the whole helix.
void singleStrand(Svg& svg, const Helix& helix, int strand);

/// The parent DNA that replication and transcription open, as the picture "DNA" shows it about its centre.
[[nodiscard]] Helix parentHelix();

/// That DNA as replication opens it, wound so that the six pairs of its origin show as its close-up does.
[[nodiscard]] Helix originHelix();

}  // namespace corvalis::art
