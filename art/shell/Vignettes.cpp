/*
 * Composes the small pictures for the learn, interact and test activities from local props and
 * shared motifs such as the helix and strand. Each prop is drawn about its own origin, and the
 * scene shifts, turns, mirrors or scales it through `placed`. Nothing is kept between calls but
 * what lands in the Svg, so call order is stacking order: later shapes cover earlier ones.
 */
#include "shell/Vignettes.h"

#include "motifs/Body.h"
#include "motifs/Chromosome.h"
#include "motifs/Helix.h"
#include "motifs/Label.h"
#include "motifs/Strand.h"
#include "shell/Icons.h"
#include "shell/Night.h"

namespace corvalis::art::shell {
namespace {

constexpr Color gold = Color::hex(0xF7B955);

void sparkle(Svg& svg, Point at, double scale, Color color) {
  svg.placed(at, scale, [&] { svg.fill(Path("M0-5Q1-1 5 0 1 1 0 5-1 1-5 0-1-1 0-5"), color); });
}

/// The right half of an open book.
void bookHalf(Svg& svg) {
  body(svg, Path("M0-16H44Q46-16 46-14V22Q46 24 44 24H6Q4 26 0 26"), teal, 0.7);
  // The page beneath reaches x 43 and the top one only 40, so a strip of it shows as thickness.
  svg.draw(Path("M0-17 43-18V21Q18 18 0 23Z"), {.fill = mist, .stroke = haze, .width = 0.7});
  const Paint gutter = svg.linear({0, 0}, {10, 0}, {{0, lighter(haze, 0.55)}, {1, white}});
  svg.draw(Path("M0-18Q14-26 40-22V18Q14 15 0 23Z"), {.fill = gutter, .stroke = haze, .width = 0.7});
}

void pencil(Svg& svg) {
  body(svg, Path::rectangle({-3.2, -22, 3.2, -14}, 2), colorOf(Base::U), 0.6);
  body(svg, Path("M-3.2 13 0 22 3.2 13Z"), Color::hex(0xF6DDB8), 0.6);
  // The lead follows the cone's sides: at y 18.6 the cone's half width is 3.2 * (22 - 18.6) / 9,
  // about 1.2.
  svg.fill(Path("M-1.2 18.6 0 22.3 1.2 18.6Z"), ink);
  body(svg, Path::rectangle({-3.2, -14, 3.2, 13}), gold, 0.6);
  // Drawn after the eraser and barrel, and slightly wider, to cover their joint at y -14.
  body(svg, Path::rectangle({-3.3, -17, 3.3, -13.5}), sugarColor, 0.6);
  for (const double x : {-1.1, 1.1}) svg.line({x, -13}, {x, 12.5}, outlineOf(gold).faded(0.5), 0.4);
}

void rosette(Svg& svg) {
  body(svg, Path("M-8 5-12 23-6 20-2 25 2 7Z"), newDna, 0.6);
  body(svg, Path("M8 5 12 23 6 20 2 25-2 7Z"), newDna, 0.6);
  // The cosine runs through twelve turns, so the radius swings between 11.5 and 13.5 once every 30
  // degrees. Even at its narrowest the disc hides the ribbons' upper ends.
  const auto frill = [](double angle) { return polar(12.5 + std::cos(radians(12 * angle)), angle); };
  body(svg, Path::polygon(sample(0, 360, 145, frill)), gold, 0.6);
  svg.fill(Path::circle({}, 8.8), darker(gold, 0.16));
  icon(svg, icons::star, {0, -0.2}, 0.66);
}

void clipboard(Svg& svg) {
  body(svg, Path::rectangle({-22, -22, 22, 32}, 4), navy, 0.7);
  svg.draw(Path::rectangle({-18.5, -18, 18.5, 30}, 1.5), {.fill = white, .stroke = haze, .width = 0.7});
  body(svg, Path("M-9-15V-20Q-9-22-7-22H-4A4 4 0 0 1 4-22H7Q9-22 9-20V-15Z"), sugarColor, 0.6);
  for (int row = 0; row < 3; ++row) {
    // Box middles fall at y -6, 5.5 and 17; the last row stays without a tick.
    const Point box{-10.5, -6.0 + 11.5 * row};
    svg.draw(Path::rectangle(Box::around(box, {7.5, 7.5}), 1.5),
             {.fill = mist, .stroke = navy, .width = 0.7});
    if (row < 2) icon(svg, icons::tick, box + Point{1.2, -1}, 0.55, Color::hex(0x17A05B));
    svg.line(box + Point{9, -1.7}, box + Point{24, -1.7}, haze, 1.4);
    svg.line(box + Point{9, 2}, box + Point{18, 2}, lighter(haze, 0.4), 1.4);
  }
}

}  // namespace

void hand(Svg& svg) {
  constexpr Color skin = Color::hex(0xE9B48F);
  body(svg,
       Path("M-3 2A3 3 0 0 1 3 2V11C4 8.5 8 8.5 8.5 12.5 10 10.5 13.5 11 13.5 14.5 15.5 13 18.5 14 18.5 17V24"
            "Q18.5 30 15.5 34H0Q-4 30-10.5 21C-13 17-9 14.5-6.5 17L-3 21Z"),
       skin, 0.8);
  svg.stroke(Path("M3 11V17M8.5 12.5V17.5M13.5 14.5V18.5"), outlineOf(skin), 0.7);
  svg.fill(Path::rectangle({-1.7, 0.6, 1.7, 4.6}, 1.5), lighter(skin, 0.6));
  // The cuff comes last to hide the wrist's lower edge at y 34.
  body(svg, Path::rectangle({-2, 33, 17.5, 39}, 1.5), teal, 0.7);
}

void learnVignette(Svg& svg) {
  // A side of -1 mirrors the half across x 0, so both halves meet at the spine.
  for (const double side : {-1, 1}) svg.placed(Transform::placing({}, 0, side, 1), [&] { bookHalf(svg); });
  svg.placed(Transform::placing({21, -2}, 90, 0.3, 0.3), [&] {
    helix(svg, {.from = -54,
                .to = 52,
                .radius = 30,
                .twist = turnEvery(106, -54),
                .groove = 180,
                .thickness = 9,
                .rise = 11,
                .pairWidth = 7.5});
  });
  svg.placed({-28, -8}, 0.22, [&] { duplicatedChromosome(svg, {.width = 24, .bands = stainBands(4, 2)}); });
  // These short lines start at x -18 to leave room for the chromosome at -28; the longer ones
  // below it start at -35.
  for (const double y : {-15, -10, -5, 0}) svg.line({-18, y - 0.8}, {-6, y + 0.8}, haze, 1.3);
  for (const double y : {7.0, 11.5})
    svg.stroke(Path().moveTo({-35, y}).quadTo({-18, y - 1.5}, {-6, y + 2}), haze, 1.3);
  sparkle(svg, {-55, -12}, 1, gold);
  sparkle(svg, {55, -16}, 0.7, teal);
  sparkle(svg, {56, 8}, 1, gold);
}

void interactVignette(Svg& svg) {
  constexpr BaseShape shape{.width = 11, .length = 17, .letterSize = 9};
  const auto piece = [&](std::string_view sequence, Point first, double pointing, Color color) {
    strand(svg, {.sequence = sequence,
                 .first = first,
                 .pointing = pointing,
                 .color = color,
                 .pitch = 13.5,
                 .shape = shape,
                 .thickness = 5});
  };
  // The two rows start 34 apart, twice the base length of 17, so facing bases meet at y 3.
  piece("ACGTCA", {-52, 20}, pointingUp, parentDna);
  // TGC pairs with the first three bases, ACG. The next, T, stands at x -52 + 3 * 13.5 = -11.5,
  // where the arrow ends; it needs the loose A.
  piece("TGC", {-52, -14}, pointingDown, newDna);
  arrow(svg, {{5, -16}, {-2, -15}, {-8, -10.5}, {-11.5, -2}}, teal, 1.5);
  glow(svg, {16, -13}, 15, amber.faded(0.8));
  svg.placed(Transform::placing({18, -21.5}, 12), [&] { piece("A", {}, pointingDown, newDna); });
  // The hand's origin is its fingertip, so this point sets where it touches the base, whatever the
  // angle.
  svg.placed(Transform::placing({21.5, -11}, -50), [&] { hand(svg); });
}

void testVignette(Svg& svg) {
  svg.placed(Transform::placing({0, 1}, -5), [&] { clipboard(svg); });
  svg.placed(Transform::placing({35, 0}, 32), [&] { pencil(svg); });
  svg.placed(Transform::placing({-43, -5}, 8), [&] { rosette(svg); });
  sparkle(svg, {54, 12}, 1, teal);
}

}  // namespace corvalis::art::shell
