// The pictures of the two close-ups. The lesson's panels play them, and the exercise's wait for taps.
#pragma once

#include "content/Panel.h"
#include "translation/AminoAcidPair.h"
#include "translation/Pieces.h"

namespace corvalis {

/// A tRNA and the bond that holds its amino acid.
class TRNABondPanel : public Panel {
protected:
  TRNABondPanel(const Context& given, AminoAcid acid)
      : Panel(given), ball(picture(ballPicture(acid), ballSize, fromCenter(27, -92), shown)) {}

  Image& frame = picture("img/tRNABox.png", {263, 204}, fromCenter(0, -22), shown);
  Rectangle& bondHighlight = rectangle({55, 15}, fromCenter(-11, -92), amber);
  Image& bond = picture("img/bindTRNA.png", {55, 3}, bondHighlight.position(), shown);
  Image& ball;
};

/// Two amino acids about to join, each in its own colour.
class PeptideBondPanel : public Panel {
protected:
  PeptideBondPanel(const Context& given, Partners joined) : Panel(given), partners(joined) {}

  const Partners partners;
  Image& aminoacidBinding =
      picture("img/aminoacidBinding" + partners.names() + ".png", {290, 204}, fromCenter(0, -22), shown);
  Circle& bondCircle1 = circle(22, fromCenter(-53, -1), amber);
  Circle& bondCircle2 = circle(22, fromCenter(47, 9), amber);
  AminoAcidPair& formulas = add<AminoAcidPair>(context, 1, 30, partners);
};

}  // namespace corvalis
