// The finished mRNA in the nucleus, and its way out into the cytoplasm.
#pragma once

#include "content/Content.h"

namespace corvalis {

/// The names on the way out of the nucleus: its pore; a free ribosome, on which the translation of insulin
/// begins; and the rough ER, to which that ribosome then moves, where the chain is made. They lie above the
/// mRNA, which would hide them as it passes, and fade as one with the cell.
class NamesOnTheWayToTranslation : public Content {
public:
  using Content::Content;

  Image& pore = picture("img/poreRimName.png", {100, 50}, fromCenter(-6, -10), shown);
  Image& freeRibosome = picture("img/freeRibosomeName.png", {110, 76}, fromCenter(180, -29), shown);
  Image& roughER = picture("img/roughERName.png", {94, 26}, fromCenter(-92, -146), shown);
};

class NuclearExport : public Content {
public:
  using Content::Content;

  /// After `delay` the mRNA passes out through the pore, turns round to have its 5' end at the left and
  /// stretches into `stripe`, while the cell fades. The cue comes when `stripe` is fully there.
  Cue leaveNucleus(int delay, Node& stripe) {
    const int outside = delay + 1500;
    tween(mRNAlast, {.x = screen.centerX + 40}, {delay, 1500});
    fadeOut({backdrop, names}, {outside + 1, 1000});
    tween(mRNAlast, {.x = screen.centerX - 4, .rotation = -90}, {outside + 1, 1000});
    tween(mRNAlast, {.xScale = 0.3, .yScale = 1.7, .alpha = 0}, {outside + 1000, 1000});
    return fadeIn(stripe, {outside + 1500, 1000});
  }

  Image& backdrop = picture("img/backgroundCell.png", {570, 360}, screen.center());
  /// It lies on its side in line with the nuclear pore, its cap just inside it, so that it leaves cap first
  /// through the pore as it moves to the right, and narrow enough to pass without touching the envelope.
  Image& mRNAlast =
      picture("img/mRNAExported.png", {126, 184}, fromCenter(-150, -31), {.xScale = 0.7, .rotation = 90});
  NamesOnTheWayToTranslation& names = panel<NamesOnTheWayToTranslation>();
};

}  // namespace corvalis
