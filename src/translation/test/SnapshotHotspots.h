// Two moments of elongation, held still with a tRNA in each site. The learner taps what moves next.
#pragma once

#include "content/Question.h"
#include "translation/Pieces.h"

namespace corvalis {

/// Before a peptide bond: the amino acid in the P site is handed over. At first only the two amino acids
/// take taps; after a mistake the three sites do too.
class HandoverQuestion : public Question {
public:
  using Entry = Prompt;

  HandoverQuestion(const Context& given, const Prompt& prompt);

private:
  void armZones();
  void onGoodAnswer();
  void onBadAnswer(Cross& mark);

  Shape& ribosome_ = figure({"img/rybosome.png", {181, 177}, {0, 30}});
  Image& tick_ = tick({10, -62});
  Cross& crossE_ = cross({-37, -50});
  Cross& crossA_ = cross({60, -62});
  Shape& zoneE_ = figure({.size = {50, 100}, .at = {-40, 6}, .opacity = unseen});
  Shape& zoneP_ = rectangle({38, 65}, fromCenter(9, 27), white, {.alpha = unseen});
  Shape& zoneA_ = figure({.size = {50, 100}, .at = {62, 6}, .opacity = unseen});
  Shape& capP_ = circle(19, fromCenter(9, -3), white);
};

/// After a shift: the tRNA in the E site leaves.
class ExitQuestion : public Question {
public:
  using Entry = Prompt;

  ExitQuestion(const Context& given, const Prompt& prompt);

private:
  void addWrongAnswer(int tRNA, Point at, Point crossAt);
};

}  // namespace corvalis
