// Insulin as two strings of beads, with its three disulfide bridges joined or still open.
#include <algorithm>
#include <array>
#include <utility>

#include "biology/Insulin.h"
#include "motifs/AminoAcidBall.h"
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

// All is drawn in the coordinates of the folded A chain; each picture shows one window on them.
constexpr Box wholeProtein = Box::around({260, 185}, {430, 297});
constexpr Box closedBridge = Box::around({189, 130}, {81, 27});

constexpr Color sulfurColor = Color::hex(0xEBCB34);
constexpr Color bondColor = Color::hex(0x9A7B14);
constexpr double beadScale = 0.96;
// Beads near the window's edge move in just far enough to fit, so that they stay over the layout's balls
// within a unit and a half; the ribbon about them keeps its outline a little way inside the edge.
constexpr double beadInset = 12;
constexpr double ribbonWidth = 28;
constexpr double ribbonInset = ribbonWidth / 2 + 1.5;

enum class Letters { Shown, Hidden };

/// Moves a point just far enough inwards for a disc of `radius` about it to fit into the picture.
Point fitted(Point at, double radius) {
  return {std::clamp(at.x, wholeProtein.left + radius, wholeProtein.right - radius),
          std::clamp(at.y, wholeProtein.top + radius, wholeProtein.bottom - radius)};
}

using Residue = Point (*)(std::size_t number);

/// Where residue `number` of the A chain lies, counted from 1 at its amino end.
Point residueA(std::size_t number) {
  return insulin::foldedChainA.at(number - 1).at;
}

Point residueB(std::size_t number) {
  return (insulin::overviewChainB.at(insulin::chainB.size() - number) - insulin::overviewOrigin) *
         (1 / insulin::overviewScale);
}

/// The middle of a band behind the first `count` residues of a chain, kept `inset` from the window's edges.
Points courseOf(Residue residue, std::size_t count, double inset) {
  Points course;
  for (std::size_t i = 1; i <= count; ++i) course.push_back(fitted(residue(i), inset));
  return course;
}

/// The beads of one chain on a ribbon of its own colour.
void chain(Svg& svg, std::string_view sequence, Residue residue, Color ribbon, Letters letters) {
  const Path course = Path::curve(courseOf(residue, sequence.size(), ribbonInset));
  svg.stroke(course, darker(ribbon, 0.25), ribbonWidth);
  svg.stroke(course, lighter(ribbon, 0.4), ribbonWidth - 3);
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    const AminoAcid acid = aminoAcidOf(sequence[i]);
    svg.placed(fitted(residue(i + 1), beadInset), beadScale, [&] {
      if (letters == Letters::Shown) {
        aminoAcidBall(svg, {}, acid);
      } else {
        bead(svg, {}, aminoAcidRadius, colorOf(acid));
      }
    });
  }
}

/// A glow that lets the molecule stand out where it lies on the islet.
void whiteBacking(Svg& svg) {
  constexpr double margin = 54;
  // Its faint rim ends a little short of the window's edge, so that nowhere is it cut off straight.
  Points outline = courseOf(residueB, insulin::chainB.size(), margin / 2 + 2);
  for (const Point corner : {Point{270, 110}, residueA(1)}) outline.push_back(fitted(corner, margin / 2 + 2));
  const Path shape = Path::roundedPolygon(outline, 40);
  for (double width = margin; width > 26; width -= 3) svg.stroke(shape, white.faded(0.24), width);
  svg.draw(shape, {.fill = white, .stroke = white, .width = 26});
}

void chains(Svg& svg, Letters letters = Letters::Shown) {
  whiteBacking(svg);
  chain(svg, insulin::chainA, residueA, Color::hex(0x2FAF62), letters);
  chain(svg, insulin::chainB, residueB, Color::hex(0x4F69C6), letters);
}

/// From one cysteine over two sulfur atoms to the other cysteine.
using Bridge = std::array<Point, 4>;

Bridge withinChainA() {
  return {residueA(6), {173, 128}, {204, 126}, residueA(11)};
}

