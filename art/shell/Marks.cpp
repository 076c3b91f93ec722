// The app's icon and the maker's mark.
#include "shell/Night.h"
#include "shell/Shell.h"

namespace corvalis::art::shell {
namespace {

void appIcon(Svg& svg) {
  const Path tile = Path::rectangle(Box::around({}, {124, 124}), 28);
  night(svg, tile);
  svg.clipped(tile, [&] {
    glow(svg, {-6, -6}, 80, azure.faded(0.45));
    // It reaches 100 either way, beyond the tile's half diagonal of about 88, so the clip hides
    // both ends of the slanted helix.
    Helix turn = brightHelix(100);
    turn.twist = turnEvery(116, -29);
    turn.groove = 180;
    turn.rise = 11.6;
    turn.firstPair = 5.8;
    turn.thickness = 9.5;
    turn.pairWidth = 7;
    svg.placed(Transform::placing({}, -45), [&] { helix(svg, turn); });
  });
}

/// Three linked rings, one for each letter.
void makersMark(Svg& svg) {
  for (const double x : {-13.9, 0.0, 13.9}) {
    // The closing edge from 330 back to 30 degrees stands upright at 8 × cos 30°, about 6.93,
    // right of the centre. That is about half the 13.9 between centres, so neighbouring rings meet
    // there.
    const Path ring = Path::polygon(sample(30, 330, 6, [x](double angle) {
      return Point{x, -10} + polar(8, angle);
    }));
    svg.draw(ring, {.fill = x == 0 ? white : transparent, .stroke = white, .width = 1.6});
  }
  svg.text({0, 10}, "QLM", {.size = 19, .color = white});
}

}  // namespace

void addMarks(Album& album) {
  album.add("AppIcon", {128, 128}, appIcon);
  album.add("Email/EmailIcon", {128, 128}, appIcon);
  album.add("QLMLogoWhite", {58, 48}, makersMark);
}

}  // namespace corvalis::art::shell
