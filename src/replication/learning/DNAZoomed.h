// The close-up in which the lesson shows hydrogen bonds breaking.
#pragma once

#include "replication/ZoomedPairs.h"

namespace corvalis {

class DNAZoomed : public ZoomedPairs {
public:
  explicit DNAZoomed(const Context& given) : ZoomedPairs(given, {-16, -23}) {}

  /// The bonds fade pair by pair from the right, and their name says that they are broken as the last go;
  /// then DNAZOOMEDFINISH.
  void startAnimate() {
    int delay = 7000;
    for (Group* pair : pairs) fadeOut(*pair, {delay -= 1000, 1000});
    crossFade(bondsName, brokenBondsName, {delay, 1000});
    after(7000).then([this] { dispatch(PanelEvent::DNAZOOMEDFINISH); });
  }

private:
  Image& bondsName = picture("img/labelHydrogen.png", {48, 124}, fromCenter(-151, -15), shown);
  Image& brokenBondsName = picture("img/labelHydrogenBroken.png", {48, 124}, fromCenter(-151, -15));
};

}  // namespace corvalis
