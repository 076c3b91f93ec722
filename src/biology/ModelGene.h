// The stretch of gene that the transcription lesson and exercise copy, and how its opened bases are spaced.
#pragma once

#include <array>
#include <string_view>

#include "biology/Base.h"
#include "biology/CloseUp.h"
#include "platform/Geometry.h"

namespace corvalis::modelGene {

/// Seen from afar, the gene and its polymerases are drawn at this share of the close-up's size.
inline constexpr double farScale = 0.6;
/// There the gene's first base lies so far right of the middle of the far view's DNA, in screen units.
inline constexpr double farGeneStartX = 92;

/// The template, in the order in which it is read: 3' to 5', from right to left. It repeats, so that the
/// bubble can be moved on by `repeatLength` without a letter changing.
inline constexpr std::string_view templateRepeat = "ATGGTCG";
inline constexpr double repeatLength = 120;
inline constexpr double pitch = repeatLength / templateRepeat.size();

/// The exercise's gene: the template bases that its polymerase reads, from the first to the last before the
/// terminator, and so the length of the RNA that it makes.
inline constexpr int geneLength = 18;

/// The lesson's gene, which is shorter: its polymerase reads so many template bases before the terminator.
inline constexpr int lessonGeneLength = 13;

/// The exercise pairs its first six nucleotides in a close-up of the bubble that shares the fork's letters:
/// read from right to left, the gene's first six template bases are the close-up's, from the left.
static_assert([] {
  for (std::size_t i = 0; i < closeUp::templateStrand.size(); ++i) {
    if (templateRepeat[i] != closeUp::templateStrand[closeUp::templateStrand.size() - 1 - i]) return false;
  }
  return true;
}());

/// The base that is read `index` places after the first; before the first, at a negative index, the repeat
/// runs on backwards.
[[nodiscard]] inline Base templateAt(int index) {
  const auto size = static_cast<int>(templateRepeat.size());
  return baseOf(templateRepeat[static_cast<std::size_t>((index % size + size) % size)]);
}

/// The exercise's coding strand from the pair after the gene's first, to the right: the promoter, with its
/// TATA box. The open DNA shows it there too, where the polymerase first stands.
inline constexpr std::string_view promoterCoding = "GTATATATGCGCAGCTG";

/// The base of the RNA that lies `index` places from its 5' end.
[[nodiscard]] inline Base transcriptAt(int index) {
  return partnerOf(templateAt(index), NucleicAcid::RNA);
}

/// The lesson's promoter is the parent helix with a TATA box: on the pair `tataFirstPair` of the helix's
/// picture and the pairs after it, to the right, the strand that lies uppermost there reads `tataUpper`, and
/// the other the partners.
inline constexpr std::string_view tataUpper = "TATA";
inline constexpr int tataFirstPair = 13;

// RNA polymerase holds the DNA open inside itself as it reads. Places are in the close-up's units, from the
// polymerase's own place, with y growing downwards.

/// In the picture of the open DNA, from its middle: the template base that is read first.
inline constexpr double firstBaseInPicture = 106;
/// The template base being read, which pairs with the newest nucleotide of the RNA.
inline constexpr double readingX = 62.3;
/// Where the first base read lies once `count` bases have been read: the last of them is at `readingX`,
/// paired with the newest nucleotide of an RNA `count` long, and those read before it lie on to the right.
[[nodiscard]] constexpr double firstBaseAfter(int count) {
  return readingX + (count - 1) * pitch;
}
/// The DNA is open from a base and a half ahead of that to six bases behind it; there the RNA leaves.
inline constexpr double openFrom = readingX - 1.5 * pitch;
inline constexpr double openTo = readingX + 5.5 * pitch;

/// The polymerase has walls this thin beside its window, which runs from `openFrom` to `openTo`:
/// they stand on the boundaries between pairs, so that it hides none of the pairs it stands on, neither the
/// seven in its window nor those of the helix on either side.
inline constexpr double thinWall = 3.5;

/// The window in the polymerase shows seven template bases: the one read next, the one being read, and the
/// five read before it.
inline constexpr int basesInWindow = 7;

/// The RNA stays paired with the template only for its newest `hybridLength` bases, from the one being read
/// back; there it leaves the template.
inline constexpr int hybridLength = 6;
inline constexpr double hybridTo = readingX + (hybridLength - 0.5) * pitch;
static_assert(hybridTo == openTo);

/// The exercise's polymerase, whose window is the narrower, holds the RNA paired with the template only for
/// its newest `shortHybridLength` bases; behind them the RNA draws away from the template inside the window,
/// whose last bases lie bare.
inline constexpr int shortHybridLength = 4;
inline constexpr double shortHybridTo = readingX + (shortHybridLength - 0.5) * pitch;
static_assert(basesInWindow >= shortHybridLength + 3);

/// The lesson's close-up holds the DNA open as a cell's polymerase does, well behind where the RNA has left
/// the template: its window, from `openFrom` to `wideOpenTo`, shows `basesInWideWindow` template bases, the
/// RNA paired with the newest six and the rest bare.
inline constexpr int basesInWideWindow = 10;
inline constexpr double wideOpenTo = openFrom + basesInWideWindow * pitch;

/// The close-up of the three strands enlarges the bubble once the RNA is `closeUpLength` nucleotides long.
inline constexpr int closeUpLength = 3;

/// The index, in the order of reading, of the template base that lies `column` places from the left of the
/// window once `length` bases have been read.
[[nodiscard]] constexpr int indexInWindow(int column, int length) {
  return length - column;
}

/// From the RNA's backbone where it leaves the template, at `openTo`: out through the enzyme's back and on
/// above the DNA that has closed behind it.
/// It bends up gently, so that the bases, which point into the bend, keep apart.
inline constexpr std::array<Point, 9> exitCourse{
    {{0, 0}, {14, -1}, {28, -5}, {41, -12}, {53, -21}, {65, -31}, {79, -39}, {95, -44}, {420, -44}}};

/// The same way out for the lesson's wider bubble, from where the RNA leaves the template: it draws away from
/// the template inside the window, and rises again to the enzyme's back wall, so that out through it the RNA
/// peels up and away, clear above the DNA that has closed behind it. Its bends are gentle, so that the bases,
/// which point up, keep apart.
inline constexpr std::array<Point, 16> wideExitCourse{{{0, 0},
                                                       {12, 2},
                                                       {24, 5},
                                                       {36, 6},
                                                       {47, 4},
                                                       {57, -1},
                                                       {67, -8},
                                                       {77, -15},
                                                       {87, -22},
                                                       {97, -28},
                                                       {108, -33},
                                                       {120, -38},
                                                       {133, -41},
                                                       {147, -43},
                                                       {162, -44},
                                                       {520, -44}}};

}  // namespace corvalis::modelGene
