/*
 * Draws the three activity cards, their buttons in normal and pressed form, and the arrows that
 * join them. addActivities gives each button its screen box and its card's centre, and
 * addActivityButton turns the two into an offset inside the button's picture. The card itself
 * comes from activityCard, which the help picture also calls, so a change there shows in both
 * places.
 */
#include "shell/Activities.h"

#include "shell/Controls.h"
#include "shell/Shell.h"

namespace corvalis::art::shell {
namespace {

/// The cards stand symmetrically, though the buttons that carry them do not. Both places are measured from
/// the centre of the screen.
void addActivityButton(Album& album, const std::string& name, const Activity& activity, const Box& button,
                       Point cardCenter) {
  addButton(album, name, name + "Over", button.size(), [=](Svg& svg, Look look) {
    // A picture's origin is its own centre, so the card is shifted by the difference of the two
    // places: for learn, (0, -63) - (20, -55) = (-20, -8). Pressing lowers it by 1.5.
    const Point center = cardCenter - button.center() + Point{0, look == Look::Pressed ? 1.5 : 0};
    const Box box = Box::around(center, {130, activityHeight});
    if (look == Look::Normal) {
      svg.blurred(0.9, [&] {
        svg.fill(Path::rectangle({box.left + 1, box.top + 4, box.right - 1, box.bottom + 2}, 12),
                 deep.faded(0.35));
      });
    }
    activityCard(svg, activity, box, look);
  });
}

/// From card to card, clockwise: learn, interact, test, and round again.
void cycle(Svg& svg) {
  const auto arc = [](Point center, double radius, double from, double to) {
    return sample(from, to, 12, [=](double angle) { return center + polar(radius, angle); });
  };
  const Color color = lighter(teal, 0.25);
  arrow(svg, arc({32, -8}, 70, -52, 0), color, 4);
  arrow(svg, arc({0, -17}, 70, 64, 118), color, 4);
  arrow(svg, arc({-32, -8}, 70, 181, 234), haze, 4);
}

}  // namespace

void activityCard(Svg& svg, const Activity& activity, const Box& box, Look look) {
  const Path outline = Path::rectangle(box, 12);
  const Box scene{box.left, box.top, box.right, box.top + 56};
  // The bar overlaps the scene by half a unit and overhangs the sides, so no seam shows; the clip
  // to the outline trims the overhang.
  const Box bar{box.left - 1, scene.bottom - 0.5, box.right + 1, box.top + activityHeight + 0.5};
  const Color tint = look == Look::Pressed ? darker(activity.tint, 0.12) : activity.tint;
  svg.clipped(outline, [&] {
    // Shows only below the bar, when the box is taller than activityHeight.
    svg.fill(Path::rectangle(box), white);
    svg.fill(Path::rectangle(scene), svg.radial(scene.center(), 70, {{0, lighter(tint, 0.6)}, {1, tint}}));
    svg.clipped(Path::rectangle(scene),
                [&] { svg.placed(scene.center(), 1, [&] { activity.vignette(svg); }); });
    button(svg, bar, look, 0);
  });
  svg.stroke(outline, teal, 0.8);
  const Point badge{box.left + 14, bar.center().y};
  svg.fill(Path::circle(badge, 6.8), white);
  svg.text(badge, activity.number, {.size = 10, .color = teal});
  svg.text(bar.center(), activity.name, {.size = 15, .color = white});
}

void addActivities(Album& album) {
  addActivityButton(album, "learnButton", learn, Box::around({20, -55}, {175, 96.08}), {0, -63});
  addActivityButton(album, "interactButton", interact, Box::around({110, 30}, {175, 100.1}), {104, 36});
  addActivityButton(album, "testButton", test, Box::around({-85, 50}, {175, 125.87}), {-104, 36});
  album.add("arrowRounded", {218.4, 181}, cycle);
}

}  // namespace corvalis::art::shell
