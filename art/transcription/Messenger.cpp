// The messenger RNA: fresh from the polymerase, finished and free, and stretched out for the ribosome.
#include "transcription/Messenger.h"

#include <cmath>

#include "biology/ModelMrna.h"
#include "biology/ModelPreMrna.h"
#include "motifs/Body.h"
#include "motifs/Cap.h"
#include "motifs/Label.h"
#include "motifs/Ribosome.h"
#include "motifs/TranscriptionBubble.h"
#include "motifs/TransferRna.h"
#include "motifs/WindingStrand.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

/// The transcript of the exercise's whole gene, about the middle, its 5' end at the right. The cap and the
/// tail join the ends of the backbone.
void freshTranscript(Svg& svg) {
  constexpr int length = modelGene::geneLength;
  strand(svg, {bubble::transcriptFromLeft(length),
               {-8.5 * (length - 1), -10},
               pointingDown,
               rna,
               17,
               {12, 24, 10},
               6.5,
               5.5});
}

/// The lesson's RNA as the polymerase let it go: its thirteen nucleotides, bases up, the 5' end at the right.
void releasedTranscript(Svg& svg) {
  strand(svg, {bubble::transcriptFromLeft(13), {-102, 11}, pointingUp, rna, 17, {12, 24, 10}, 6.5, 5.5});
}

constexpr double exportedPitch = 7.6;
constexpr double baseLength = 13;
constexpr double tailBaseLength = 11;

Point along(double y) {
  return {-22 * std::sin(radians((y + 78) * 2.35)), y};
}

Points messengerCourse() {
  return sample(-72, 56, 14, along);
}

Points tailCourse(const Points& course) {
  return {course.back(), {7, 66}, {-6, 76}, {-23, 79}, {-41, 71}};
}

Point capAt(const Points& course) {
  return course.front() + Point{5, -7};
}

/// The cap is on top, so that a quarter turn to the left lays the 5' end where translation has it. The
/// picture that lies turned at the nuclear pore, and upright in the cytoplasm, has its cap unlettered: the
/// word would read sideways at the pore. Like the bases before them, the tail's adenines bear no letters.
/// The strand breaks off in its last two places, where it runs on undrawn to the tail: as the spliced row
/// shows it, not as its introns were cut short.
void finishedMessenger(Svg& svg, bool isLettered, double pitch = 10.4) {
  const Points course = messengerCourse();
  const Points halfSteps = spacedAlong(course, pitch / 2);
  const std::size_t places = (halfSteps.size() - 1) / 2;
  windingStrand(svg, {.course = course,
                      .sequence = modelPreMrna::matureMrna(places - 2) + "  ",
                      .pitch = pitch,
                      .shape = {6.2 * pitch / 10.4, baseLength, 0},
                      .thickness = 5.5});
  const std::size_t gap = 2 * places - 2;
  svg.placed(Transform::placing(halfSteps[gap], bearing(halfSteps[gap - 1], halfSteps[gap + 1])),
             [&] { restLeftOut(svg, {}, rna, 5.5); });
  polyATail(svg, {.course = tailCourse(course),
                  .sequence = insulin::polyATail,
                  .shape = {5.4, tailBaseLength, 0},
                  .thickness = 5.5});
  rnaCap(svg, capAt(course), 12, isLettered);
}

/// The mRNA that leaves the nucleus, as far along as its course holds: its first bases are the spliced exons.
void exportedMessenger(Svg& svg, bool isLettered) {
  finishedMessenger(svg, isLettered, exportedPitch);
}

