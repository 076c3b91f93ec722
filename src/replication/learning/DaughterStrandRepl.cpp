#include "replication/learning/DaughterStrandRepl.h"

#include <array>

namespace corvalis {
namespace {

/// Milliseconds that each nucleotide takes to come from the tray, from the first, beside the primer: the
/// further its slot, the longer.
constexpr std::array<int, closeUp::pairCount> glideTimes{950, 1050, 1250, 1350, 1350, 1450};
constexpr int bondTime = 300;   ///< For its hydrogen bonds to form, once it lies in its slot.
constexpr int joinAfter = 350;  ///< From its arrival to the start of its link.
constexpr int linkTime = 400;
constexpr int fallTime = 500;  ///< For its pyrophosphate to come off and lie down.
constexpr int nextAfter =
    750;  ///< From one arrival to the departure of the next nucleotide, once it is joined.
constexpr int finishTime = 12200;
constexpr double lowerBy = 1.5;

/// Each nucleotide stays on its side, a little smaller, and inside the close-up. It leaves the row of free
/// nucleotides to the left, goes down the frame's left margin, left of the template's first base, and along
/// the bottom of the frame, below the empty slots, to under its own slot; there it stands up, and rises into
/// the slot as it grows. So it never passes under a template base other than its partner, nor over the
/// template or a nucleotide already paired: those lie right of its slot.
constexpr double onTheWay = 0.42;
constexpr double margin = -171.5;
constexpr double bottom = 76;
/// Each way takes its share of the glide: along the row, down, along the bottom, standing up; the rest is the
/// rise into the slot.
constexpr std::array<double, 4> shares{0.15, 0.3, 0.3, 0.1};

/// Under the link between the slots in the middle.
constexpr int namedLink = 2;
/// From the link's centre to that of its name, whose leader ends on the middle of the link's line.
constexpr Point nameBelowLink{-1.9, 17.75};

}  // namespace

DaughterStrandRepl::DaughterStrandRepl(const Context& given)
    : BasePairingPanel(given, NucleicAcid::DNA, true),
      bondName_(board.add<Image>("img/labelPhosphodiester.png", Size{120, 40},
                                 links[namedLink].position() + nameBelowLink)) {
  trayAboveFrame(true);
  letterUprightAboveFrame();
  // A little lower than the exercise's, so that on a wide screen, where it stands tallest, the row of free
  // nucleotides keeps clear of the top edge; its frame still clears the caption's bar.
  set(board, {.at = board.position() + Point{0, lowerBy}});
  for (const Node& link : links)
    glows_.add(board.add<Image>("img/linkLit.png", Size{28, 16}, link.position()));
  for (int pair = 0; pair <= lastPair; ++pair) {
    falling_.add(board.add<Image>(newStrandPicture("P2"), Size{14, 33}, slot(pair) + pyrophosphateOnPiece));
    lying_.add(board.add<Image>(newStrandPicture("P2lying"), Size{33, 14}, offPlace(pair)));
    // The lying pair's phosphates lie a little left of its centre.
    rings_.add(board.add<Image>("img/pyrophosphateRing.png", Size{40, 22}, offPlace(pair) + Point{-1.25, 0}));
  }
  // The glows lie under the links. Each nucleotide comes in over all that lies in its way, and over the
  // nucleotides that came before it; the name of the bond lies over all.
  bringToFront({links, bondMarks});
  for (int pair = lastPair; pair >= 0; --pair) pieces[pair].toFront();
  bondName_.toFront();
  hide({glows_, falling_, lying_, rings_, bondName_});
  // Over the primer's 3' end, and the slot where the first nucleotide pairs.
  set(polymerase_.body, {.at = CloseUpPolymerase::withTheNextAt(closeUp::pairCount)});
  set(polymerase_.name, {.at = CloseUpPolymerase::nameWithTheNextAt(closeUp::pairCount)});
  set(threePrimeMark(), {.at = threePrimeAt(closeUp::pairCount)});
  // The polymerase lies over the frame alone.
  frame().toBack();
}

void DaughterStrandRepl::fillTray() {
  show(pieces);
}

void DaughterStrandRepl::startAnimate() {
  int departure = 1;
  for (int pair = lastPair; pair >= 0; --pair) {
    const int arrival = departure + glideTimes.at(static_cast<std::size_t>(lastPair - pair));
    const int glide = arrival - departure;
    const int alongRow = departure + static_cast<int>(glide * shares[0]);
    const int down = alongRow + static_cast<int>(glide * shares[1]);
    const int alongBottom = down + static_cast<int>(glide * shares[2]);
    const int standing = alongBottom + static_cast<int>(glide * shares[3]);
    tween(pieces[pair], {.x = margin, .scale = onTheWay, .alpha = 1}, {departure, alongRow - departure});
    fadeOut(uprightLetterOf(pair), {departure, 150});
    tween(pieces[pair], {.y = bottom}, {alongRow, down - alongRow});
    tween(pieces[pair], {.x = slot(pair).x}, {down, alongBottom - down});
    tween(pieces[pair], {.rotation = 0}, {alongBottom, standing - alongBottom});
    tween(pieces[pair], {.at = slot(pair), .scale = 1}, {standing, arrival - standing});
    fadeIn(bondsOf(pair), {arrival, bondTime});
    // Its link joins it to the nucleotide on its right, or to the primer; as it forms, the nucleotide lets
    // go of its pyrophosphate, which falls over below it.
    const int joined = arrival + joinAfter;
    fadeIn(links[pair], {joined, linkTime});
    tween(pyrophosphates[pair], {.alpha = 0}, {joined, 0});
    tween(falling_[pair], {.alpha = 1}, {joined, 0});
    tween(falling_[pair], {.at = offPlace(pair), .rotation = 90, .alpha = faded}, {joined + 1, fallTime});
    // The polymerase, which joins it, steps on to the new 3' end as the link forms.
    tween(polymerase_.body, {.at = CloseUpPolymerase::withTheNextAt(pair)}, {joined, linkTime});
    tween(polymerase_.name, {.at = CloseUpPolymerase::nameWithTheNextAt(pair)}, {joined, linkTime});
    tween(threePrimeMark(), {.at = threePrimeAt(pair)}, {joined, linkTime});
    const int fallen = joined + 1 + fallTime;
    tween(falling_[pair], {.alpha = 0}, {fallen, 0});
    tween(lying_[pair], {.alpha = faded}, {fallen, 0});
    if (pair == 0) fadeOut(tray(), {departure + 300, 700});  // Emptied, it goes, and the primer shows whole.
    departure = arrival + nextAfter;
  }
  finishAfter(after(finishTime));
}

void DaughterStrandRepl::pointOutPyrophosphates() {
  fadeIn(rings_, {1, 500});
}

void DaughterStrandRepl::pointOutLinks() {
  fadeOut(rings_, {1, 400});
  for (int pair = lastPair, delay = 400; pair >= 0; --pair, delay += 250) fadeIn(glows_[pair], {delay, 300});
}

void DaughterStrandRepl::endAnimate() {
  fadeOut(rings_, {1, 300});
  tween(lying_, {.y = offPlace(0).y + 6, .alpha = 0}, {1, 900});
  blink(glows_, {0.3, 1, 0.3, 1}, {1, 250});
  fadeIn(bondName_, {900, 700});
  finishAfter(after(2000));
}

void DaughterStrandRepl::firstStateAnimate() {
  hide({bondName_, rings_});
  for (int pair = 0; pair <= lastPair; ++pair) set(lying_[pair], {.at = offPlace(pair), .alpha = faded});
}

void DaughterStrandRepl::finishAfter(Cue cue) {
  cue.then([this] { dispatch(PanelEvent::DAUGHTERSTRANDFINISH); });
}

}  // namespace corvalis
