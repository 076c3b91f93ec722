// The names, end marks and signs that appear around the fork.
#include "motifs/Enzyme.h"
#include "motifs/Label.h"
#include "replication/Chapters.h"

namespace corvalis::art {
namespace {

/// The lesson's template names, which say that they hold for the fork that it follows.
constexpr Size ourForksTemplateName{156, 20};

void namePointingAt(Svg& svg, Point center, std::string_view name, Point thing) {
  leader(svg, center, thing);
  label(svg, center, name);
}

void startingLabels(Svg& svg) {
  namePointingAt(svg, {-150, -20}, "helicase", {-194, -20});
  namePointingAt(svg, {-30, -8}, "parent DNA", {-30, 13});
  namePointingAt(svg, {125, -20}, "origin of replication", {125, 1.5});
}

/// It names the origin, where helicase is on its way to part the strands.
void helicaseLabel(Svg& svg) {
  leader(svg, {}, {0, 12});
  label(svg, Point{0, -5}, "origin", 9.5);
}

/// Above the enzyme, clear of the primer beside it and of the origin's line.
void polymeraseLabel(Svg& svg) {
  leader(svg, {}, {0, 12});
  label(svg, {-50, -13.5, 50, 4.5}, "DNA polymerase III", 9.5);
}

/// Beside polymerase III where it is drawn at half size between the strands, too small to hold its own name:
/// the name on its right, at its height, with a short line to its side.
void hoveringPolymeraseLabel(Svg& svg) {
  leader(svg, {-13, 0}, {-29, 0});
  label(svg, Point{9, 0}, "Pol III", 9.5);
}

/// Below the leading strand's primer, pointing up at its 3' nucleotide from the right of the name, which
/// lies under polymerase III and so clear of the origin's line.
void leadingPrimerLabel(Svg& svg) {
  leader(svg, {20, 9}, {20, -17});
  label(svg, Point{0, 9}, "RNA primer", 9.5);
}

/// A fork in small, at an edge of the screen, since the real one has gone on beyond it: the way it went, and
/// its name. Short, to leave the strands' sites clear. It is drawn from the edge inwards, `heading` -1 for
/// the left edge and 1 for the right.
void forkDirection(Svg& svg, std::string_view name, double heading) {
  label(svg, svg.bounds(), "", 14);
  const double edge = svg.bounds().right * heading;
  const auto inward = [&](double from) { return edge - heading * from; };
  arrow(svg, {{inward(14), 0}, {inward(4), 0}}, navy, 1.6);
  for (const double side : {-1, 1}) {
    const auto course = [&, side](double from) {
      return Point{inward(from), side * (1.2 + 4.6 * ease(from, 22, 36))};
    };
    svg.stroke(Path::polyline(sample(17, 38, 20, course)), parentDna, 1.6);
  }
  svg.placed({inward(22), 0}, 0.17, [&] { helicase(svg, Box::around({}, {48, 80})); });
  // Clear of the round end of the label.
  const double words = (38 + 2 * svg.bounds().right - svg.bounds().bottom / 2) / 2;
  svg.text({inward(words), 0.5}, name, {.size = 9.5, .color = navy});
}

/// Where helicase first parted the strands, and both forks set off: a line across both parent strands, with
/// its name below them.
void originMark(Svg& svg) {
  const Box bounds = svg.bounds();
  for (double y = bounds.top + 1; y < bounds.bottom - 20; y += 6) svg.line({0, y}, {0, y + 3.5}, navy, 1.2);
  label(svg, Point{0, bounds.bottom - 9}, "origin", 9.5);
}

/// A template's name between those of its two ends, across the whole picture.
void templateName(Svg& svg, std::string_view left, std::string_view name, std::string_view right) {
  const double width = svg.bounds().width();
  label(svg, Box::around({}, {width, 17}), name, 9.5);
  svg.text({(-width / 2) + 9.5, 0}, left, {.size = 9.5, .color = tealLettering});
  svg.text({(width / 2) - 8.5, 0}, right, {.size = 9.5, .color = tealLettering});
}

/// Small enough that its white rim stays inside the picture.
void endMark(Svg& svg, std::string_view end) {
  svg.text({0.1, 0}, end, {.size = 10.5, .halo = white});
}

/// A ring about the place where one Okazaki fragment runs up to the primer of the next. It holds the two
/// bases either side of the joint, its sides in the gaps beyond them, and their ends' marks, which stand on
/// the backbone above them.
void fragmentsMeeting(Svg& svg) {
  const Path ring = Path::rectangle({-14.6, -23, 14.6, 22}, 8);
  svg.stroke(ring, white, 3.6);
  svg.stroke(ring, amber, 2.4);
}

/// The two Okazaki fragments on the screen, each under a bracket along its length, and their name between.
/// The picture's left end runs on under the fork's mark, as the left fragment runs on past it; the right
/// bracket ends where the right fragment runs up to the primer at the origin. The two meet over the ring.
void okazakiBrackets(Svg& svg) {
  const Box bounds = svg.bounds();
  constexpr double line = -4;
  constexpr double depth = 3;
  // From the middle of the lesson's screen: where the fragments meet, and where the right one ends.
  constexpr double fromCenter = -46.5;
  constexpr double joint = -141 - fromCenter;
  constexpr double end = 123.5 - fromCenter;
  svg.stroke(Path::polyline({{bounds.left, line}, {joint - 2, line}, {joint - 2, line + depth}}), navy, 1.1);
  bracket(svg, {joint + 2, line}, {end, line}, depth);
  label(svg, Point{36.5, 1.5}, "Okazaki fragments", 9);
}

/// The other fork's first fragment, on the upper template from the origin on past the right edge, under a
/// bracket that hugs that strand's backbone from below, well above the line of the two on the lower
/// molecule, its end turned up onto the backbone at the fragment's 3' end. It runs on past the screen's edge
/// with no end of its own.
void upperOkazakiBracket(Svg& svg) {
  const Box bounds = svg.bounds();
  constexpr double line = 1.5;
  constexpr double rise = 4.5;
  svg.stroke(Path::polyline({{bounds.left + 1, line - rise}, {bounds.left + 1, line}, {bounds.right, line}}),
             navy, 1.1);
}

/// The name of that third fragment, between the molecules under its bracket, level with the name of the other
/// two. Its padding is a little narrower than a label's, so that it fits between the origin and the edge of a
/// narrow screen.
void upperOkazakiName(Svg& svg) {
  label(svg, Box::around({}, {widthOf("Okazaki fragment", {.size = 9}) + 8, 16.2}), "Okazaki fragment", 9);
}

/// A bold sign with a white rim, so that it reads over anything.
void sign(Svg& svg, const Path& strokes, Color color) {
  svg.stroke(strokes, white, 8.5);
  svg.stroke(strokes, outlineOf(color), 6.2);
  svg.stroke(strokes, svg.linear({-10, -10}, {10, 10}, {{0, lighter(color, 0.2)}, {1, color}}), 4.8);
}

}  // namespace

void addForkLabels(Album& album) {
  album.add("captions", {394, 76}, startingLabels);
  album.add("labelHelicase", {100, 29}, helicaseLabel);
  album.add("labelRNAPrimer", {115, 30}, [](Svg& svg) {
    namePointingAt(svg, {0, -2.5}, "RNA primer", {0, 12.5});
  });
  album.add("labelPolymerase3", {100, 29}, polymeraseLabel);
  album.add("labelPolymerase3Beside", {62, 18}, hoveringPolymeraseLabel);
  album.add("labelLeadingPrimer", {70, 40}, leadingPrimerLabel);
  album.add("okazakiBracketUpper", {160, 8}, upperOkazakiBracket);
  album.add("labelOkazakiFragment", {92, 18}, upperOkazakiName);
  album.add("labelreplicationFork", {64, 18}, [](Svg& svg) { forkDirection(svg, "fork", -1); });
  album.add("labelOtherFork", {72, 28}, [](Svg& svg) { forkDirection(svg, "other\nfork", 1); });
  album.add("labelOrigin", {40, 170}, originMark);
  // Until the captions have told how each template is copied, each is named as a template by its ends alone.
  album.add("upperTemplate", {115, 20}, [](Svg& svg) { templateName(svg, "5'", "template", "3'"); });
  album.add("lowerTemplate", {115, 20}, [](Svg& svg) { templateName(svg, "3'", "template", "5'"); });
  album.add("leadingStrand", {115, 20}, [](Svg& svg) { templateName(svg, "5'", "leading template", "3'"); });
  album.add("laggingStrand", {115, 20}, [](Svg& svg) { templateName(svg, "3'", "lagging template", "5'"); });
  // Right of the origin each strand plays the other part for the other fork: these hold for ours alone.
  album.add("leadingTemplateOurFork", ourForksTemplateName,
            [](Svg& svg) { templateName(svg, "5'", "leading template (our fork)", "3'"); });
  album.add("laggingTemplateOurFork", ourForksTemplateName,
            [](Svg& svg) { templateName(svg, "3'", "lagging template (our fork)", "5'"); });
  album.add("prime3", {11, 12}, [](Svg& svg) { endMark(svg, "3'"); });
  album.add("prime5", {11, 12}, [](Svg& svg) { endMark(svg, "5'"); });
  album.add("circleZoom", {36, 52}, fragmentsMeeting);
  album.add("okazakiBrackets", {341, 20}, okazakiBrackets);
  album.add("x", {35, 25}, [](Svg& svg) { sign(svg, Path("M-8 -8L8 8M8 -8L-8 8"), Color::hex(0xD9232E)); });
  // The way that a polymerase can build along a template: away from the fork, to the right.
  album.add("buildsThisWay", {46, 22},
            [](Svg& svg) { sign(svg, Path("M-17 0L15 0M6 -7L15 0L6 7"), Color::hex(0x1E9E50)); });
  // The way that it cannot build: toward the fork, to the left, the cross laid over it.
  album.add("cannotBuildThisWay", {46, 22},
            [](Svg& svg) { sign(svg, Path("M17 0L-15 0M-6 -7L-15 0L-6 7"), Color::hex(0x5B6B86)); });
  album.add("v", {32, 31}, [](Svg& svg) { sign(svg, Path("M-11 1L-3.5 10L11 -10"), Color::hex(0x1E9E50)); });
}

}  // namespace corvalis::art
