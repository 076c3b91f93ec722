// The pictures of the two close-ups. The lesson's panels play them, and the exercise's wait for taps.
#pragma once

#include <string>

#include "biology/ModelMrna.h"
#include "content/Panel.h"
#include "translation/AminoAcidPair.h"
#include "translation/Pieces.h"

namespace corvalis {

/// A tRNA and the bond that holds its amino acid.
class TRNABondPanel : public Panel {
protected:
  /// The tRNA that brought amino acid `number` of the chain, from Met at 1 to Ile at 3.
  TRNABondPanel(const Context& given, int number)
      : Panel(given),
        ball(picture(ballPicture(insulin::aminoAcidNumber(number)), ballSize, fromCenter(27, -92), shown)),
        anticodon(picture("img/tRNABoxAnticodon" + std::to_string(number) + ".png", {34, 24},
                          fromCenter(-37, 70), shown)) {}

  Image& frame = picture("img/tRNABox.png", {263, 204}, fromCenter(0, -22), shown);
  Rectangle& bondHighlight = rectangle({55, 15}, fromCenter(-11, -92), amber);
  Image& bond = picture("img/bindTRNA.png", {55, 3}, bondHighlight.position(), shown);
  Image& ball;
  /// Its letters, those of the tRNA in the P site that the close-up enlarges.
  Image& anticodon;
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
