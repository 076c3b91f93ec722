// The help picture: what each control does, activity by activity. The Back button lies at (190, 90).
#include <array>

#include "platform/Viewport.h"
#include "shell/Activities.h"
#include "shell/Controls.h"
#include "shell/Icons.h"
#include "shell/Night.h"
#include "shell/Shell.h"

namespace corvalis::art::shell {
namespace {

constexpr Lettering explanation{.size = 10, .align = Align::Left, .weight = Weight::Regular};
constexpr Lettering heading{.size = 11, .color = deep, .align = Align::Left};

// One line of a column: a control drawn about the origin, which column shrinks and moves into
// place, and the words beside it.
struct Hint {
  void (*control)(Svg&);
  std::string_view words;
};

void finger(Svg& svg) {
  // column scales this by 0.41 again, so the hand ends up at 1.45 × 0.41, about 0.59 of its own
  // size.
  svg.placed({-5, -28}, 1.45, [&] { hand(svg); });
}

void star(Svg& svg) {
  icon(svg, icons::star, {}, 2.3, Color::hex(0xE89B1C));
}

void column(Svg& svg, double x, const Activity& activity, const std::array<Hint, 3>& hints) {
  const Box box{x - 75, -126, x + 75, 54};
  activityCard(svg, activity, box);
  // The card is 180 high and its scene and bar take 78, so the hints share the white below. They
  // stand at y = -29, 3 and 35; a fourth, at 67, would fall outside the box, which ends at 54.
  Point at{box.left + 18, box.top + activityHeight + 19};
  for (const Hint& hint : hints) {
    // At this scale an arrow 70 high takes about 29, which fits the step of 32 between hints.
    svg.placed(at, 0.41, [&] { hint.control(svg); });
    svg.text(at + Point{16, 0}, hint.words, explanation);
    at.y += 32;
  }
}

void menuItem(Svg& svg, double y, const Icon& sign, std::string_view name, std::string_view words) {
  svg.fill(Path::circle({-92, y}, 10.5), navy);
  icon(svg, sign, {-92, y}, 0.6);
  svg.text({-75, y}, name, heading);
  svg.text({-30, y}, words, explanation);
}

void menuCard(Svg& svg) {
  // The right edge at 138 leaves the corner free for the Back button: 83 wide about x = 190, it
  // starts at 148.5.
  svg.fill(Path::rectangle({-232, 62, 138, 150}, 12), white);
  svg.placed({-173, 90}, 0.8, [&] { menuButton(svg); });
  svg.text({-173, 126}, "The menu is in the\ntop left corner.", {.size = 10, .weight = Weight::Regular});
  svg.line({-116, 72}, {-116, 140}, lighter(haze, 0.4), 0.8);
  menuItem(svg, 80, icons::restart, "Restart", "Begin this activity again.");
  menuItem(svg, 106, icons::info, "Info", "Show this help.");
  menuItem(svg, 132, icons::leave, "Exit", "Leave for the list of topics.");
}

void help(Svg& svg) {
  night(svg, Path::rectangle(svg.bounds()));
  svg.text({0, -143}, "How to use Corvalis", {.size = 18, .color = white});
  // The columns are 150 wide and 157 apart, so they leave gaps of 7 and span -232 to 232.
  column(svg, -157, learn,
         {{{nextArrow, "Next step. The arrow is\npale while a step plays."},
           {previousArrow, "Go back one step."},
           {endButton, "Finish the lesson."}}});
  column(svg, 0, interact,
         {{{finger, "Tap or drag what the\ncaption asks for."},
           {previousArrow, "Go back one step."},
           {endButton, "Finish the exercise."}}});
  column(svg, 157, test,
         {{{finger, "Tap or drag your\nanswer."},
           {nextArrow, "Next question, once\nthis one is solved."},
           {star, "Right on the first try\nearns the most points."}}});
  menuCard(svg);
  svg.text({190, 122}, "Tap Back\nto carry on.", {.size = 10, .color = moonlight, .weight = Weight::Regular});
}

}  // namespace

void addHelp(Album& album) {
  album.add("instruction", backdropSize, help);
}

}  // namespace corvalis::art::shell
