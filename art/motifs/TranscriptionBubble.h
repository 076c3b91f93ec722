// DNA held open for transcription, about the x axis: RNA polymerase at the left, two flat strands with the
// template on top, and the helix closing again at the right. Each part hides the closed helix beneath it.
#pragma once

#include <string>
#include <string_view>

#include "kit/Svg.h"
#include "motifs/Helix.h"

namespace corvalis::art::bubble {

inline constexpr double radius = 70;    ///< From the axis to either open backbone.
inline constexpr double pitch = 17.06;  ///< Between open bases.
inline constexpr double rnaY = -26;     ///< The backbone of an RNA that is paired with the template.
/// From the polymerase's centre to the last base that it carries; the open strands go on from there.
inline constexpr double exitX = 62.3;

/// The template, in the order in which it is read: 3' to 5', from right to left. It repeats, so that the
/// bubble can be moved on by seven bases without a letter changing.
inline constexpr std::string_view templateRepeat = "ATGGTCG";

/// The first `count` bases of the RNA that is made on it, from the 5' end.
[[nodiscard]] std::string transcript(int count);

/// The same, as it lies in the pictures: with its 5' end at the right.
[[nodiscard]] std::string transcriptFromLeft(int count);

struct Opening {
  double from;       ///< The left end of the open strands.
  double firstBase;  ///< The x of the first base to be read, the last one before the strands bend inwards.
  double rejoin;     ///< From this x on, the strands run as those of `closed` do.
  Helix closed = parentHelix();
  double letterSize = 9;
};

/// The open strands, and the helix that they close into, as far as `opening.closed` goes.
void openStrands(Svg& svg, const Opening& opening);

/// RNA polymerase about the origin, cut open to show the strands parting. A size of 0 leaves all letters out.
void polymerase(Svg& svg, double letterSize = 9);

}  // namespace corvalis::art::bubble
