// The parent strands as helicase parts them, and the new strands that pair with them. All are laid out about
// the centre of the parent helix, so that they meet when the steps put them on the screen.
#include <string>

#include "biology/CloseUp.h"
#include "motifs/Body.h"
#include "motifs/Enzyme.h"
#include "motifs/Fork.h"
#include "replication/Chapters.h"

namespace corvalis::art {
namespace {

constexpr std::string_view repeat = closeUp::forkRepeat;
constexpr double newBaseLength = 23.75;

const Fork opened{.closed = parentHelix(),
                  .upperY = -78,
                  .lowerY = 57,
                  .shoulder = 150,
                  .neck = 189,
                  .sequence = repeat,
                  .lastBase = closeUp::lastBase,
                  .pitch = closeUp::pitch,
                  .shape = {.width = 10, .length = 27.75}};

/// The same strands once both forks have left the origin: apart to either edge of the picture.
Fork openedThrough() {
  Fork through = opened;
  // A whole turn of the helix beyond the fork's neck, where they lie as flat as there.
  through.shoulder = 402;
  through.neck = 441;
  return through;
}

enum class Template { Upper, Lower };

/// The letters of a new strand opposite the last `count` bases of a template.
std::string copyOf(Template parent, int count, NucleicAcid kind = NucleicAcid::DNA) {
  std::string letters;
  for (int place = 1 - count; place <= 0; ++place) letters += letterOf(opened.upperBase(place));
  return partnersOf(parent == Template::Upper ? letters : partnersOf(letters), kind);
}

/// Those letters, each fitted to its partner.
Strand pairedWith(Template parent, std::string_view letters, Color color = newDna) {
  const double width = opened.shape.length + newBaseLength;
  const bool isUpper = parent == Template::Upper;
  return {.sequence = letters,
          .first = {opened.lastBase - opened.pitch * static_cast<double>(letters.size() - 1),
                    isUpper ? opened.upperY + width : opened.lowerY - width},
          .pointing = isUpper ? pointingUp : pointingDown,
          .color = color,
          .pitch = opened.pitch,
          .shape = {.width = opened.shape.width, .length = newBaseLength},
          .overhang = 2};
}

/// Draws in a picture whose centre lies at `center`.
void seenFrom(Svg& svg, Point center, const Svg::Drawing& drawing) {
  svg.placed(center * -1, 1, drawing);
}

void newStrand(Svg& svg, Template parent, Point center, Color color = newDna) {
  seenFrom(svg, center, [&] { strand(svg, pairedWith(parent, copyOf(parent, 31), color)); });
}

/// The first nucleotides of a new strand: of an Okazaki fragment on the lower template, of the leading
/// strand on the upper. The backbone is cut square, to run on into the rest of the strand.
void strandStart(Svg& svg, Template parent, NucleicAcid kind) {
  const std::string letters = copyOf(parent, static_cast<int>(closeUp::leadingPrimerLength), kind);
  Strand piece = pairedWith(parent, letters, kind == NucleicAcid::RNA ? rna : newDna);
  piece.overhang = opened.pitch;
  piece.shape.width += 1;  // The primers' sites lie half a unit beside the bases that they have to hide.
  svg.clipped(Path::rectangle({-15, -16, 12, 16}), [&] {
    seenFrom(svg, {138.5, parent == Template::Upper ? -38.0 : 18.0}, [&] { strand(svg, piece); });
  });
}

/// Of the other fork, right of the origin: a new DNA strand on the template `parent` from the base `from`
/// places right of the last before the origin, in a picture whose left edge is at `left`, which it runs up
/// to, and which runs on past the right edge of the widest screen.
void beyondTheOrigin(Svg& svg, Template parent, int from, double left) {
  constexpr double right = 303.5;
  constexpr int lastPlace = 11;
  std::string letters;
  for (int place = from; place <= lastPlace; ++place) letters += letterOf(opened.upperBase(place));
  if (parent == Template::Upper) letters = partnersOf(letters);
  Strand piece = pairedWith(parent, letters);
  piece.first.x = opened.lastBase + opened.pitch * from;
  piece.overhang = 30;
  seenFrom(svg, {(left + right) / 2, parent == Template::Upper ? -38.0 : 17.0}, [&] { strand(svg, piece); });
}

/// Which way a fork moves: the one that we follow goes left, the other right.
enum class Heading { Left, Right };

/// Helicase with the two strands that leave it. It slides over the closed helix, which runs into the ring on
/// the side it heads for, and hides the edge of the opened strands behind it. The helicase is lit the same
/// way on either fork.
void travellingFork(Svg& svg, Heading heading) {
  const double side = heading == Heading::Left ? 1 : -1;
  const double ringX = -30 * side;
  svg.placed(Transform::placing({}, 0, side, 1), [&] {
    constexpr double ring = -30;
    const auto openness = [](double x) { return ease(x, ring - 6, 54); };
    svg.fill(Path::rectangle({ring, -89, 53.3, 89}), white);
    for (const double y : {opened.upperY, opened.lowerY}) {
      const auto course = [=](double x) { return Point{x, std::lerp(y / 12, y, openness(x))}; };
      // The bases between the ring and the other fork's are those of the open strands at the place where
      // the fork stands once the first pairs are parted, so that the bubble shows the origin's own bases.
      const double center = closeUp::originX - side * closeUp::forksFromOrigin;
      for (int place = -8; place <= 8; ++place) {
        const double x = side * (opened.lastBase + opened.pitch * place - center);
        if (x < -3 || x > 53) continue;
        const Base upper = opened.upperBase(place);
        BaseShape shape = openingBase(opened, openness(x));
        shape.letterSize = 0;
        base(svg, y < 0 ? upper : partnerOf(upper), course(x), y < 0 ? pointingDown : pointingUp, shape);
      }
      tube(svg, Path::polyline(sample(ring - 6, 64, 60, course)), parentDna, opened.closed.thickness);
    }
  });
  svg.fill(Path::ellipse({ringX, 0}, 15, 22),
           svg.radial({ringX, 0}, 16, {{0, deep}, {1, Color::hex(0x9A6234)}}));
  helicase(svg, Box::around({ringX, 0}, {55, 86}));
}

}  // namespace

void addForkStrands(Album& album) {
  album.add("DNA", {570, 65}, [](Svg& svg) { helix(svg, originHelix()); });
  album.add("untangledDNA", {570, 177}, [](Svg& svg) {
    svg.fill(Path::rectangle(svg.bounds()), white);
    fork(svg, openedThrough());
  });
  album.add("helicaseDNA", {116, 178}, [](Svg& svg) { travellingFork(svg, Heading::Left); });
  album.add("helicaseDNAOther", {116, 178}, [](Svg& svg) { travellingFork(svg, Heading::Right); });
  album.add("smallerChain", {570, 145}, [](Svg& svg) {
    seenFrom(svg, {0, -10}, [&] { fork(svg, openedThrough()); });
  });
  // The leading strand, up to its primer: what takes the primer's place grows from the other fork's side.
  album.add("daughterStrand1", {440, 31}, [](Svg& svg) {
    const auto length = static_cast<int>(closeUp::leadingPrimerLength);
    const std::string letters = copyOf(Template::Upper, 31 + length).substr(0, 31);
    Strand piece = pairedWith(Template::Upper, letters);
    piece.first.x -= opened.pitch * length;
    piece.overhang = opened.pitch;
    svg.clipped(Path::rectangle({-220, -16, 123.5 + 65, 16}), [&] {
      seenFrom(svg, {-65, -38}, [&] { strand(svg, piece); });
    });
  });
  album.add("strandRed", {435, 30}, [](Svg& svg) { newStrand(svg, Template::Lower, {-68, 17}); });
  // An Okazaki fragment, from the middle of the primer that begins it to the far edge of the next primer,
  // under which it is joined to the next fragment. Shown a repeat further left, it is the one begun after it,
  // nearer the fork.
  album.add("okazakiFragment", {280, 30}, [](Svg& svg) { newStrand(svg, Template::Lower, {14, 17}); });
  // The same two, as single parent strands: the first with its bases down, the second with them up.
  album.add("parentStrandDown", {435, 30}, [](Svg& svg) {
    newStrand(svg, Template::Lower, {-68, 17}, parentDna);
  });
  album.add("parentStrandUp", {440, 31}, [](Svg& svg) {
    newStrand(svg, Template::Upper, {-65, -38}, parentDna);
  });
  // The other fork's leading strand, from the end of the primer that begins it at the origin; and its first
  // Okazaki fragment, up to the leading strand's primer, and on over the primer's place once that is DNA.
  album.add("otherForkLeading", {153, 30}, [](Svg& svg) { beyondTheOrigin(svg, Template::Lower, 1, 150.5); });
  album.add("otherForkFragment", {180, 31},
            [](Svg& svg) { beyondTheOrigin(svg, Template::Upper, -1, 123.5); });
  // The backbone of the lower new strand where the fragment before the origin meets the other fork's leading
  // strand: ligase closes it with the bond between them. Cut square at both sides, it runs on into either.
  album.add("originJoint", {24, 30}, [](Svg& svg) {
    const Strand joined = pairedWith(Template::Lower, "A");
    seenFrom(svg, {154, 17}, [&] {
      tube(svg, Path::polyline({{130, joined.first.y}, {180, joined.first.y}}), newDna, joined.thickness);
    });
  });
  album.add("primer", {30, 32}, [](Svg& svg) { strandStart(svg, Template::Lower, NucleicAcid::RNA); });
  album.add("DNAPiece", {30, 32}, [](Svg& svg) { strandStart(svg, Template::Lower, NucleicAcid::DNA); });
  album.add("leadingPrimer", {30, 32}, [](Svg& svg) { strandStart(svg, Template::Upper, NucleicAcid::RNA); });
}

}  // namespace corvalis::art
