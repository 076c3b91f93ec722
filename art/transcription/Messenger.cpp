// The messenger RNA: fresh from the polymerase, finished and free, and stretched out for the ribosome.
#include "biology/ModelMrna.h"
#include "biology/ModelPreMrna.h"
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/Ribosome.h"
#include "motifs/TranscriptionBubble.h"
#include "motifs/WindingStrand.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

/// The 5' end is at the right. The cap and the tail join the ends of the backbone.
void freshTranscript(Svg& svg) {
  strand(svg, {bubble::transcriptFromLeft(20), {-161.5, -10}, pointingDown, rna, 17, {12, 24, 10}, 6.5, 5.5});
}

/// The lesson's RNA as the polymerase let it go: its thirteen nucleotides, bases up, the 5' end at the right.
void releasedTranscript(Svg& svg) {
  strand(svg, {bubble::transcriptFromLeft(13), {-102, 11}, pointingUp, rna, 17, {12, 24, 10}, 6.5, 5.5});
}

void cap(Svg& svg, Point at, double height = 18, bool isNamed = true) {
  body(svg, Path::ellipse(at, 12, height / 2), colorOf(Base::G));
  if (isNamed) svg.text(at - Point{0, 0.8}, "cap", {.size = 9.5});
}

/// The cap is on top, so that a quarter turn to the left lays the 5' end where translation has it. The
/// picture that lies turned at the nuclear pore, and upright in the cytoplasm, has its cap unlettered: the
/// word would read sideways at the pore. Like the bases before them, the tail's adenines bear no letters.
void finishedMessenger(Svg& svg, bool isLettered, const std::string& bases, double pitch = 10.4) {
  const auto wave = [](double y) { return Point{-22 * std::sin(radians((y + 78) * 2.35)), y}; };
  const Points course = sample(-72, 56, 14, wave);
  windingStrand(svg, {.course = course,
                      .sequence = bases,
                      .pitch = pitch,
                      .shape = {6.2 * pitch / 10.4, 13, 0},
                      .thickness = 5.5});
  polyATail(svg, {.course = {course.back(), {8, 68}, {-5, 79}, {-23, 82}, {-42, 73}},
                  .sequence = insulin::polyATail,
                  .shape = {5.4, 12, 0},
                  .thickness = 5.5});
  cap(svg, course.front() + Point{5, -7}, 18, isLettered);
}

/// The mRNA that leaves the nucleus, as far along as its course holds: its first bases are the spliced exons.
void exportedMessenger(Svg& svg, bool isLettered) {
  finishedMessenger(svg, isLettered, modelPreMrna::matureMrna(20), 7.6);
}

/// Its name is large enough to be read at half size.
void namedMessenger(Svg& svg) {
  exportedMessenger(svg, true);
  label(svg, Box::around({-28, 36}, {63, 28}), "mRNA", 18);
}

/// A ribosome that reads the named messenger, laid over it at the same place and scale: the strand runs
/// through the cleft between its subunits. Its name is as large as the messenger's.
void ribosomeOnMessenger(Svg& svg) {
  const auto wave = [](double y) { return Point{-22 * std::sin(radians((y + 78) * 2.35)), y}; };
  constexpr double y = -8;
  const double along = bearing(wave(y - 1), wave(y + 1));
  // The bases stand out to the strand's right, so the cleft runs a little that way of the backbone.
  const Point middle = wave(y) + polar(6, along - 90);
  svg.placed(Transform::placing(middle, along), [&] { distantRibosome(svg, Box::around({}, {54, 50})); });
  // A leader as the others' would be at full size, since the picture is shown at half.
  const Point named = middle + Point{10, -12};
  svg.line({72, -62}, named, navy, 1.8);
  svg.draw(Path::circle(named, 3.6), {.fill = navy, .stroke = white, .width = 1.2});
  label(svg, Point{92, -72}, "ribosome", 18);
}

constexpr double stretchedPitch = 578.0 / 42;  // Translation lays copies end to end, 578 apart.

/// Without letters, bases up, as far as `reach` to either side of `middle`: `letters` from the left, or as
/// many of them as fit.
void stretchedMessenger(Svg& svg, double middle, double reach, const std::string& letters,
                        double pitch = stretchedPitch) {
  constexpr double backboneY = 5.2;
  const int count = std::min(static_cast<int>(2 * reach / pitch), static_cast<int>(letters.size()));
  const double span = pitch * (count - 1) / 2;
  const BaseShape shape{.width = 11.5 * pitch / stretchedPitch, .length = 10.6, .letterSize = 0};
  strand(svg, {std::string_view(letters).substr(0, static_cast<std::size_t>(count)),
               {middle - span, backboneY},
               pointingUp,
               rna,
               pitch,
               shape,
               3.4,
               reach - span});
}

/// Copies of the first seven codons, end to end.
std::string repeatedCodons(std::size_t count) {
  const std::string repeat = insulin::firstCodons(7);
  std::string letters;
  for (std::size_t i = 0; i < count; ++i) letters += repeat[i % repeat.size()];
  return letters;
}

/// The mRNA that left the nucleus, from the cap at the left to the tail at the right: the spliced exons and
/// the codons after them. A codon is as wide as a site of the ribosome that the lesson lays on it at half
/// size.
void wholeMessenger(Svg& svg) {
  constexpr double pitch = modelPreMrna::exportedPitch;
  constexpr double first = modelPreMrna::exportedFirstBase;
  const std::string bases = modelPreMrna::matureMrna(35);
  stretchedMessenger(svg, first + pitch * 17, pitch * 17.5 + 2, bases, pitch);
  cap(svg, {-137, 0.6}, 14.6);
  const double strandEnd = first + pitch * 34.5 + 2;
  polyATail(svg, {.course = {{strandEnd - 1, 5.2}, {svg.bounds().right - 1, 5.2}},
                  .sequence = insulin::polyATail,
                  .shape = {.width = 3.8, .length = 8.5, .letterSize = 0},
                  .thickness = 3.4});
}

}  // namespace

void addMessenger(Album& album) {
  album.add("mRNATranscriptionLearn", {341, 36}, releasedTranscript);
  album.add("mRNANew", {341, 36}, freshTranscript);
  album.add("mRNAExported", {126, 184}, [](Svg& svg) { exportedMessenger(svg, false); });
  album.add("mRNALast2", {126, 184}, namedMessenger);
  album.add("ribosomeOnMrna", {300, 184}, ribosomeOnMessenger);
  album.add("stripesmall", {300, 17}, wholeMessenger);
  album.add("stripe", {579, 17}, [](Svg& svg) { stretchedMessenger(svg, 0, 292, repeatedCodons(42)); });
}

}  // namespace corvalis::art
