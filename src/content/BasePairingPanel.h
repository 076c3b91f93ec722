// The close-up in which a new strand is built on six bases of a template: its pictures, and the stages
// that a learner can work through in it. Pairs, slots and pieces are counted from the left, from 0.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "biology/CloseUp.h"
#include "content/Panel.h"

namespace corvalis {

class BasePairingPanel : public Panel {
public:
  /// Where the panel's own coordinates have their origin, from the centre of the screen.
  static constexpr Point offset{10, -17};

  [[nodiscard]] static Point slot(int pair) { return closeUp::slots.at(static_cast<std::size_t>(pair)); }
  /// The centre of a slot in content units, wherever the panel has put its board.
  [[nodiscard]] Point slotInContent(int pair) const { return board.toContent()(slot(pair)); }
  /// A piece's picture: its bonds drawn as a parent strand's, or as a new strand's.
  /// A nucleotide of DNA, or with `acid` RNA, whose sugar differs.
  [[nodiscard]] static std::string pictureOf(Base base, bool isNewStrandColored = false,
                                             NucleicAcid acid = NucleicAcid::DNA);

protected:
  static constexpr int lastPair = closeUp::pairCount - 1;
  static constexpr Point pyrophosphateOnPiece{-14, 53};

  /// Only the frame and the template show at first. The pieces wait in the tray. The new strand's bonds,
  /// from its pieces' to its links, are drawn in the colour of the new strands around the panel, or as the
  /// template's.
  BasePairingPanel(const Context& given, NucleicAcid newStrand, bool isNewStrandColored = false);

  /// A picture of the new strand's, in its colour: "link" is "img/link.png" or its new strand's version.
  [[nodiscard]] std::string newStrandPicture(std::string_view name) const;

  /// The pieces wait in the tray at a smaller size, with room between them; each grows to full size as it is
  /// picked up.
  void shrinkTray();
  /// Instead, they wait on their sides in a row above the frame, so that all of the frame shows, the primer
  /// and its template too; each stands up as it is picked up. Pieces of one base share a place, unless
  /// `eachApart`: then each has its own, from the left in the order in which they leave, the first for the
  /// slot beside the primer.
  void trayAboveFrame(bool eachApart = false);
  /// There, each piece's letter reads upright and large, on a base laid over its own, until it is picked up.
  void letterUprightAboveFrame();
  /// That upright letter of a piece, for a panel that moves its pieces itself.
  [[nodiscard]] Node& uprightLetterOf(int piece) const { return lyingBases_[piece]; }

  /// The card that all the panel's pictures lie on.
  [[nodiscard]] Node& frame() const { return *frame_; }
  /// Where the free nucleotides wait. It can go once the last has left it.
  [[nodiscard]] Node& tray() const { return *tray_; }
  /// A nucleotide without its pyrophosphate, shown on top of the board.
  Image& nucleotide(Base base, Point at);
  /// The leftmost slot that holds a nucleotide joined on from the primer, or the slot right of the last while
  /// none does: the new strand's 3' end.
  [[nodiscard]] int threePrimeEnd() const;
  /// Where the mark of a primed strand's 3' end stands while that end lies in slot `end` (the primer's own at
  /// `closeUp::pairCount`): just left of its last sugar, clear of the polymerase that holds it.
  [[nodiscard]] static Point threePrimeMarkAt(int end) {
    constexpr double leftOfTheNucleotide = 29;
    constexpr double primerPitch = 45.2;
    const double x = end < closeUp::pairCount ? slot(end).x : slot(lastPair).x + primerPitch;
    return {x - leftOfTheNucleotide, 37};
  }
  /// The mark of a primed strand's 3' end, which moves left with that end as the strand grows.
  [[nodiscard]] Node& threePrimeMark() const { return *threePrimeMark_; }
  /// The marks of one pair's hydrogen bonds.
  [[nodiscard]] const Nodes& bondsOf(int pair) const { return bonds_.at(static_cast<std::size_t>(pair)); }

  // The stages. Each lasts until it is done or the panel's turn ends.
  enum class Order { RightToLeft, Any };
  /// The pieces that are not yet in a slot can be dragged into one. A wrong drop glides back to the tray.
  void awaitPieces(Order order, const std::function<void(int pair)>& onPlaced);
  /// Called as she lifts the last piece out of the tray, with false, and with true if it glides back.
  virtual void onTrayHolding(bool /*anyPiece*/) {}
  [[nodiscard]] bool isStrandComplete() const;
  /// Whether only one piece is yet to be placed.
  [[nodiscard]] bool isLastOut() const;
  /// Puts every piece into a slot at once.
  void completeStrand();
  /// Once all pieces are placed: each tap, from `first` leftwards, releases a pyrophosphate and makes a link.
  void awaitPyrophosphates(Callback onJoined, int first = lastPair) {
    awaitPyrophosphate(first, std::move(onJoined));
  }
  /// The circles take a tap each, from the right. The one whose turn it is shows at `opacity`.
  void awaitCircles(double opacity, std::function<void(int pair)> onTapped) {
    awaitCircle(lastPair, opacity, std::move(onTapped));
  }

  Group& board = group(fromCenter(offset.x, offset.y), shown);  ///< Holds all the pictures.
  Nodes links;  ///< Link n joins slots n and n + 1; on a primed strand the last joins slot 5 to the primer.
  Nodes bondMarks;
  Nodes circles;         ///< One over the bonds of each pair.
  Nodes pieces;          ///< Piece n fits slot n, and the other slot of its base if there is one.
  Nodes pyrophosphates;  ///< Each hangs on its piece.

private:
  /// A new DNA strand starts from an RNA primer on the right. RNA needs none.
  [[nodiscard]] bool isPrimed() const { return newStrand_ == NucleicAcid::DNA; }
  void addPair(int pair);
  void addPiece(int pair);
  [[nodiscard]] Point trayPlace(int piece) const;
  [[nodiscard]] Base baseAt(int pair) const { return closeUp::partnerAt(pair, newStrand_); }
  [[nodiscard]] std::optional<int>& pieceIn(int pair) { return placed_.at(static_cast<std::size_t>(pair)); }

protected:
  [[nodiscard]] bool isFilled(int pair) const {
    return placed_.at(static_cast<std::size_t>(pair)).has_value();
  }

private:
  [[nodiscard]] std::optional<int> slotThatTakes(int piece, Order order);
  /// As she picks a piece up: it grows to full size and stands up, leaving the tray.
  void lift(int piece);
  /// After a wrong drop: back to its place in the tray.
  void glideHome(int piece);
  void awaitPyrophosphate(int pair, Callback onJoined);
  void awaitCircle(int pair, double opacity, std::function<void(int pair)> onTapped);

  static constexpr double shrunkenTray = 0.8;
  static constexpr double onTheirSides = 0.62;

  NucleicAcid newStrand_;
  bool isNewStrandColored_;
  double trayScale_ = 1;
  double trayRotation_ = 0;
  bool isAboveFrame_ = false;
  bool isEachApart_ = false;
  bool isLetteredUpright_ = false;
  Image* frame_ = nullptr;
  Image* tray_ = nullptr;
  Image* threePrimeMark_ = nullptr;
  std::vector<Nodes> bonds_;
  Nodes lyingBases_;  ///< Over each piece's base while it lies on its side, its letter upright.
  Nodes tapAreas_;    ///< A pyrophosphate is narrower than a finger, so it gets one of these in its turn.
  std::array<std::optional<int>, closeUp::pairCount> placed_{};  ///< For each slot, the piece in it.
};

}  // namespace corvalis