/// Its name is large enough to be read at half size. Its cap and tail go unnamed: the lesson explains them
/// only once the RNA has been made.
void namedMessenger(Svg& svg) {
  exportedMessenger(svg, false);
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

/// The mRNA that left the nucleus, from the cap at the left, lettered: the spliced exons and the first eight
/// codons after them. Then the strand runs on undrawn through the rest of its codons to the stop codon, and
/// ends in the tail. A codon is as wide as a site of the ribosome that the lesson lays on it at half size.
void wholeMessenger(Svg& svg) {
  constexpr double pitch = modelPreMrna::exportedPitch;
  constexpr double first = modelPreMrna::exportedFirstBase;
  constexpr double backboneY = 5.2;
  constexpr double thickness = 3.4;
  constexpr std::size_t count = insulin::leader.size() + 3 * modelPreMrna::exportedCodons;
  const std::string letters = modelPreMrna::matureMrna(count);
  const BaseShape shape{.width = 11.5 * pitch / stretchedPitch, .length = 10.6, .letterSize = 6.2};
  bases(svg, {letters, {first, backboneY}, pointingUp, rna, pitch, shape});
  constexpr double breakSize = 0.8;
  constexpr double strandEnd = first + pitch * (static_cast<double>(count) - 0.5) + 0.5;
  constexpr double tailStart = strandEnd + 14 * breakSize;
  polyATail(svg, {.course = {{tailStart, backboneY}, {svg.bounds().right - 1, backboneY}},
                  .sequence = insulin::polyATail,
                  .shape = {.width = 5.2, .length = 9, .letterSize = 5},
                  .thickness = thickness});
  // One backbone from the cap to the tail's end, over the tail's own, so that no seam shows at the break.
  tube(svg, Path::polyline({{first - pitch / 2 - 2, backboneY}, {svg.bounds().right - 1, backboneY}}), rna,
       thickness);
  // The codons left out are marked as the rest of a strand is, not by the strokes that cut an intron short.
  restLeftOut(svg, {strandEnd + 7 * breakSize, backboneY}, rna, thickness);
  rnaCap(svg, {-139.5, 0.6}, 9.5);
}

/// Two posts of the small subunit, from behind the strand, that hold the initiator tRNA in the P site by the
/// sides of its anticodon while the subunit carries it along the strand to the start codon.
void transferRnaHold(Svg& svg) {
  const Box room = svg.bounds();
  constexpr double post = 3.4;
  const double apart = 3 * modelPreMrna::exportedPitch / 2 + post / 2 + 0.6;
  for (const double side : {-1.0, 1.0}) {
    const double x = side * apart;
    svg.draw(Path::rectangle({x - post / 2, room.top + 0.8, x + post / 2, room.bottom}, post / 2),
             {.fill = smallSubunitColor, .stroke = outlineOf(smallSubunitColor), .width = 0.8});
  }
}

}  // namespace

Points exportedMessengerOutline() {
  const Points course = messengerCourse();
  Points outline;
  // The bases stand out to the left of the way from the cap to the tail.
  const auto cover = [&outline](const Points& through, std::initializer_list<double> reaches) {
    const Points backbone = spacedAlong(through, 2);
    for (std::size_t i = 0; i + 1 < backbone.size(); ++i) {
      const Point way = backbone[i + 1] - backbone[i];
      const Point out = Point{way.y, -way.x} * (1 / std::hypot(way.x, way.y));
      for (const double reach : reaches) outline.push_back(backbone[i] + out * reach);
    }
  };
  cover(course, {0, baseLength / 2, baseLength});
  cover(tailCourse(course), {0, tailBaseLength / 2, tailBaseLength});
  const Point cap = capAt(course);
  for (const double x : {-12.0, -6.0, 0.0, 6.0, 12.0}) {
    for (const double y : {-9.0, 0.0, 9.0}) outline.push_back(cap + Point{x, y});
  }
  return outline;
}

Point exportedMessengerCap() {
  return capAt(messengerCourse());
}

void addMessenger(Album& album) {
  album.add("mRNATranscriptionLearn", {341, 36}, releasedTranscript);
  album.add("mRNANew", {341, 36}, freshTranscript);
  album.add("mRNAExported", {126, 184}, [](Svg& svg) { exportedMessenger(svg, false); });
  album.add("mRNALast2", {126, 206}, namedMessenger);
  album.add("ribosomeOnMrna", {300, 184}, ribosomeOnMessenger);
  album.add("stripesmall", {300, 25}, wholeMessenger);
  album.add("trnaHold", {30, 30}, transferRnaHold);
  // The initiator tRNA, drawn small on the strand that has left the nucleus: its ends are named beside it, in
  // letters larger than its own would be.
  album.add("initiatorTrna", transferRnaSize,
            [](Svg& svg) { transferRna(svg, insulin::codons.front(), tripletBase, false); });
  album.add("stripe", {579, 17}, [](Svg& svg) { stretchedMessenger(svg, 0, 292, repeatedCodons(42)); });
}

}  // namespace corvalis::art
