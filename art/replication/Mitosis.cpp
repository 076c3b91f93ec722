// One mitosis of a cell with four chromosomes, in layers and stages that lie in register.
#include <array>
#include <utility>

#include "motifs/Body.h"
#include "motifs/Chromosome.h"
#include "motifs/Label.h"
#include "replication/Chapters.h"
#include "replication/DividingCell.h"

namespace corvalis::art {
namespace {

constexpr Color maternal = Color::hex(0xD9779F);
constexpr double poleDistance = 70;
constexpr double nucleusRadius = 43;
constexpr double daughterDistance = 92;

struct Member {
  double length;
  Color color;
  double onEquator;  ///< The y at which it lines up.
  Point inNucleus;
  double tilt;
};

/// Two pairs, one of each pair from either parent.
constexpr std::array<Member, 4> genome{{{31, chromosomeColor, -40, {-17, -14}, 25},
                                        {21, maternal, -11, {16, -20}, -40},
                                        {31, maternal, 18, {18, 12}, 55},
                                        {21, chromosomeColor, 47, {-13, 22}, -65}}};

Chromosome chromosomeOf(const Member& member) {
  return {.length = member.length, .width = 5.6, .centromere = 0.46, .color = member.color};
}

Points roundCell(Point center, double xRadius, double yRadius) {
  return sample(0, 345, 24, [=](double angle) {
    const Point unit = polar(1 + 0.012 * std::sin(radians(5 * angle + 40)), angle);
    return center + Point{unit.x * xRadius, unit.y * yRadius};
  });
}

/// A nucleus between divisions: a nucleolus among long, thin threads of chromatin.
void looseChromatin(Svg& svg, Point center, double radius) {
  for (int thread = 0; thread < 4; ++thread) {
    const Point home = polar(0.43, 90 * thread + 40);
    Points course;
    for (int i = 0; i < 22; ++i) {
      const Point wander = polar(0.12 + 0.33 * scatter(i, thread), i * 83 + 70 * scatter(i, thread + 4));
      course.push_back(center + (home + wander) * radius);
    }
    svg.stroke(Path::curve(course), darker(genome.at(thread).color, 0.1), 0.9);
  }
  bead(svg, center + Point{0.1, -0.08} * radius, radius * 0.18, Color::hex(0x8E7CC8));
}

void condensed(Svg& svg, const Member& member, Point at, double tilt) {
  svg.placed(Transform::placing(at, tilt), [&] { duplicatedChromosome(svg, chromosomeOf(member)); });
}

void prophase(Svg& svg) {
  for (const Member& member : genome) condensed(svg, member, member.inNucleus, member.tilt);
}

void metaphase(Svg& svg) {
  for (const Member& member : genome) {
    for (const double side : {-1, 1})
      spindleFibre(svg, {side * (poleDistance - 6), 0}, {0, member.onEquator - 1});
    condensed(svg, member, {0, member.onEquator}, 0);
  }
}

/// A chromatid dragged by its centromere towards the pole on `side`, its arms trailing.
void dragged(Svg& svg, const Member& member, Point at, double side, double tilt) {
  Chromosome sister = chromosomeOf(member);
  sister.length *= 0.72;
  sister.width = 6.4;
  svg.placed(Transform::placing(at, tilt), [&] { chromatid(svg, sister, -side * 1.15); });
}

/// The sisters, `apart` units either side of the equator.
void anaphase(Svg& svg, double apart) {
  for (const double side : {-1, 1}) {
    for (const Member& member : genome) {
      const Point at{side * (apart - std::abs(member.onEquator) * 0.1),
                     (member.onEquator - apart / 15) * (1 - apart / 240)};
      spindleFibre(svg, {side * (poleDistance - 6), 0}, at);
      dragged(svg, member, at, side, -side * at.y * apart / 130);
    }
  }
}

void telophase(Svg& svg) {
  Points outline{{0, -30}};
  for (const Point& p : sample(-138, 138, 11, [](double angle) { return polar(1, angle); }))
    outline.push_back({80 + 84 * p.x, 71 * p.y});
  for (const Point& opposite : transformed(outline, Transform::placing({}, 180))) outline.push_back(opposite);
  cellBody(svg, outline, {{-142, 0}, {142, 0}});
  spindle(svg, {-60, 0}, {60, 0}, 14);
  for (const double side : {-1, 1}) {
    const Point center{side * 88, 0};
    nucleusWithPores(svg, center, 36);
    centrosome(svg, {side * 142, 0});
    for (const Member& member : genome) {
      svg.placed(Transform::placing(center + member.inNucleus * 0.8, member.tilt),
                 [&] { chromatid(svg, chromosomeOf(member), 0.35); });
    }
  }
}

void daughterCells(Svg& svg) {
  for (const double side : {-1, 1}) {
    const Point center{side * daughterDistance, 0};
    const Point pole = center + Point{side * 55, -4};
    cellBody(svg, roundCell(center, 82, 71), {pole});
    nucleusWithPores(svg, center, 38);
    looseChromatin(svg, center, 38);
    centrosome(svg, pole, false);
  }
}

/// The cell from which the lesson takes one chromosome to look at: the leftmost lies under the lens.
void cellWithChromosomes(Svg& svg) {
  constexpr std::array<Point, 4> places{{{-41, -5}, {-6, 10}, {22, -9}, {50, 6}}};
  constexpr std::array<double, 4> tilts{0, 70, 105, 65};
  const Points poles{{5, -64}, {5, 64}};
  cellBody(svg, roundCell({5, 0}, 84, 87), poles);
  spindle(svg, poles[0], poles[1], 56);
  for (const Point& pole : poles) {
    for (const Point& place : places) spindleFibre(svg, pole, place, 0.8);
    centrosome(svg, pole);
  }
  for (std::size_t i = 0; i < genome.size(); ++i) condensed(svg, genome.at(i), places.at(i), tilts.at(i));
}

/// The same cell between divisions, as the lens looks into it: a nucleus of loose chromatin where the
/// chromosome was, one centrosome beside it, and no spindle.
void cellBetweenDivisions(Svg& svg) {
  constexpr Point nucleus{-24, 2};
  constexpr double radius = 50;
  constexpr Point pole{52, -46};
  cellBody(svg, roundCell({5, 0}, 84, 87), {pole});
  nucleusWithPores(svg, nucleus, radius);
  looseChromatin(svg, nucleus, radius);
  centrosome(svg, pole, false);
}

}  // namespace

void addMitosis(Album& album) {
  const auto layer = [&](const std::string& name, const std::function<void(Svg&)>& draw, double width = 187) {
    album.add(name, {width, 177}, [=](Svg& svg) { svg.placed({0, -10}, 1, [&] { draw(svg); }); });
  };
  // The stages' names are pictures of their own, so that one can give way to the next without the two
  // showing over each other. Each stands centred under its stage.
  for (const auto& [name, stage] : {std::pair{"stageInterphase", "interphase"},
                                    {"stageProphase", "prophase"},
                                    {"stageMetaphase", "metaphase"},
                                    {"stageAnaphase", "anaphase"},
                                    {"stageTelophase", "telophase"},
                                    {"stageDaughterCells", "two daughter cells"}}) {
    const std::string words = stage;
    album.add(name, {110, 20}, [words](Svg& svg) { label(svg, Point{0, 0}, words); });
  }
  const auto centrosomes = [](Point one, Point other, double spindleHalfWidth) {
    return [=](Svg& svg) {
      if (spindleHalfWidth > 0) spindle(svg, one, other, spindleHalfWidth);
      // Between divisions no microtubules radiate from them yet.
      for (const Point& at : {one, other}) centrosome(svg, at, spindleHalfWidth > 0);
    };
  };
  layer("CellBase", [](Svg& svg) {
    cellBody(svg, roundCell({}, 90, 75),
             {{-poleDistance, 0}, {-40, -49}, {0, -58}, {40, -49}, {poleDistance, 0}});
  });
  layer("NucleusReplicationLearn", [](Svg& svg) { nucleusWithPores(svg, {}, nucleusRadius); });
  layer("centriole", centrosomes({-11, -58}, {11, -58}, 0));
  layer("centriole_2", centrosomes({-40, -49}, {40, -49}, 4));
  layer("centriole_3", centrosomes({-poleDistance, 0}, {poleDistance, 0}, 52));
  layer("chromosomes_1", [](Svg& svg) { looseChromatin(svg, {}, nucleusRadius); });
  layer("chromosomes_2", prophase);
  layer("chromosomes_3", metaphase);
  layer("chromosomes_4", [](Svg& svg) { anaphase(svg, 23); });
  layer("chromosomes_5", [](Svg& svg) { anaphase(svg, 45); });
  layer("AllCell_6", telophase, 374);
  layer("AllCell_7", daughterCells, 374);
  album.add("cellMitosis", {190, 184}, cellWithChromosomes);
  album.add("cellInterphase", {190, 184}, cellBetweenDivisions);
}

}  // namespace corvalis::art
