// The messenger RNA: fresh from the polymerase, finished and free, and stretched out for the ribosome.
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/TranscriptionBubble.h"
#include "motifs/WindingStrand.h"
#include "transcription/RnaSynthesis.h"

namespace corvalis::art {
namespace {

/// The 5' end is at the right. The cap and the tail join the ends of the backbone.
void freshTranscript(Svg& svg) {
  strand(svg, {bubble::transcriptFromLeft(20), {-161.5, -10}, pointingDown, rna, 17, {12, 24, 10}, 6.5, 5.5});
}

/// The cap is on top, so that a quarter turn to the left lays the 5' end where translation has it.
void finishedMessenger(Svg& svg) {
  const auto wave = [](double y) { return Point{-22 * std::sin(radians((y + 78) * 2.35)), y}; };
  const Points course = sample(-72, 56, 14, wave);
  windingStrand(svg, {.course = course,
                      .sequence = "AUGAACUGCUACAAUGAGCUGCAG",
                      .pitch = 10.4,
                      .shape = {6.2, 13, 0},
                      .thickness = 5.5});
  const Points tail{course.back(), {8, 68}, {-5, 79}, {-23, 82}, {-42, 73}};
  for (const Point& at : spacedAlong(tail, 11)) {
    bead(svg, at, 5.8, amber);
    svg.text(at, "A", {.size = 9});
  }
  const Point cap = course.front() + Point{5, -7};
  body(svg, Path::ellipse(cap, 12, 9), colorOf(Base::G));
  svg.text(cap - Point{0, 0.8}, "cap", {.size = 9.5});
}

void namedMessenger(Svg& svg) {
  finishedMessenger(svg);
  label(svg, Point{-24, 28}, "mRNA", 12);
}

/// Without letters, bases up, as far as `reach` to either side.
void stretchedMessenger(Svg& svg, double reach) {
  constexpr std::string_view repeat = "AUGAACUGCUACAAUGAGCUG";
  constexpr double pitch = 578.0 / 42;  // Translation lays copies end to end, 578 apart.
  constexpr double backboneY = 5.2;
  const int count = static_cast<int>(2 * reach / pitch);
  std::string letters;
  for (int i = 0; i < count; ++i) letters += repeat[i % repeat.size()];
  const double span = pitch * (count - 1) / 2;
  strand(svg, {letters, {-span, backboneY}, pointingUp, rna, pitch, {11.5, 10.6, 0}, 3.4, reach - span});
}

}  // namespace

void addMessenger(Album& album) {
  for (const char* name : {"mRNATranscriptionLearn", "mRNANew"}) album.add(name, {341, 36}, freshTranscript);
  album.add("mRNALast", {126, 184}, finishedMessenger);
  album.add("mRNALast2", {126, 184}, namedMessenger);
  album.add("stripesmall", {300, 17}, [](Svg& svg) { stretchedMessenger(svg, 147); });
  album.add("stripe", {579, 17}, [](Svg& svg) { stretchedMessenger(svg, 292); });
}

}  // namespace corvalis::art
