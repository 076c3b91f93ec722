// The gene with all that works on it, in one group so that the view can draw back from it.
#pragma once

#include "transcription/GrowingRna.h"

namespace corvalis {

/// Its members' places are in its own units, which are the screen's until it is scaled down.
class DnaGroup : public Content {
public:
  using Content::Content;

  Image& piece = picture("img/DNATranscriptionInteract.png", {570, 58}, fromCenter(16, -10));
  Image& leftPiece = picture("img/DNATranscriptionInteract.png", {570, 58}, fromCenter(-488, -10));
  Image& baseStrip = picture("img/AGCT.png", {570, 34}, fromCenter(0, 41));
  Image& extraBaseStrip = picture("img/additionalCGAT.png", {258, 11}, fromCenter(-445, 30), shown);
  Image& unwound =
      maskedPicture("img/unwinded.png", {570, 177}, fromCenter(-45, -10), masks::openDna, {.maskX = 398});
  Image& largePolymerase = picture("img/helicaseRNAOld.png", {150, 177}, fromCenter(-1, -10));
  Image& freePolymerase = picture("img/helicaseRNAalone.png", {98, 99}, fromCenter(189, -100));
  GrowingRna& rna = add<GrowingRna>(context, 20, fromCenter(61, -46));
};

}  // namespace corvalis
