// The pancreas from the front: its head in the bend of the duodenum, its duct, and islets dotted through it.
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "transcription/Chapters.h"
#include "transcription/Tissue.h"

namespace corvalis::art {
namespace {

constexpr Color bileColor = Color::hex(0x8CC47A);
constexpr Color ductColor = Color::hex(0xFFF6DF);

/// Clockwise from the head over the neck and the body to the tail, and back to the hook below the head.
Points glandOutline() {
  return {{-121, -8}, {-108, -44}, {-78, -55}, {-46, -44}, {-18, -41}, {16, -49}, {54, -53}, {90, -60},
          {118, -72}, {138, -73},  {141, -58}, {124, -34}, {92, -10},  {54, 5},   {14, 9},   {-16, 12},
          {-30, 24},  {-18, 42},   {-28, 61},  {-64, 66},  {-100, 54}, {-118, 24}};
}

void duodenum(Svg& svg) {
  constexpr double thickness = 30;
  const Points course{{-54, -72}, {-88, -73}, {-120, -54}, {-133, -8}, {-126, 44},
                      {-94, 73},  {-44, 78},  {0, 66},     {20, 44}};
  const Path gut = Path::curve(course);
  svg.draw(gut, {.stroke = outlineOf(gutColor), .width = thickness + 2, .roundEnds = false});
  svg.draw(gut, {.stroke = darker(gutColor, 0.1), .width = thickness, .roundEnds = false});
  svg.blurred(2.5, [&] {
    svg.placed({-1.5, -2}, 1, [&] {
      svg.draw(gut, {.stroke = gutColor, .width = 18, .roundEnds = false});
      svg.draw(gut, {.stroke = lighter(gutColor, 0.5), .width = 6, .roundEnds = false});
    });
  });
  const Points folds = spacedAlong(course, 13);
  for (std::size_t i = 1; i + 1 < folds.size(); ++i) {
    const double along = bearing(folds[i - 1], folds[i + 1]);
    const Point across = polar(thickness / 2, along + 90);
    svg.stroke(Path().moveTo(folds[i] + across).quadTo(folds[i] + polar(5, along), folds[i] - across * 0.7),
               outlineOf(gutColor).faded(0.28), 0.9);
  }
  for (const auto& [end, before] :
       {std::pair{course.front(), course[1]}, std::pair{course.back(), course.end()[-2]}}) {
    const double facing = bearing(before, end);
    body(svg, Path::ellipse(end, 6.5, thickness / 2 + 0.5, facing), lighter(gutColor, 0.35));
    svg.fill(Path::ellipse(end, 3.8, thickness / 2 - 3.5, facing), darker(bloodColor, 0.35));
  }
}

void lobules(Svg& svg) {
  int index = 0;
  for (const Tile& lobule : tiles({{-130, -90}, {155, -90}, {155, 75}, {-130, 75}}, 13)) {
    const Color color = glandColor.mixedWith(gutColor, 0.28 * scatter(++index));
    svg.draw(Path::roundedPolygon(lobule.corners, 4.5),
             {.fill = svg.lit(color), .stroke = darker(color, 0.2), .width = 0.5});
  }
}

void ducts(Svg& svg) {
  const Points course{{126, -58}, {92, -36}, {50, -23}, {0, -18}, {-44, -11}, {-76, 10}, {-121, 16}};
  const Points joints = spacedAlong(course, 15);
  Path branches;
  for (std::size_t i = 1; i + 2 < joints.size(); ++i) {
    const double upstream = bearing(joints[i], joints[i - 1]);
    const double side = i % 2 == 0 ? 1 : -1;
    const double length = 11 + 0.5 * static_cast<double>(i);
    branches.moveTo(joints[i]).quadTo(joints[i] + polar(length * 0.55, upstream + side * 30),
                                      joints[i] + polar(length, upstream + side * 55));
  }
  branches.add(Path("M-84 13 Q-72 36 -44 44 M-70 32 Q-72 42 -68 49"));
  const Path trunk = Path::curve(course);
  const Path wideTrunk = Path::curve({course.begin() + 2, course.end()});
  tube(svg, Path("M-82 -92 Q-87 -80 -88 -50 C-89 -20 -94 4 -121 12"), bileColor, 6);
  for (const auto& [color, rim] : {std::pair{outlineOf(glandColor), 1.3}, std::pair{ductColor, 0.0}}) {
    svg.stroke(branches, color, 1.5 + rim);
    svg.stroke(trunk, color, 3.2 + rim);
    svg.stroke(wideTrunk, color, 4.4 + rim);
  }
}

/// Islets have no duct: each lies among the gland's cells, between the duct's branches and clear of their
/// ends, and gives its insulin to the blood.
constexpr std::array<Point, 17> isletPlaces{{{-103, -20},
                                             {-70, -34},
                                             {-62, 22},
                                             {-92, 34},
                                             {-42, 28},
                                             {-49, -30},
                                             {-20, -4},
                                             {-6, -32},
                                             {12, -2},
                                             {26, -39},
                                             {70, -13},
                                             {54, -40},
                                             {97, -22},
                                             {100, -53},
                                             {40, -5},
                                             {122, -43},
                                             {134, -65}}};

/// Each islet is a pale cluster of a few cells, paler than the gland round it and nothing like the dark teal
/// dots that stand for insulin.
void islets(Svg& svg) {
  const Color cellRim = outlineOf(betaCellColor);
  for (const Point at : isletPlaces) {
    body(svg, Path::circle(at, 3.3), lighter(betaCellColor, 0.45), 0.5);
    for (const double around : {30.0, 150.0, 270.0})
      svg.stroke(Path::circle(at + polar(1.35, around), 1.15), cellRim, 0.35);
  }
}

/// The name of the islets, below the gland's body, with leaders to two of them. It is drawn in the
/// coordinates of the pancreas at full size, and its picture is the window `isletsNameWindow` on them.
constexpr Box isletsNameWindow = Box::around({79, 4}, {62, 56});

void isletsName(Svg& svg) {
  svg.placed(isletsNameWindow.center() * -1, 1, [&] {
    constexpr Point name{84, 22};
    for (const std::size_t islet : {10, 12}) leader(svg, name, isletPlaces.at(islet));
    label(svg, name, "islets");
  });
}

/// The islet that the lens of the translation lesson magnifies, ringed where it lies on the pancreas, and a
/// line from it to the rim of that lens, which stands `lensFromTheGland` from the gland's middle. It is drawn
/// in the coordinates of the pancreas at full size, and its picture is the window `magnifiedIsletWindow` on
/// them.
constexpr std::size_t magnifiedIslet = 6;
constexpr Point lensFromTheGland{99, -11};
constexpr double lensRim = 104;
constexpr double isletRing = 5;
constexpr Box magnifiedIsletWindow = Box::around({-11, -5}, {32, 16});

void magnifiedIsletMark(Svg& svg) {
  svg.placed(magnifiedIsletWindow.center() * -1, 1, [&] {
    const Point islet = isletPlaces.at(magnifiedIslet);
    svg.stroke(Path::circle(islet, isletRing), navy, 1.2);
    svg.line(islet + polar(isletRing, bearing(islet, lensFromTheGland)),
             lensFromTheGland + polar(lensRim, bearing(lensFromTheGland, islet)), navy, 0.9);
  });
}

void pancreas(Svg& svg) {
  tube(svg,
       Path::curve({{-28, -36},
                    {-16, -48},
                    {2, -46},
                    {22, -56},
                    {46, -53},
                    {68, -62},
                    {88, -61},
                    {106, -73},
                    {126, -72}}),
       bloodColor, 5.5);
  const Path gland = scalloped(glandOutline(), 12);
  svg.fill(gland, darker(glandColor, 0.16));
  svg.clipped(gland, [&] {
    lobules(svg);
    svg.blurred(5, [&] {
      svg.placed({-2, -5}, 1, [&] { svg.stroke(gland, Color::hex(0xA85F35).faded(0.36), 13); });
      svg.stroke(Path("M-94 -24 Q-70 -38 -30 -27 Q50 -30 120 -60"), white.faded(0.3), 14);
    });
  });
  svg.stroke(gland, outlineOf(glandColor), 1.1);
  ducts(svg);
  islets(svg);
  duodenum(svg);
}

/// A glow in the shape of the pancreas, which the body shows at a quarter of its size.
void pancreasGlow(Svg& svg) {
  const Path gland = Path::blob(transformed(glandOutline(), Transform::placing({}, 0, 0.24, 0.24)));
  svg.blurred(0.7, [&] { svg.draw(gland, {.fill = amber, .stroke = amber, .width = 2.5}); });
  body(svg, gland, amber, 0.7);
}

}  // namespace

void addPancreas(Album& album) {
  album.add("organ", {303, 194}, pancreas);
  album.add("organShade", {74, 48}, pancreasGlow);
  album.add("isletsName", isletsNameWindow.size(), isletsName);
  album.add("magnifiedIslet", magnifiedIsletWindow.size(), magnifiedIsletMark);
}

}  // namespace corvalis::art
