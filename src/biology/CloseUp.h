// The six base pairs that the close-up panels show, and where they lie.
#pragma once

#include <array>
#include <string_view>

#include "biology/Base.h"
#include "platform/Geometry.h"

namespace corvalis::closeUp {

/// The upper parent strand of the replication fork, from the left, which is 5' to 3'. It repeats along the
/// fork; its last letter is the last base before the fork closes, and the last before the origin.
inline constexpr std::string_view forkRepeat = "GGTACAGTCACTGGTACT";

/// The leading strand begins with an RNA primer on the last letters of `forkRepeat`.
inline constexpr std::size_t leadingPrimerLength = 2;

inline constexpr int pairCount = 6;

/// The close-ups enlarge the six pairs that the leading strand's polymerase makes first: those just before
/// its primer, on the same upper strand.
inline constexpr std::string_view templateStrand =
    forkRepeat.substr(forkRepeat.size() - leadingPrimerLength - pairCount, pairCount);

/// The open strands' bases lie this far apart, so that the two Okazaki fragments, one picture shown twice,
/// lie a repeat apart; the upper one with the last letter of `forkRepeat` lies `lastBase` right of the centre
/// of the helix's picture.
inline constexpr double pitch = 264.0 / static_cast<double>(forkRepeat.size());
inline constexpr double lastBase = 144.15;

/// The letter of the upper strand that lies `places` bases right of `lastBase`.
[[nodiscard]] constexpr char upperAt(int places) {
  const auto size = static_cast<int>(forkRepeat.size());
  return forkRepeat.at(static_cast<std::size_t>(((places - 1) % size + size) % size));
}

/// The origin of replication lies this far right of the centre of the helix's picture, and the close-up of
/// it enlarges the six pairs that helicase parts there first: from `originFirst` places right of `lastBase`,
/// the primer's template and the four beyond the origin. The same letters come again just before the primer.
inline constexpr double originX = 155;
inline constexpr int originFirst = 1 - static_cast<int>(leadingPrimerLength);
[[nodiscard]] constexpr bool originSpellsTheTemplate() {
  for (int pair = 0; pair < pairCount; ++pair) {
    if (upperAt(originFirst + pair) != templateStrand.at(static_cast<std::size_t>(pair))) return false;
  }
  return true;
}
static_assert(originSpellsTheTemplate());
/// Once helicase has parted them, the pictures of the two forks stand this far either side of the origin.
inline constexpr double forksFromOrigin = 53;
/// The centre of those six pairs, from the centre of the helix's picture.
inline constexpr double originPairsX = lastBase + pitch * (originFirst + (pairCount - 1) / 2.0);

/// The first strand of the parent helix, which is the fork's upper strand, from its pair at the middle of the
/// picture; it repeats. The zoomed close-up enlarges the origin of replication, where the pair `originPair`
/// and the five after it spell the close-up's template.
inline constexpr std::string_view helixSequence = "TGTACCAGGACTGGTAATGC";
inline constexpr int originPair = 10;
static_assert(helixSequence.substr(originPair, pairCount) == templateStrand);
/// The helix's pairs lie this far apart, and the middle of the origin's six this far right of its centre.
inline constexpr double helixRise = 12.6;
inline constexpr double originHelixX = helixRise * (originPair + (pairCount - 1) / 2.0);

/// The template under the primer, from the left.
inline constexpr std::string_view primerTemplate = forkRepeat.substr(forkRepeat.size() - leadingPrimerLength);

/// The base that faces the template in the pair of this index, counted from the left.
[[nodiscard]] constexpr Base partnerAt(int pair, NucleicAcid strand = NucleicAcid::DNA) {
  return partnerOf(baseOf(templateStrand.at(static_cast<std::size_t>(pair))), strand);
}

/// The x of each pair in the zoomed-DNA panel's coordinates, and the centre of the card that they lie on.
inline constexpr std::array<double, pairCount> zoomedPairs{-116, -62.5, -8, 45, 98.5, 152.5};
inline constexpr Point zoomedCard{18, 0};

/// The centres of the lower strand's nucleotides, in the base-pairing panel's coordinates.
inline constexpr std::array<Point, pairCount> slots{
    {{-159, 28}, {-114, 28}, {-68, 28}, {-23, 28}, {22, 28}, {67, 28}}};

/// The picture of the primer and the template over it, in the base-pairing panel's coordinates.
inline constexpr Box panelPrimer{40, -106, 205, 96};

/// Where the free nucleotides of a primed close-up wait when the primer and its template must show whole:
/// in a row above the frame, lying on their sides, in the base-pairing panel's coordinates. The tray's name
/// takes `trayName` at its left.
inline constexpr Box trayAbove{-175, -142, 225, -111};
inline constexpr double trayName = 62;

/// The picture of the 3' and 5' marks at the ends of the row under an unprimed template, in the base-pairing
/// panel's coordinates.
inline constexpr Point lowerEndsCenter{-44.5, 47};
inline constexpr Size lowerEndsSize{300, 36};
/// The OH of an RNA's free 3' end in that row, where the next nucleotide would join: on the 3' oxygen of the
/// nucleotide in the leftmost slot, in the base-pairing panel's coordinates, and the picture that names it.
inline constexpr Point rnaThreePrimeOxygen{-177, 46.3};
inline constexpr Size rnaThreePrimeOhSize{17, 12};
inline constexpr Point rnaThreePrimeOhCenter{rnaThreePrimeOxygen.x - 4.5, rnaThreePrimeOxygen.y + 2};

/// On the lagging strand two Okazaki fragments meet where the repeat begins again, so the nick lies between
/// the last letter of `forkRepeat` and its first. The ligase close-up shows `beforeNick` letters before it
/// and `afterNick` after it.
inline constexpr int beforeNick = 2;
inline constexpr int afterNick = 3;

/// The letter of the lagging strand at this place from the nick: 0 is the first after it, -1 the last before.
[[nodiscard]] constexpr char laggingAtNick(int place) {
  const auto size = static_cast<int>(forkRepeat.size());
  return forkRepeat.at(static_cast<std::size_t>((place % size + size) % size));
}

}  // namespace corvalis::closeUp