std::array<Bridge, 2> betweenChains() {
  const auto straight = [](Point a, Point b) {
    return Bridge{a, between(a, b, 0.35), between(a, b, 0.65), b};
  };
  return {straight(residueA(7), residueB(7)), straight(residueA(20), residueB(19))};
}

/// A bond from the rim of the bead at `cysteine`.
void stalk(Svg& svg, Point cysteine, Point to) {
  const Point rim = cysteine + polar(aminoAcidRadius * beadScale, bearing(cysteine, to));
  svg.draw(Path::polyline({rim, to}), {.stroke = bondColor, .width = 3, .roundEnds = false});
}

void disulfide(Svg& svg, const Bridge& bridge, Letters letters = Letters::Shown) {
  stalk(svg, bridge[0], bridge[1]);
  stalk(svg, bridge[3], bridge[2]);
  svg.line(bridge[1], bridge[2], bondColor, 3);
  for (const Point sulfur : {bridge[1], bridge[2]}) {
    bead(svg, sulfur, 7.5, sulfurColor);
    if (letters == Letters::Shown) svg.text(sulfur, "S", {.size = 11});
  }
}

void wholeInsulin(Svg& svg, Letters letters) {
  chains(svg, letters);
  disulfide(svg, withinChainA(), letters);
  for (const Bridge& bridge : betweenChains()) disulfide(svg, bridge, letters);
}

void sulfurAtom(Svg& svg, Point center) {
  bead(svg, center, 8, sulfurColor);
  svg.text(center, "S", {.size = 10.5});
}

/// Where the cysteines of an open bridge between the chains hold their sulfur atoms, the A chain's first:
/// each side chain leans to where the other chain leaves it room.
std::array<std::pair<Point, Point>, 2> openSulfurs(const Bridge& bridge) {
  const Point aside{bridge[0].x < wholeProtein.center().x ? 11.0 : -11.0, 0};
  return {{{bridge[0], bridge[1] - aside}, {bridge[3], bridge[2] + aside}}};
}

/// Lies over the finished protein and hides it, so that the two bridges between the chains, all but the one
/// numbered `joined` if any, are open again: each sulfur atom still bears its hydrogen, a picture of its own
/// that leaves as the bridge forms.
void unjoinedChains(Svg& svg, int joined) {
  chains(svg);
  disulfide(svg, withinChainA());
  for (int number = 0; number < 2; ++number) {
    const Bridge bridge = betweenChains().at(number);
    if (number == joined) {
      disulfide(svg, bridge);
      continue;
    }
    for (const auto& [cysteine, sulfur] : openSulfurs(bridge)) {
      stalk(svg, cysteine, sulfur);
      sulfurAtom(svg, sulfur);
    }
  }
}

/// The side chains of A7 and A20 in the close-up of the A chain alone. That of A7 holds its sulfur atom where
/// the open bridge to the B chain will, so that the two pictures meet as the view draws back; that of A20
/// leans away from the chain's end, which leaves no room below it above the caption.
constexpr Box sideChainA7 = Box::around({142, 170}, {22, 30});
constexpr Box sideChainA20 = Box::around({417, 236}, {28, 18});
constexpr Point sulfurOfA20{423, 236};

void sideChainOfA7(Svg& svg) {
  const auto [cysteine, sulfur] = openSulfurs(betweenChains()[0])[0];
  stalk(svg, cysteine, sulfur);
  sulfurAtom(svg, sulfur);
}

void sideChainOfA20(Svg& svg) {
  stalk(svg, residueA(20), sulfurOfA20);
  sulfurAtom(svg, sulfurOfA20);
}

/// The lesson's cysteines A6 and A11 before they bond, each side chain a picture of its own so that A11's can
/// move with it as the chain folds; each ends in a sulfur atom whose hydrogen, a picture of its own as well,
/// leaves as the bridge forms. They are drawn where the folded chain has them.
constexpr Point sulfurOfA6{164, 105};
constexpr Point sulfurOfA11{220, 105};
constexpr Box sideChainA6 = Box::around({167, 115}, {50, 40});
constexpr Box sideChainA11 = Box::around({212, 122}, {40, 54});

