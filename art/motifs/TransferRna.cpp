#include "motifs/TransferRna.h"

#include "motifs/Body.h"

namespace corvalis::art {
namespace {

constexpr double stemHalfWidth = 4;
constexpr double armY = -9;
constexpr double footY = 24.4;

/// One half of the strand, from `top` on the acceptor stem round a side loop to the middle of the anticodon
/// loop. `side` is -1 for the left half and 1 for the right.
Points half(double side, double top) {
  constexpr double x = stemHalfWidth;
  // clang-format off
  const Points course{
      {x, top}, {x, -24}, {x, -17}, {5.4, -13.2}, {9, -12.6}, {11.4, -14.8}, {14.6, -16.4}, {17.7, -14},
      {18.7, armY}, {17.7, -4}, {14.6, -1.6}, {11.4, -3.2}, {9, -5.4}, {5.4, -4.8}, {x, -1}, {x, 4}, {x, 8.6},
      {6.2, 12.2}, {12.5, 14.4}, {17.2, 18.4}, {17.4, 22.6}, {13.5, footY}, {6, footY}};
  // clang-format on
  return transformed(course, Transform::placing({}, 0, side, 1));
}

/// A base pair across a stem.
void rung(Svg& svg, Point from, Point to, Base first) {
  const auto paint = [&](Point end, Base base) {
    svg.draw(Path::polyline({end, between(from, to)}),
             {.stroke = darker(colorOf(base), 0.12), .width = 2.1, .roundEnds = false});
  };
  paint(from, first);
  paint(to, partnerOf(first, NucleicAcid::RNA));
}

void stems(Svg& svg) {
  int index = 0;
  for (const double y : {-30.0, -26.4, -22.8, -19.2, -15.6, -1.6, 1.8, 5.2, 8.6}) {
    rung(svg, {-stemHalfWidth, y}, {stemHalfWidth, y}, baseOf("GACUGCAGU"[index++]));
  }
  for (const double x : {-9.6, -6.2, 6.2, 9.6}) {
    rung(svg, {x, armY - 3.6}, {x, armY + 3.6}, std::abs(x) > 8 ? Base::G : Base::A);
  }
}

}  // namespace

void triplet(Svg& svg, std::string_view letters, Point root, double pointing, const BaseShape& shape) {
  bases(svg, {.sequence = letters,
              .first = root - Point{tripletPitch, 0},
              .pointing = pointing,
              .pitch = tripletPitch,
              .shape = shape});
}

void transferRna(Svg& svg, std::string_view codon, const BaseShape& anticodon, bool marksEnds) {
  const auto wholeStrand = [](double threePrimeTop) {
    Points course = half(-1, threePrimeTop);
    const Points right = half(1, -31);
    course.insert(course.end(), right.rbegin(), right.rend());
    return course;
  };
  Points course = wholeStrand(-33);
  svg.fill(Path::curve(wholeStrand(-31)), lighter(rna, 0.88));
  stems(svg);
  triplet(svg, partnersOf(codon, NucleicAcid::RNA), {0, footY + 0.6}, pointingDown, anticodon);
  // The strand's own ends, beside the tops of the acceptor stem: the 3' end, longer, carries the amino acid.
  // Marked there, they cannot be taken for the ends of the anticodon or of the mRNA below it.
  if (marksEnds && anticodon.letterSize > 0) {
    svg.text({-10.4, -34.5}, "3'", {.size = 7.5, .color = rna});
    svg.text({10.4, -29.5}, "5'", {.size = 7.5, .color = rna});
  }
  course.insert(course.begin(), {{-0.6, -39.4}, {-3, -36.6}});
  tube(svg, Path::curve(course), rna, 2.9);
}

}  // namespace corvalis::art
