#include "motifs/Ribosome.h"

#include "biology/ModelMrna.h"
#include "motifs/Body.h"

namespace corvalis::art {
namespace {

// Both within -1 to 1 each way. The large one wears the crown of three bumps that electron microscopes show.
// clang-format off
const Points largeOutline{
    {0, 1}, {-0.45, 1}, {-0.72, 0.98}, {-0.91, 0.82}, {-0.99, 0.45}, {-0.96, 0.08}, {-0.88, -0.16},
    {-0.87, -0.46}, {-0.73, -0.74}, {-0.52, -0.82}, {-0.36, -0.82}, {-0.2, -0.95}, {0.04, -1}, {0.26, -0.94},
    {0.41, -0.83}, {0.58, -0.85}, {0.78, -0.74}, {0.89, -0.46}, {0.9, -0.16}, {0.97, 0.1}, {0.99, 0.48},
    {0.92, 0.83}, {0.75, 0.98}, {0.45, 1}};

const Points smallOutline{
    {0, -1}, {-0.45, -1}, {-0.74, -0.99}, {-0.93, -0.82}, {-0.99, -0.36}, {-0.91, 0.16}, {-0.72, 0.5},
    {-0.52, 0.6}, {-0.34, 0.84}, {0, 0.99}, {0.34, 0.93}, {0.58, 0.66}, {0.78, 0.5}, {0.94, 0.12},
    {0.99, -0.4}, {0.94, -0.83}, {0.78, -0.99}, {0.45, -1}};
// clang-format on

/// A subunit is mostly RNA, shown folded into hairpins, with small proteins set among them.
void rnaAndProteins(Svg& svg, const Box& box, Color color) {
  constexpr double spacing = 16;
  const Path hairpin("M-8 -4Q-7 -1.2 -4 -1.2H1.5C4 -5 8 -3 8 0S4 5 1.5 1.2H-4Q-7 1.2 -8 4");
  int index = 0;
  for (double y = box.top + 6; y < box.bottom; y += spacing) {
    for (double x = box.left + 4; x < box.right; x += spacing, ++index) {
      const Point at{x + 7 * scatter(index, 1), y + 7 * scatter(index, 2) - 3.5};
      const double angle = 360 * scatter(index, 3);
      if (scatter(index, 4) < 0.3) {
        svg.faded(0.4, [&] { body(svg, Path::ellipse(at, 5.4, 4, angle), lighter(color, 0.15), 0.5); });
        continue;
      }
      svg.placed(Transform::placing(at, angle, 0.9, 0.9),
                 [&] { svg.stroke(hairpin, darker(color, 0.45).faded(0.15), 1.1); });
    }
  }
}

Points fitted(const Points& unitOutline, const Box& box) {
  return transformed(unitOutline, Transform::placing(box.center(), 0, box.width() / 2, box.height() / 2));
}

/// A subunit's body with `hollows` cut into it.
void subunit(Svg& svg, const Points& unitOutline, const Box& box, Color color, const Svg::Drawing& hollows) {
  const Points outline = fitted(unitOutline, box);
  protein(svg, outline, color);
  svg.clipped(Path::blob(outline), [&] {
    rnaAndProteins(svg, box, color);
    hollows();
  });
  svg.stroke(Path::blob(outline), outlineOf(color), 1);
}

/// A hollow for one tRNA. Its top lies in shadow, so that an amino acid or a highlight stands out there.
void pocket(Svg& svg, double x, double top, double bottom) {
  const Path shape = Path::rectangle({x - 19, top, x + 19, bottom + 30}, 19);
  svg.fill(shape, svg.linear({0, top}, {0, bottom},
                             {{0, darker(largeSubunitColor, 0.3)},
                              {0.22, darker(largeSubunitColor, 0.08)},
                              {0.5, lighter(largeSubunitColor, 0.62)},
                              {0.8, lighter(largeSubunitColor, 0.82)}}));
  svg.clipped(shape, [&] {
    svg.placed({1.2, 1.6}, 1, [&] { svg.stroke(shape, outlineOf(largeSubunitColor).faded(0.16), 4); });
  });
  svg.stroke(shape, darker(largeSubunitColor, 0.22), 0.8);
}

/// The small subunit's share of a site. It is dark, to carry light lettering.
void bed(Svg& svg, double x, double top, double bottom) {
  const Path shape = Path::rectangle({x - 19, top - 30, x + 19, bottom}, 19);
  const Color shade = Color::hex(0x2A7F73);
  svg.placed({0.4, 1}, 1, [&] { svg.fill(shape, lighter(smallSubunitColor, 0.6)); });
  svg.fill(shape, svg.linear({0, top}, {0, bottom}, {{0, darker(shade, 0.25)}, {1, lighter(shade, 0.06)}}));
}

}  // namespace

void largeSubunit(Svg& svg, const Box& box, double pSiteX, bool exitOpen) {
  const double pocketTop = box.top + 21;
  const auto pockets = [&] {
    for (const int site : {-1, 0, 1}) pocket(svg, pSiteX + site * insulin::codonShift, pocketTop, box.bottom);
  };
  if (!exitOpen) {
    subunit(svg, largeOutline, box, largeSubunitColor, pockets);
    return;
  }
  // The E site's pocket runs on up through the subunit's top, open there, the way the spent tRNAs leave: the
  // subunit is drawn beside it, and the channel within the subunit's outline, unedged at its mouth.
  const double exitX = pSiteX - insulin::codonShift;
  const Box around{box.left - 2, box.top - 2, box.right + 2, box.bottom + 2};
  const Path besideTheChannel = Path::polygon({{around.left, around.top},
                                               {exitX - 19, around.top},
                                               {exitX - 19, pocketTop},
                                               {exitX + 19, pocketTop},
                                               {exitX + 19, around.top},
                                               {around.right, around.top},
                                               {around.right, around.bottom},
                                               {around.left, around.bottom}});
  svg.clipped(besideTheChannel, [&] { subunit(svg, largeOutline, box, largeSubunitColor, pockets); });
  svg.clipped(Path::blob(fitted(largeOutline, box)), [&] { pocket(svg, exitX, box.top - 19, box.bottom); });
}

void smallSubunit(Svg& svg, const Box& box, double pSiteX) {
  subunit(svg, smallOutline, box, smallSubunitColor, [&] {
    for (const int site : {-1, 0, 1}) {
      bed(svg, pSiteX + site * insulin::codonShift, box.top, box.top + box.height() * 0.62);
    }
  });
}

void distantRibosome(Svg& svg, const Box& box, double apart) {
  const double cleft = box.top + box.height() * 0.63;
  body(svg, Path::blob(fitted(smallOutline, {box.left, cleft + apart, box.right, box.bottom + apart})),
       smallSubunitColor, 0.7);
  body(svg, Path::blob(fitted(largeOutline, {box.left, box.top, box.right, cleft})), largeSubunitColor, 0.7);
}

}  // namespace corvalis::art
