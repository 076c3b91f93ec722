#include "content/BasePairingPanel.h"

#include <algorithm>

#include "content/BondMarks.h"

namespace corvalis {
namespace {

constexpr Size pieceSize{41, 73};
constexpr Color bondColor = Color::hex(0x27406B);
constexpr Color newStrandColor = Color::hex(0xD6402F);

/// Purines lie on the left of the tray, pyrimidines on the right. A primer leaves the tray less room. A
/// shrunken tray keeps each nucleotide's phosphates clear of its neighbours and of the tray's edges.
Point trayPlaceOf(Base base, bool isPrimed, bool isShrunk) {
  const bool isUpper = base == Base::A || base == Base::C;
  if (isShrunk) return {isPurine(base) ? 159.0 : 198.0, isUpper ? -60.0 : 33.0};
  const double left = isPrimed ? 157 : 145;
  const double right = isPrimed ? 201 : 195;
  return {isPurine(base) ? left : right, isUpper ? -57.0 : 26.0};
}

/// In a row above the frame, in the order of the alphabet, each piece on its side: its base points left and
/// its pyrophosphate right, and the whole lies this far right of the piece's centre. A row of one piece for
/// each slot keeps `rightMargin` clear at the tray's right end, so that the last pyrophosphate, which reaches
/// past its share of the row, ends inside it.
Point placeAboveFrame(int place, int places, double scale, double rightMargin = 0) {
  const Box& tray = closeUp::trayAbove;
  const double cell = (tray.width() - closeUp::trayName - rightMargin) / places;
  constexpr double offCentre = 16.5;
  return {tray.left + closeUp::trayName + cell * (place + 0.5) - offCentre * scale, tray.center().y};
}

/// Between the two bases of a pair.
Point middleOf(int pair) {
  return BasePairingPanel::slot(pair) + Point{12, -48};
}

}  // namespace

std::string BasePairingPanel::pictureOf(Base base, bool isNewStrandColored, NucleicAcid acid) {
  if (acid == NucleicAcid::RNA) return std::string("img/") + letterOf(base) + "ribonucleotide.png";
  return std::string("img/") + letterOf(base) + "nucleotide" + (isNewStrandColored ? "New" : "") + ".png";
}

std::string BasePairingPanel::newStrandPicture(std::string_view name) const {
  return "img/" + std::string(name) + (isNewStrandColored_ ? "New" : "") + ".png";
}

BasePairingPanel::BasePairingPanel(const Context& given, NucleicAcid newStrand, bool isNewStrandColored)
    : Panel(given), newStrand_(newStrand), isNewStrandColored_(isNewStrandColored) {
  // Under the slots of a new RNA strand there is room for the coding strand, which the RNA displaces.
  frame_ = isPrimed() ? &board.add<Image>("img/framePrimed.png", Size{420, 210}, Point{15, -5})
                      : &board.add<Image>("img/frame.png", Size{420, 227}, Point{15, 3.5});
  if (isPrimed())
    board.add<Image>("img/panelPrimer.png", closeUp::panelPrimer.size(), closeUp::panelPrimer.center());
  board.add<Image>("img/base.png", Size{267, 171}, Point{-46, -21});
  // In the room that the frame leaves for it, at its right edge.
  const double trayLeft = isPrimed() ? 136 : 119;
  // From the top of the frame to the bottom of the slots, so that both of its rows lie on it.
  tray_ = &board.add<Image>(isPrimed() ? "img/trayPrimed.png" : "img/tray.png", Size{221 - trayLeft, 203},
                            Point{(trayLeft + 221) / 2, -4.5});
  for (const double across : {-140.0, -94.0, -48.0, -3.0, 42.0})
    links.add(board.add<Image>(newStrandPicture("link"), Size{21, 12}, Point{across, 50}));
  // The first nucleotide is joined to the primer.
  if (isPrimed()) links.add(board.add<Image>(newStrandPicture("link"), Size{21, 12}, Point{87, 50}));
  for (int pair = 0; pair <= lastPair; ++pair) addPair(pair);
  for (int pair = 0; pair <= lastPair; ++pair) addPiece(pair);
  pieces[0].toFront();  // The tray's lower row lies over its upper row.
  if (isPrimed())
    threePrimeMark_ = &board.add<Image>("img/prime3.png", Size{11, 12}, threePrimeMarkAt(closeUp::pairCount));
  hide({links, bondMarks, circles, pieces, tapAreas_});
  remember(placed_);
}

void BasePairingPanel::addPair(int pair) {
  bonds_.push_back(addBondMarks(board, middleOf(pair), baseAt(pair)));
  bondMarks = {bondMarks, bonds_.back()};
  circles.add(board.add<Circle>(20, middleOf(pair), amber));
}

void BasePairingPanel::addPiece(int pair) {
  auto& piece = board.add<Group>(trayPlace(pair));
  piece.add<Image>(pictureOf(baseAt(pair), isNewStrandColored_, newStrand_), pieceSize);
  auto& pyrophosphate = piece.add<Group>(pyrophosphateOnPiece);
  pyrophosphate.add<Image>(newStrandPicture("P2"), Size{14, 33});
  // The bond to the piece's own phosphate lies in neither picture, and leaves with the pyrophosphate.
  pyrophosphate.add<Line>(Point{4.6, -11.4}, Point{12.2, -19.2}, 2.4,
                          isNewStrandColored_ ? newStrandColor : bondColor);
  tapAreas_.add(pyrophosphate.add<Circle>(20, Point{}, amber));
  pyrophosphates.add(pyrophosphate);
  pieces.add(piece);
  // Shown only while the piece lies in the row above the frame.
  lyingBases_.add(with(piece.add<Image>(std::string("img/lyingBase") + letterOf(baseAt(pair)) + ".png",
                                        Size{34, 18}, Point{7.2, -22}),
                       {.alpha = unseen}));
}

void BasePairingPanel::shrinkTray() {
  trayScale_ = shrunkenTray;
  for (int piece = 0; piece <= lastPair; ++piece)
    set(pieces[piece], {.at = trayPlace(piece), .scale = trayScale_});
}

void BasePairingPanel::trayAboveFrame(bool eachApart) {
  // Clear of the primer and its template, the pieces wait on their sides.
  trayScale_ = onTheirSides;
  trayRotation_ = -90;
  isAboveFrame_ = true;
  isEachApart_ = eachApart;
  hide(*tray_);
  tray_ = &board.add<Image>("img/trayAbove.png", closeUp::trayAbove.size(), closeUp::trayAbove.center());
  for (int piece = 0; piece <= lastPair; ++piece) {
    pieces[piece].toFront();
    set(pieces[piece], {.at = trayPlace(piece), .scale = trayScale_, .rotation = trayRotation_});
  }
}

void BasePairingPanel::letterUprightAboveFrame() {
  isLetteredUpright_ = true;
  // Turned back against their pieces.
  set(lyingBases_, {.rotation = -trayRotation_, .alpha = 1});
}

Point BasePairingPanel::trayPlace(int piece) const {
  constexpr double lastPyrophosphate = 10;
  if (isAboveFrame_ && isEachApart_)
    return placeAboveFrame(lastPair - piece, closeUp::pairCount, trayScale_, lastPyrophosphate);
  if (isAboveFrame_) {
    const Base base = baseAt(piece);
    const int place = base == Base::A ? 0 : base == Base::C ? 1 : base == Base::G ? 2 : 3;
    return placeAboveFrame(place, 4, trayScale_);
  }
  return trayPlaceOf(baseAt(piece), isPrimed(), trayScale_ < 1);
}

Image& BasePairingPanel::nucleotide(Base base, Point at) {
  return board.add<Image>(pictureOf(base, isNewStrandColored_), pieceSize, at);
}

void BasePairingPanel::awaitPieces(Order order, const std::function<void(int pair)>& onPlaced) {
  for (int piece = 0; piece <= lastPair; ++piece) {
    if (std::find(placed_.begin(), placed_.end(), piece) != placed_.end()) continue;
    const auto judge = [this, piece, order, onPlaced](Point) {
      const std::optional<int> pair = slotThatTakes(piece, order);
      if (!pair) return glideHome(piece);
      set(pieces[piece], {.at = slot(*pair), .scale = 1, .rotation = 0});
      if (isLetteredUpright_) hide(lyingBases_[piece]);
      disarm(pieces[piece]);
      pieceIn(*pair) = piece;
      if (threePrimeMark_ != nullptr)
        tween(*threePrimeMark_, {.at = threePrimeMarkAt(threePrimeEnd())}, {100, 400});
      onPlaced(*pair);
    };
    onDrag(pieces[piece], {.comesToFront = true, .onGrab = [this, piece] { lift(piece); }, .onDrop = judge});
  }
}

void BasePairingPanel::lift(int piece) {
  if (trayScale_ < 1) tween(pieces[piece], {.scale = 1, .rotation = 0}, {1, 150});
  if (isLetteredUpright_) fadeOut(lyingBases_[piece], {1, 100});
  if (isLastOut()) onTrayHolding(false);
}

void BasePairingPanel::glideHome(int piece) {
  tween(pieces[piece], {.at = trayPlace(piece), .scale = trayScale_, .rotation = trayRotation_}, {1, 400});
  if (isLetteredUpright_) fadeIn(lyingBases_[piece], {1, 400});
  if (isLastOut()) onTrayHolding(true);
}

std::optional<int> BasePairingPanel::slotThatTakes(int piece, Order order) {
  for (int pair = lastPair; pair >= 0; --pair) {
    if (pieceIn(pair)) continue;
    if (baseAt(pair) == baseAt(piece) && isWithin(pieces[piece].position(), slot(pair), pieceSize))
      return pair;
    if (order == Order::RightToLeft) break;
  }
  return std::nullopt;
}

int BasePairingPanel::threePrimeEnd() const {
  int end = lastPair + 1;
  while (end > 0 && isFilled(end - 1)) --end;
  return end;
}

bool BasePairingPanel::isLastOut() const {
  return std::count(placed_.begin(), placed_.end(), std::nullopt) == 1;
}

bool BasePairingPanel::isStrandComplete() const {
  return std::find(placed_.begin(), placed_.end(), std::nullopt) == placed_.end();
}

void BasePairingPanel::completeStrand() {
  if (isStrandComplete()) return;
  for (int pair = 0; pair <= lastPair; ++pair) {
    set(pieces[pair], {.at = slot(pair), .scale = 1, .rotation = 0});
    pieceIn(pair) = pair;
  }
  if (threePrimeMark_ != nullptr) set(*threePrimeMark_, {.at = threePrimeMarkAt(0)});
  hide(lyingBases_);
}

void BasePairingPanel::awaitPyrophosphate(int pair, Callback onJoined) {
  const int piece = pieceIn(pair).value_or(pair);
  Node& pyrophosphate = pyrophosphates[piece];
  set(tapAreas_[piece], {.alpha = unseen});
  onRelease(pyrophosphate, [this, &pyrophosphate, pair, onJoined = std::move(onJoined)] {
    hide(pyrophosphate);
    disarm(pyrophosphate);
    if (pair < links.size()) show(links[pair]);
    pair > 0 ? awaitPyrophosphate(pair - 1, onJoined) : onJoined();
  });
}

void BasePairingPanel::awaitCircle(int pair, double opacity, std::function<void(int pair)> onTapped) {
  set(circles[pair], {.alpha = opacity});
  onTap(circles[pair], [this, pair, opacity, onTapped = std::move(onTapped)] {
    hide(circles[pair]);
    disarm(circles[pair]);
    if (pair > 0) awaitCircle(pair - 1, opacity, onTapped);
    onTapped(pair);
  });
}

}  // namespace corvalis
