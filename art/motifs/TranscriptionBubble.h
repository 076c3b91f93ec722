// DNA held open for transcription, about the x axis: RNA polymerase drawn round a short bubble of two flat
// strands, the template on top, and the RNA that pairs with the template inside it and leaves from its back.
#pragma once

#include <string>
#include <string_view>

#include "biology/ModelGene.h"
#include "kit/Svg.h"
#include "motifs/Helix.h"

namespace corvalis::art::bubble {

inline constexpr double radius = 70;  ///< From the axis to either open backbone.
inline constexpr double pitch = modelGene::pitch;
inline constexpr double rnaY = -26;  ///< The backbone of an RNA that is paired with the template.
/// The polymerase's body and the window in it through which the open DNA is seen, from its place.
inline constexpr Box body{modelGene::openFrom - 26, -90, modelGene::openTo + 26, 90};
inline constexpr Box window{modelGene::openFrom, -77, modelGene::openTo, 77};
/// The same for the lesson's close-up, whose bubble runs on behind where the RNA leaves the template.
inline constexpr Box wideBody{body.left, body.top, modelGene::wideOpenTo + 26, body.bottom};
inline constexpr Box wideWindow{window.left, window.top, modelGene::wideOpenTo, window.bottom};

/// The first `count` bases of the RNA, as they lie in the pictures: with the 5' end at the right.
[[nodiscard]] std::string transcriptFromLeft(int count);

/// The two strands held apart from `from` to `to` on a white ground, with the first base to be read at
/// `firstBase`. Left of `groundChange`, if it lies within, the ground is `otherGround`. Right of the first
/// base the upper strand reads `beyondFirst`, from the left, where it is given; elsewhere the gene's repeat.
void openStrands(Svg& svg, double from, double to, double firstBase, double letterSize = 9,
                 double groundChange = -1e9, Color otherGround = white, std::string_view beyondFirst = {});

/// RNA polymerase about its place: a body with a window over the open DNA, and walls beside the window so
/// thin that they lie between pairs and hide none, so that every pair it stands on shows, in its window or
/// beside it. Its rims above and below the window reach out over the DNA beside it. Its name lies on the
/// upper rim in letters of `nameSize`; 0 leaves it out. Its window is `opening`.
void polymerase(Svg& svg, double nameSize = 10, const Box& opening = window);

/// The RNA from where it leaves the template, at the window's back, out through the enzyme and on above the
/// DNA, just long enough for its `letters`, which run from the window to its 5' end. Returns that end.
Point leavingRna(Svg& svg, Point leaves, std::string_view letters, double letterSize = 9);

}  // namespace corvalis::art::bubble
