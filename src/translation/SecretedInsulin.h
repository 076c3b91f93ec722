// The insulin that one vesicle lets out of its beta cell, drawn in the lens on a capillary or in the islet.
#pragma once

#include "content/Content.h"

namespace corvalis {

/// Its molecules, in a yellow ring that shows where they are, under their name. It stands as the lens on the
/// capillary draws it, where the insulin is drawn at the size of the molecules by the open vesicle.
class SecretedInsulin : public Content {
public:
  using Content::Content;

  /// How many times larger the lens on the capillary draws things than the lens on the islet: its red blood
  /// cells are 24 units long, the islet's 4.6.
  static constexpr double closeUpOverIslet = 24 / 4.6;
  /// Where the ring's middle lies from the insulin's place.
  static constexpr Point ringAt{0, -6};
  /// The ring's picture, its outer edge touching the box's sides.
  static constexpr Size ringSize{28, 28};
  static constexpr Point nameAt{0, 36};
  /// In the islet the name stands a little to the right of the ring, clear of the line that runs from the
  /// islet's ringed spot down to the lens on the capillary.
  static constexpr Point nameInTheIsletAt = nameAt + Point{12, 0};
  /// Between the name's top and the bottom of the ring, as the islet draws it.
  static constexpr Point pointerAt{0, 15.75};
  static constexpr Size pointerSize{6, 25.5};
  /// Between the name's top and the bottom of the ring, as the lens on the capillary draws it.
  static constexpr Point shortPointerAt{0, 18};
  static constexpr Size shortPointerSize{6, 20};

  Image& ring = picture("img/secretedInsulin.png", ringSize, ringAt, shown);
  Image& molecules = picture("img/insulinCluster.png", {14, 16}, ringAt, shown);
  /// Over them in the islet, the same molecules run together into one spot, which its small scale keeps
  /// plain.
  Image& moleculesInTheIslet = picture("img/insulinClusterInTheIslet.png", {24, 26}, ringAt);
  Image& name = picture("img/secretedInsulinName.png", {96, 20}, nameAt, shown);
  /// In the islet, where the ring is small, a line leads to it from the name.
  Image& pointer = picture("img/secretedInsulinPointer.png", pointerSize, pointerAt);
  /// Where the ring is drawn at its full size, the shorter line from the name's top to the ring's bottom.
  Image& shortPointer = picture("img/secretedInsulinShortPointer.png", shortPointerSize, shortPointerAt);

  /// As the islet's lens draws it: the molecules at its scale, within a ring round them large enough to be
  /// seen and taken at a glance, over the edge of their beta cell.
  void drawInTheIslet() {
    set(ring, {.scale = ringInTheIslet});
    set(molecules, {.scale = 1 / closeUpOverIslet});
    set(moleculesInTheIslet, {.scale = 1 / closeUpOverIslet, .alpha = 1});
    place(name, nameInTheIsletAt);
    show(pointer);
  }

  /// As the lens on the capillary draws it from the first: its name tied to the ring by a line, wherever the
  /// ring goes.
  void drawInTheCloseUp() { show(shortPointer); }

  /// Grows from the islet's scale to the capillary's as it goes into the lens on the capillary. The line from
  /// the name shortens as the ring grows, its top kept at the ring's bottom, and then gives way to the line
  /// that the lens on the capillary draws, so that the name stays tied to its ring all the way; the name
  /// comes in under the ring's middle.
  Cue enterTheCloseUp(Timing timing) {
    tween(ring, {.scale = 1}, timing);
    tween(moleculesInTheIslet, {.scale = 1}, timing);
    fadeOut(moleculesInTheIslet, {timing.delay, timing.duration / 2});
    moveTo(name, nameAt, timing);
    tween(pointer, {.at = shortPointerAt, .yScale = shortPointerSize.height / pointerSize.height}, timing)
        .then([this] {
          hide(pointer);
          show(shortPointer);
        });
    return tween(molecules, {.scale = 1}, timing);
  }

private:
  static constexpr double ringInTheIslet = 0.65;
};

}  // namespace corvalis
