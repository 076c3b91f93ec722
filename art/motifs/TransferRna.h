// A tRNA, and the triplets by which it meets the mRNA.
#pragma once

#include <string_view>

#include "kit/Svg.h"
#include "motifs/Strand.h"

namespace corvalis::art {

inline constexpr Size transferRnaSize{41, 82};

/// From one base of a triplet to the next.
inline constexpr double tripletPitch = 12;

/// Just so long that codon and anticodon fit together when the tRNA is in its site.
inline constexpr BaseShape tripletBase{.width = 11.5, .length = 13.5, .letterSize = 10, .deepestJoint = 2.4};

/// The same, for a picture that is shown too small for its letters to be read.
inline constexpr BaseShape unletteredTripletBase{.width = tripletBase.width,
                                                 .length = tripletBase.length,
                                                 .letterSize = 0,
                                                 .deepestJoint = tripletBase.deepestJoint};

/// Three short bases side by side, the middle one growing from `root`.
void triplet(Svg& svg, std::string_view letters, Point root, double pointing,
             const BaseShape& shape = tripletBase);

/// The cloverleaf that reads `codon`, upright about the origin. Its 3' end is on top, where the amino acid
/// rides, and its anticodon runs 3' to 5' from the left, so that each letter stands over its partner. With
/// `marksEnds`, its ends are named beside the top of its acceptor stem.
void transferRna(Svg& svg, std::string_view codon, const BaseShape& anticodon = tripletBase,
                 bool marksEnds = true);

}  // namespace corvalis::art