void sideChainOfA6(Svg& svg) {
  svg.stroke(Path("M148 129.5 Q162 126 164 113"), bondColor, 3);
  sulfurAtom(svg, sulfurOfA6);
  arrow(svg, {sulfurOfA6 + Point{12, 0}, sulfurOfA6 + Point{25, 0}}, navy, 1.4);
}

void sideChainOfA11(Svg& svg) {
  stalk(svg, residueA(11), sulfurOfA11);
  sulfurAtom(svg, sulfurOfA11);
  arrow(svg, {sulfurOfA11 - Point{12, 0}, sulfurOfA11 - Point{25, 0}}, navy, 1.4);
}

/// The hydrogen of a cysteine's SH, which sits on top of the sulfur atom.
void thiolHydrogen(Svg& svg) {
  bead(svg, {}, 5, white);
  svg.text({}, "H", {.size = 8});
}

void addWindow(Album& album, std::string name, const Box& window, void (*draw)(Svg&)) {
  album.add(std::move(name), window.size(),
            [=](Svg& svg) { svg.placed(window.center() * -1, 1, [&] { draw(svg); }); });
}

constexpr double smallScale = 0.49;

void smallInsulin(Svg& svg, Letters letters) {
  svg.placed(wholeProtein.center() * -smallScale, smallScale, [&] { wholeInsulin(svg, letters); });
  svg.text({-58, 52}, "Insulin", {.size = 13, .color = navy});
}

/// It starts out shrunk, exactly over the small picture, and grows until its letters can be read.
void enlargedInsulin(Svg& svg) {
  constexpr double growth = 1 / 0.72;
  svg.placed({}, growth, [&] { smallInsulin(svg, Letters::Shown); });
  constexpr Point name{72, -84};
  leader(svg, name, (residueA(15) + Point{5, -11} - wholeProtein.center()) * (smallScale * growth));
  label(svg, name, "one amino acid");
}

}  // namespace

void addInsulin(Album& album) {
  addWindow(album, "insulinProtein", wholeProtein, [](Svg& svg) { wholeInsulin(svg, Letters::Shown); });
  addWindow(album, "Ry", wholeProtein, [](Svg& svg) { unjoinedChains(svg, -1); });
  addWindow(album, "RyJoined1", wholeProtein, [](Svg& svg) { unjoinedChains(svg, 0); });
  addWindow(album, "RyJoined2", wholeProtein, [](Svg& svg) { unjoinedChains(svg, 1); });
  addWindow(album, "sulphur", closedBridge, [](Svg& svg) { disulfide(svg, withinChainA()); });
  addWindow(album, "sideChainA6", sideChainA6, sideChainOfA6);
  addWindow(album, "sideChainA11", sideChainA11, sideChainOfA11);
  addWindow(album, "sideChainA7", sideChainA7, sideChainOfA7);
  addWindow(album, "sideChainA20", sideChainA20, sideChainOfA20);
  album.add("thiolHydrogen", {12, 12}, thiolHydrogen);
  // The same on the bridges between the chains, which are shown drawn back to the whole protein.
  album.add("bridgeHydrogen", {20, 20}, [](Svg& svg) {
    bead(svg, {}, 9, white);
    svg.text({}, "H", {.size = 14});
  });
  album.add("insuline", {215, 150}, [](Svg& svg) { smallInsulin(svg, Letters::Hidden); });
  album.add("mRNABig", {295, 209}, enlargedInsulin);
  for (const char code : std::string_view("MNCYELQSITVG")) {
    const AminoAcid acid = aminoAcidOf(code);
    for (const bool grey : {false, true}) {
      if (grey && acid == AminoAcid::Met) continue;
      album.add((grey ? "grey" : "ball") + lowerCaseSymbolOf(acid), {25, 24},
                [=](Svg& svg) { aminoAcidBall(svg, {}, acid, grey); });
    }
  }
}

}  // namespace corvalis::art
