// Buttons, switches, arrows and the drop-down menu.
#include "shell/Controls.h"

#include <array>

#include "shell/Icons.h"
#include "shell/Shell.h"

namespace corvalis::art::shell {
namespace {

constexpr Size arrowSize{39, 70};
constexpr Size menuButtonSize{46, 41};
constexpr Size roundSize{40, 40};
constexpr Size menuSize{41.5, 115};  ///< On the screen, where the sheet's frames are drawn at `menuScale`.
// The sheet is drawn four times larger than shown: one frame is 41.5 / 0.25 = 166 wide and 115 /
// 0.25 = 460 high.
constexpr double menuScale = 0.25;
constexpr Color slate = Color::hex(0x4A6191);

/// A button with round ends, and a bright rim that lifts it off a dark ground.
void pill(Svg& svg, const Box& box, Look look, Color color = teal) {
  const Box rim = Box::around(box.center(), {box.width() - 2, box.height() - 2});
  // Half the shorter side makes the ends round; 77 by 38 gives a radius of 19 - 0.5 = 18.5.
  button(svg, box, look, std::min(box.width(), box.height()) / 2 - 0.5, color);
  svg.stroke(Path::rectangle(rim, rim.height() / 2),
             svg.linear({0, box.top}, {0, box.bottom}, {{0, white.faded(0.45)}, {1, white.faded(0.12)}}), 1);
}

auto roundButton(Icon sign) {
  // The default look lets one drawing serve both album.add, which passes only the Svg, and
  // addButton, which passes a look too.
  return [sign](Svg& svg, Look look = Look::Normal) {
    pill(svg, svg.bounds(), look);
    icon(svg, sign, {});
  };
}

// The values double as the sign of the x offsets in wordButton.
enum class Side { Left = -1, Right = 1 };

auto wordButton(std::string_view word, Icon sign, Side signSide, Color color = teal) {
  return [=](Svg& svg, Look look) {
    // The pill is at most 42 high, so Continue, in a picture 49 high, keeps a margin of 3.5 above
    // and below. Lettering and sign scale with the height: 42 gives 7 + 42 / 4.5, about 16.3.
    const Size size{svg.bounds().width(), std::min(svg.bounds().height(), 42.0)};
    const Lettering lettering{.size = 7 + size.height / 4.5, .color = white};
    const double signRoom = lettering.size * 1.1;
    const double side = static_cast<int>(signSide);
    pill(svg, Box::around({}, size), look, color);
    // The word moves half the sign's room away from the sign, which keeps the pair roughly
    // centred. With the sign on the left, side is -1 and the word shifts right.
    svg.text({-side * signRoom / 2, 0}, word, lettering);
    icon(svg, sign, {side * (widthOf(word, lettering) / 2 + 2), 0}, lettering.size / 24);
  };
}

/// Item 0, 1 or 2 is lit; any other number lights none.
void menu(Svg& svg, int litItem) {
  struct Item {
    std::string_view name;
    Icon sign;
  };
  constexpr std::array<Item, 3> items{
      {{"Restart", icons::restart}, {"Info", icons::info}, {"Exit", icons::leave}}};
  svg.fill(Path::rectangle({-20.25, -57, 19.25, 55.5}, 9), navy);
  for (int i = 0; const auto& [name, sign] : items) {
    const Point at{-0.5, -30.0 + 33 * i};
    // Drawn before the divider, sign and name so that they stay on top. It reaches from 15 above
    // the item's centre to 16 below, which keeps it between the dividers.
    if (i == litItem) svg.fill(Path::rectangle(Box::around(at + Point{0, 0.5}, {36, 31}), 7), teal);
    if (i > 0) svg.line(at + Point{-13, -16}, at + Point{13, -16}, white.faded(0.18), 0.5);
    icon(svg, sign, at - Point{0, 4.5}, 0.68);
    svg.text(at + Point{0, 9}, name, {.size = 9, .color = white});
    ++i;
  }
}

/// Four frames side by side: nothing lit, then each item in turn.
void menuSheet(Svg& svg) {
  for (int frame = 0; frame < 4; ++frame) {
    // Frame 0 passes -1 and so lights nothing. The frame centres lie at -249, -83, 83 and 249, and
    // the enlargement lets menu work in screen units.
    svg.placed({(frame - 1.5) * menuSize.width / menuScale, 0}, 1 / menuScale, [&] { menu(svg, frame - 1); });
  }
}

}  // namespace

void nextArrow(Svg& svg) {
  button(svg, Box::around({}, arrowSize));
  icon(svg, icons::next, {}, 1.7);
}

void previousArrow(Svg& svg) {
  // Mirrors nextArrow left to right, so a change to that arrow changes both.
  svg.placed(Transform::placing({}, 0, -1, 1), [&] { nextArrow(svg); });
}

void endButton(Svg& svg) {
  button(svg, Box::around({}, arrowSize), Look::Normal, 12, Color::hex(0x17804B));
  icon(svg, icons::tick, {0, -10}, 1.25);
  svg.text({0, 14}, "End", {.size = 15, .color = white});
}

void menuButton(Svg& svg) {
  button(svg, Box::around({}, menuButtonSize), Look::Normal, 12, deep);
  icon(svg, icons::menu, {}, 1.05);
}

void addButton(Album& album, std::string name, std::string pressedName, Size size,
               const std::function<void(Svg&, Look)>& draw) {
  // Each picture holds its own copy of draw, so the caller's function need not outlive this call.
  album.add(std::move(name), size, [draw](Svg& svg) { draw(svg, Look::Normal); });
  album.add(std::move(pressedName), size, [draw](Svg& svg) { draw(svg, Look::Pressed); });
}

void addControls(Album& album) {
  album.add("arrowRight", arrowSize, nextArrow);
  album.add("arrowLeft", arrowSize, previousArrow);
  album.add("End", arrowSize, endButton);
  album.add("mainMenuButton", menuButtonSize, menuButton);
  album.add("menu", {4 * menuSize.width / menuScale, menuSize.height / menuScale}, menuSheet, menuScale);
  album.add("musicOn", roundSize, roundButton(icons::music));
  album.add("soundOn", roundSize, roundButton(icons::sound));
  addButton(album, "exit", "exitOver", roundSize, roundButton(icons::power));
  addButton(album, "emailBase", "emailDown", {40, 38}, roundButton(icons::mail));
  addButton(album, "backButton", "backButtonOver", {83, 27}, wordButton("Back", icons::previous, Side::Left));
  addButton(album, "YES", "YESOver", {77, 38}, wordButton("Yes", icons::tick, Side::Left));
  addButton(album, "NO", "NOOver", {77, 38}, wordButton("No", icons::cross, Side::Left, slate));
  addButton(album, "done", "donePushed", {78, 38}, wordButton("Done", icons::tick, Side::Left));
  addButton(album, "continue", "continuePushed", {119, 49}, wordButton("Continue", icons::next, Side::Right));
}

}  // namespace corvalis::art::shell
