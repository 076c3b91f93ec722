// DNA held open for transcription, about the x axis: RNA polymerase at the left, two flat strands with the
// template on top, and the helix closing again at the right. Each part hides the closed helix beneath it.
#pragma once

#include <string>

#include "biology/ModelGene.h"
#include "kit/Svg.h"
#include "motifs/Helix.h"

namespace corvalis::art::bubble {

inline constexpr double radius = 70;  ///< From the axis to either open backbone.
inline constexpr double pitch = modelGene::pitch;
inline constexpr double rnaY = -26;  ///< The backbone of an RNA that is paired with the template.
/// From the polymerase's centre to the base that it is reading: the first that the open strands show.
inline constexpr double exitX = 62.3;

/// The first `count` bases of the RNA, as they lie in the pictures: with the 5' end at the right.
[[nodiscard]] std::string transcriptFromLeft(int count);

struct Opening {
  double from;       ///< The left end of the open strands.
  double firstBase;  ///< The x of the first base to be read.
  double neck;       ///< As in a `Fork`.
  Helix closed = parentHelix();
  double letterSize = 9;
  bool hidesBeneath = true;  ///< Whether it lies on a white ground that hides what is drawn before it.
};

/// The open strands, and the helix that they close into, as far as `opening.closed` goes.
void openStrands(Svg& svg, const Opening& opening);

/// RNA polymerase about the origin, cut open to show the strands parting. A size of 0 leaves all letters out.
void polymerase(Svg& svg, double letterSize = 9);

}  // namespace corvalis::art::bubble
