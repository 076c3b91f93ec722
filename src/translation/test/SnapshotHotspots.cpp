/*
 * Builds two questions answered by tapping a tRNA: the constructors lay out the scene and attach
 * callbacks to its pieces. A right tap ends in solve(), a wrong one in countMistake() and a
 * swelling cross. The first question also arms wider zones after a mistake, while the second keeps
 * the taps it was built with.
 */
#include "translation/test/SnapshotHotspots.h"

namespace corvalis {

HandoverQuestion::HandoverQuestion(const Context& given, const Prompt& prompt)
    : Question(given, prompt, Ladder::TwoStep) {
  hide(add<TRNAGroup>(1, fromCenter(-31, 18)).ball);
  picture(ballPicture(AminoAcid::Met), ballSize, fromCenter(-10, -44), shown);  // The chain so far.
  onTap(add<TRNAGroup>(2, fromCenter(10, 18), BallColor::Colored).ball, [this] { onGoodAnswer(); });
  onTap(add<TRNAGroup>(3, fromCenter(51, 18)).ball, [this] { onBadAnswer(crossA_); });
  add<MRNAStrand>(fromCenter(-173, 65));
}

void HandoverQuestion::armZones() {
  onTap(zoneE_, [this] { onBadAnswer(crossE_); });
  onTap(zoneP_, [this] { onGoodAnswer(); });
  onTap(zoneA_, [this] { onBadAnswer(crossA_); });
}

// The P site lights up white behind its tRNA.
void HandoverQuestion::onGoodAnswer() {
  show({tick_, zoneP_, capP_});
  solve();
}

// The zones are disarmed while the cross swells, and armZones() runs once it is done. The first
// mistake comes from a ball, so this is also how the zones become armed at all.
void HandoverQuestion::onBadAnswer(Cross& mark) {
  disarm({zoneE_, zoneP_, zoneA_});
  countMistake();
  mark.swell().then(thisTurn([this] { armZones(); }));
}

ExitQuestion::ExitQuestion(const Context& given, const Prompt& prompt)
    : Question(given, prompt, Ladder::ThreeStep) {
  figure({"img/ribosomeTop.png", {193, 127}, {-4, -15}});
  figure({"img/ribosomeDown.png", {187, 73}, {-8, 79}});
  Image& mark = tick({-37, -78});
  auto& spent = add<TRNAGroup>(4, fromCenter(-40, -1));
  hide(spent.ball);  // Its amino acid has long since joined the chain.
  addWrongAnswer(5, {1, -1}, {3, -78});
  addWrongAnswer(6, {42, -1}, {45, -78});
  add<MRNAStrand>(fromCenter(-305.5, 47));

  // The captured references name the pieces themselves, not this constructor's locals, so they
  // stay valid after it returns for as long as the pieces exist.
  onTap(spent, [this, &mark, &spent] {
    show(mark);
    moveTo(spent, TRNAGroup::exitPoint(screen), {1, 1000});
    solve();
  });
}

void ExitQuestion::addWrongAnswer(int tRNA, Point at, Point crossAt) {
  Cross& mark = cross(crossAt);
  onTap(add<TRNAGroup>(tRNA, placeOf(at)), [this, &mark] {
    countMistake();
    mark.swell();
  });
}

}  // namespace corvalis
