// The upper body from the front, with the organs that surround the pancreas showing through.
#include "motifs/Body.h"
#include "transcription/Chapters.h"
#include "transcription/Tissue.h"

namespace corvalis::art {
namespace {

constexpr Color figureColor = Color::hex(0xC3D8EE);
constexpr Color contourColor = darker(figureColor, 0.45);

// Draws for the side where x is positive, and repeats it with x negated. The mirrored copy goes
// down first, so the unmirrored one lies on top wherever the two meet.
void onBothSides(Svg& svg, const Svg::Drawing& drawing) {
  for (const double side : {-1, 1}) svg.placed(Transform::placing({}, 0, side, 1), drawing);
}

/// From the neck over the shoulder, down the arm, up to the armpit and down the flank.
Path halfTrunk() {
  // Left open at both ends, so that stroking it draws no line across the neck or along the bottom
  // edge at y = 100.
  return Path(
      "M14 -60 C14.5 -53 14 -48 16 -43.5 C22 -37.5 34 -33 45 -29.5 C59 -27 66.5 -18 68 -3 C68.7 5 68.5 10 70 "
      "19 "
      "C72.5 34 72.5 48 74.5 60 C79 72 81.5 86 82 100 L64.5 100 C61.5 88 58 78 57 65 C53.5 52 50.5 36 50 17 "
      "C49 36 43.5 52 42.5 68 C42 80 46 90 48.5 100");
}

void trunk(Svg& svg) {
  // Closes the half one unit past the midline, at x = -1, so that the two halves overlap and leave
  // no seam between them.
  const Path half = halfTrunk().lineTo({-1, 100}).lineTo({-1, -60}).close();
  // Both fills go down before any shading, so that neither half's fill can cover the other's
  // shading or contour.
  onBothSides(svg, [&] { svg.fill(half, lighter(figureColor, 0.5)); });
  onBothSides(svg, [&] {
    // The wide stroke straddles the outline, and the clip keeps just its inner side as a soft
    // shadow. It follows the open path, not the closed one, or the midline would be shaded too.
    svg.clipped(half,
                [&] { svg.blurred(3, [&] { svg.stroke(halfTrunk(), darker(figureColor, 0.06), 9); }); });
    svg.stroke(halfTrunk(), contourColor, 1);
    svg.stroke(Path("M5 -27 C14 -31 26 -26 42 -26 M50 17 Q49.5 11 47 7 M62 64 Q66 66 70 63"),
               contourColor.faded(0.45), 0.8);
  });
}

void head(Svg& svg) {
  // The shadow under the chin. Its lower edge dips to y = -42.5 in the middle while the face ends
  // at -45.5, so a sliver of about 3 units stays visible once the face is drawn over it.
  svg.fill(Path("M-13.5 -56 H13.5 V-50 Q0 -35 -13.5 -50 Z"), contourColor.faded(0.2));
  // Drawn before the face, which hides the inner edge of each ear.
  onBothSides(svg, [&] { body(svg, Path::ellipse({21.3, -73}, 3.3, 7, 12), figureColor); });
  body(svg,
       Path("M0 -104 C14 -104 21.5 -95 21 -80 C21 -70 19.5 -62 16.5 -57 C13 -51 7 -45.5 0 -45.5 "
            "C-7 -45.5 -13 -51 -16.5 -57 C-19.5 -62 -21 -70 -21 -80 C-21.5 -95 -14 -104 0 -104 Z"),
       lighter(figureColor, 0.25));
  body(svg,
       Path("M-20.5 -74 C-25 -86 -25 -101 -13 -105 C-7 -110 9 -110 16 -103.5 C25 -98 24 -85 20.5 -74 "
            "C19.5 -80 18 -86 14 -92 C6 -87 -6 -87 -15 -90 C-18 -85 -19.5 -80 -20.5 -74 Z"),
       darker(figureColor, 0.4));
  const Color feature = darker(figureColor, 0.58);
  onBothSides(svg, [&] {
    svg.stroke(Path("M4.5 -80.5 Q10 -82.8 14.5 -80"), feature, 1.2);
    svg.fill(Path("M5 -75 Q9 -78.6 13.4 -75.2 Q9 -72.8 5 -75 Z"), white);
    svg.fill(Path::circle({9, -75.4}, 1.7), feature);
    // The lid comes last, so that its stroke covers the top of the iris, which reaches y = -77.1.
    svg.stroke(Path("M5 -75 Q9 -78.8 13.4 -75.2"), feature, 0.8);
  });
  svg.stroke(Path("M-3.6 -64.5 Q0 -61.8 3.6 -64.5 M2.2 -73 Q2.4 -69 3.8 -66.5"), contourColor, 0.7);
  svg.stroke(Path("M-6.5 -57.5 Q0 -54 6.5 -57.5"), feature, 0.9);
  svg.stroke(Path("M-2.5 -53 Q0 -52.2 2.5 -53"), contourColor.faded(0.5), 0.7);
}

void chest(Svg& svg) {
  const Color lungColor = Color::hex(0xF2B8C2);
  const Color airway = Color::hex(0xE9EEF6);
  onBothSides(svg, [&] {
    body(svg,
         Path("M15 -24 C27 -24 39 -4 40.5 26 C40 31 36 24 28 22 C20 20 10 23 7.5 17 C5 4 5 -22 15 -24 Z"),
         lungColor, 0.7);
    svg.stroke(Path("M10 -8 Q20 -4 31 12 M14 -6 Q16 -12 18 -17 M19 -2 Q24 -5 28 -5 M17 -4 Q18 6 20 13"),
               darker(lungColor, 0.25), 0.9);
  });
  // The second branch starts at the fork, y = -16, so the shared stem is drawn once. The seven
  // rings below run from y = -36 to -18 and so stay on that stem.
  tube(svg, Path("M0 -38 V-16 Q3 -11 11 -8 M0 -16 Q-3 -11 -11 -8"), airway, 4.6);
  for (int ring = 0; ring < 7; ++ring) svg.line({-1.8, -36.0 + 3 * ring}, {1.8, -36.0 + 3 * ring}, haze, 0.6);
  tube(svg, Path("M-4 3 V-7"), Color::hex(0x7F9BD1), 4);
  tube(svg, Path("M1 2 C-1 -9 8 -10 8 -2"), bloodColor, 4.6);
  // Painted after the two vessels, so that it covers their lower ends.
  body(svg, Path("M-7 3 C-4 -3 4 0 7 -2 C15 -2 21 10 20 18 C18 23 2 22 -4 18 C-9 15 -9 8 -7 3 Z"), bloodColor,
       0.7);
  svg.stroke(Path("M7 0 Q8 11 15 20"), darker(bloodColor, 0.3), 0.7);
}

void belly(Svg& svg) {
  const Color colonColor = darker(gutColor, 0.08);
  tube(svg, Path("M8 77 C28 72 28 87 10 86 C-6 85 -24 82 -22 90 C-20 98 10 90 22 96"), lighter(gutColor, 0.2),
       6.5);
  // Circles 9.6 across, set about 5 apart, overlap by nearly half and read as one pouched tube.
  for (const Point pouch :
       spacedAlong({{-34, 100}, {-33, 80}, {-26, 72}, {0, 76}, {25, 67}, {33, 72}, {34, 100}}, 5))
    body(svg, Path::circle(pouch, 4.8), colonColor, 0.5);
  body(svg,
       Path("M10 23 L15 23 C16 28 18 27 21 25.5 C32 22 38 33 35 44 C31 58 10 61 -3 53 C-7 50 -9 48 -14 47.5 "
            "L-13 41 "
            "C-4 41 0 47 8 44 C15 41 13 31 10 23 Z"),
       gutColor, 0.7);
  body(svg, Path::ellipse({-24, 48}, 3.4, 6, 20), Color::hex(0x8CC47A), 0.6);
  // Comes after the stomach and the green ellipse, so that it overlaps both. Moving it earlier
  // would bring their hidden parts to the front.
  body(svg,
       Path("M-39 38 C-39 24 -24 21 -10 23 C0 24.5 12 23 19 26 C14 34 2 38 -8 40 C-18 43 -28 50 -37 55 "
            "C-40 52 -39.5 44 -39 38 Z"),
       Color::hex(0xB8695F), 0.7);
  svg.stroke(Path("M-5 24 Q-3 32 -6 39"), white.faded(0.4), 0.8);
}

// The mask falls from full at y = 82 to nothing at 98, about half at 90, which hides the flat ends
// of the paths at y = 100.
void torso(Svg& svg) {
  // The figure fades away above the caption bar.
  svg.masked(svg.linear({0, 82}, {0, 98}, {{0, white}, {1, white.faded(0)}}), [&] {
    trunk(svg);
    head(svg);
    svg.faded(0.7, [&] { chest(svg); });
    svg.faded(0.45, [&] { belly(svg); });
  });
}

}  // namespace

// The origin is the middle of the picture, so it spans 84.5 to either side and 110 up and down.
// The arms reach x = 82, which leaves little room to widen them.
void addTorso(Album& album) {
  album.add("humanSilhouette", {169, 220}, torso);
}

}  // namespace corvalis::art
