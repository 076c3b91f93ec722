#include "transcription/GrowingRna.h"

#include "biology/ModelGene.h"

namespace corvalis {
namespace {

/// From the centre of an upright nucleotide's picture down to its backbone.
constexpr double backboneDepth = 10;

}  // namespace

GrowingRna::GrowingRna(const Context& given, int length, Point first) : Content(given), first_(first) {
  sticks = Nodes::of(length, [&](int i) -> Node& {
    const std::string path = std::string("img/nucleotideStick") + letterOf(modelGene::transcriptAt(i));
    return picture(path + ".png", {23, 38}, first - Point{modelGene::pitch * i, 0});
  });
}

Cue GrowingRna::grow(int first, int end, int delay, int interval) {
  Cue landing;
  for (Node& stick : sticks.slice(first, end)) {
    fadeIn(stick, {delay, 0});
    landing = tweenFrom(stick, {.x = screen.right + 23, .y = screen.centerY + 10}, {delay, 1000});
    delay += interval;
  }
  return landing;
}

void GrowingRna::bend(std::initializer_list<double> slopes, Timing timing) {
  constexpr double half = modelGene::pitch / 2;
  int index = static_cast<int>(slopes.size());
  Point joint = first_ + Point{half - modelGene::pitch * index, backboneDepth};
  for (const double slope : slopes) {
    const Point at = joint + polar(half, slope) + polar(backboneDepth, slope - 90);
    tween(sticks[--index], {.at = at, .rotation = slope}, timing);
    joint = joint + polar(modelGene::pitch, slope);
  }
}

}  // namespace corvalis
