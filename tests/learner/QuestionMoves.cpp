// The learner's answers in the three tests, right and wrong.

#include "learner/Moves.h"

namespace corvalis {
namespace {

using Move = std::function<void(Learner&)>;

// A right and a wrong move for one question. Both look at the screen only when they are run, so
// building an answer touches nothing.
struct Answer {
  Move right;
  Move wrong;
};

/// Places are from the screen's centre.
Answer tapping(Point right, Point wrong) {
  // The centre is added when the tap is made, so the same offsets serve displays of different
  // sizes.
  const auto tapAt = [](Point at) {
    return [at](Learner& learner) { learner.tap(learner.screen().center() + at); };
  };
  return {tapAt(right), tapAt(wrong)};
}

/// A mistake is to tap any other picture, if one is left.
Answer choosing(const std::string& name) {
  const std::string right = "img/" + name + ".png";
  // Throws `Stuck` if the right picture cannot be touched, whereas the wrong move below simply
  // does nothing when no other target is left.
  return {[right](Learner& learner) { learner.tap(learner.target(right).grip); },
          [right](Learner& learner) {
            for (const Target& other : learner.targets()) {
              if (other.picture != right) return learner.tap(other.grip);
            }
          }};
}

/// Where a piece belongs, and a place where it does not.
struct Drop {
  // The bare name, without the folder and extension that `dropping` adds.
  std::string piece;
  Point right;
  Point wrong;
};

Answer dropping(const std::vector<Drop>& drops) {
  // The member pointer selects which place of each drop to use, so one function makes both the
  // right and the wrong move. The drops are captured by value because the move outlives this call.
  const auto carryTo = [drops](Point Drop::*place) {
    return [drops, place](Learner& learner) {
      // The topmost piece decides which entry applies. After it is docked, the next call finds
      // another piece on top, so several calls are needed to place them all.
      const Target piece = learner.target();
      for (const Drop& drop : drops) {
        if (piece.picture == "img/" + drop.piece + ".png")
          learner.carry(piece, learner.screen().center() + drop.*place);
      }
    };
  };
  return {carryTo(&Drop::right), carryTo(&Drop::wrong)};
}

/// Tapping the chosen part again would only unchoose it.
Answer findingPhosphate() {
  return {choosing("P_up").right, [](Learner& learner) {
            // Once the pentose no longer shows its `_up` picture, a second mistake falls to the
            // rest.
            learner.tap(learner.sees("img/pentose_up.png") ? "img/pentose_up.png" : "img/rest_up.png");
          }};
}

/// The first tile of a pair may lie in either box of its row.
Answer pairingBases() {
  const auto dropIn = [](double rowForAT, double rowForCG) {
    return [=](Learner& learner) {
      const Target tile = learner.target();
      // The character after "img/" names the base. "img/CRectangle.png" gives index 2, hence the
      // partner G and the row for C and G. The picture must start with one of the four letters,
      // since the index is used directly.
      const std::size_t index = std::string_view("ATCG").find(tile.picture.at(4));
      // A tile in the right-hand box shows its turned picture instead.
      const std::string partner = std::string("img/") + "TAGC"[index] + "Rectangle.png";
      const double row = index < 2 ? rowForAT : rowForCG;
      // If the partner already lies in the left box, at 62, the tile goes to the right one, at
      // 185; otherwise the left box is taken.
      const bool isLeftTaken =
          learner.sees(partner) && learner.placeOf(partner) == learner.screen().fromCenter(62, row);
      learner.carry(tile, learner.screen().fromCenter(isLeftTaken ? 185 : 62, row));
    };
  };
  // The mistake swaps the rows, so an A or T lands where C and G belong.
  return {dropIn(-58, 44), dropIn(44, -58)};
}

// C and T go to the upper place, A and G to the lower one. The wrong place for each pair is the
// right one for the other.
Answer sortingBases() {
  constexpr Point upper{110, -40};
  constexpr Point lower{110, 62};
  return dropping({{"CRectangle", upper, lower},
                   {"TRectangle", upper, lower},
                   {"ARectangle", lower, upper},
                   {"GRectangle", lower, upper}});
}

Answer turning() {
  const auto turnTo = [](double rotation) {
    // `turnBy` takes a relative angle, so the present rotation is subtracted: a piece at 30 is
    // turned by 140 to reach 170. A piece that was left half turned thus still ends at the same
    // rotation.
    return [rotation](Learner& learner) { turnBy(learner, rotation - learner.target().node->rotation); };
  };
  return {turnTo(170), turnTo(80)};
}

Answer sliding() {
  const auto slideTo = [](double dx) {
    return [dx](Learner& learner) { learner.carry(learner.target(), learner.screen().fromCenter(dx, 34)); };
  };
  return {slideTo(30), slideTo(-30)};
}

/// The fork keeps to the right edge.
Answer findingThreePrimeEnd() {
  const auto tapAt = [](double dy) {
    return [dy](Learner& learner) {
      learner.tap(learner.placeOf("img/dnaTestReplication.png") + Point{-90, dy});
    };
  };
  return {tapAt(58), tapAt(-60)};
}

// Topic and question both count from 1, and the topic must be 1 to 3. The topics have 15, 10 and
// 11 answers; a question number beyond these makes `at` throw.
Answer answerTo(int topic, int number) {
  // clang-format off
  const std::vector<Answer> keys[] = {
      {findingPhosphate(), pairingBases(), sortingBases(), turning(), findingThreePrimeEnd(),
       choosing("d"), choosing("a"), choosing("c"), choosing("c"), choosing("a"),
       choosing("parentStrandDown"), choosing("d"), choosing("b"), choosing("d"), choosing("d")},

      {choosing("a"), choosing("e"), choosing("e"),
       dropping({{"template", {80, -55}, {80, 125}}, {"coding", {80, 125}, {80, -55}}}),
       choosing("arrowLeftDNA"),
       choosing("e"), choosing("a"), tapping({-160, -30}, {157, -30}), choosing("c"), choosing("a")},

      {choosing("a"), choosing("aminoacidR"), choosing("e"), choosing("d"), choosing("b"),
       choosing("a"),
       dropping({{"ECircle", {-40, 0}, {62, 0}}, {"PCircle", {11, 0}, {-40, 0}}, {"ACircle", {62, 0}, {11, 0}}}),
       sliding(), choosing("ballgly"), choosing("trna4"),
       choosing("d")}};
  // clang-format on
  return keys[topic - 1].at(static_cast<std::size_t>(number - 1));
}

}  // namespace

void moveInQuestion(Learner& learner, int topic, int number) {
  answerTo(topic, number).right(learner);
}

void errInQuestion(Learner& learner, int topic, int number) {
  answerTo(topic, number).wrong(learner);
}

void turnBy(Learner& learner, double angle) {
  constexpr int samples = 8;
  const Target piece = learner.target();
  // Points on a circle of radius 40 around the place where the piece was at the start. An angle of
  // 140 is covered in eight steps of 17.5.
  const auto finger = [&](int sample) { return piece.position + polar(40, angle * sample / samples); };
  learner.press(finger(0));
  for (int sample = 1; sample <= samples; ++sample) {
    learner.wait(40);
    learner.slide(finger(sample));
  }
  learner.lift(finger(samples));
}

}  // namespace corvalis
