#include "transcription/GrowingRna.h"

#include <algorithm>
#include <cmath>

#include "biology/ModelGene.h"
#include "engine/Text.h"

namespace corvalis {
namespace {

/// From the centre of an upright nucleotide's picture down to its backbone.
constexpr double backboneDepth = 10;
/// How far below its place in the row a nucleotide appears, in the open DNA, before it rises to pair: close
/// under the template that it pairs with, far above the coding strand.
constexpr double entryDepth = 22;
/// How far the RNA drops from the template once it is let go.
constexpr double releasedDrop = 6;

}  // namespace

std::pair<Point, double> GrowingRna::alongExit(double along) const {
  const auto& course = exit_.course;
  for (std::size_t leg = 1; leg < course.size(); ++leg) {
    const Point step = course[leg] - course[leg - 1];
    const double length = std::hypot(step.x, step.y);
    if (along <= length || leg + 1 == course.size()) {
      return {course[leg - 1] + step * (along / length), degrees(std::atan2(step.y, step.x))};
    }
    along -= length;
  }
  return {};
}

GrowingRna::GrowingRna(const Context& given, int length, Point first, bool isCapped, RnaExit exit)
    : Content(given), first_(first), exit_(exit) {
  sticks = Nodes::of(length, [&](int i) -> Node& {
    const std::string path = std::string("img/nucleotideStick") + letterOf(modelGene::transcriptAt(i));
    return picture(path + ".png", {23, 38}, {rowX(i), first.y});
  });
  if (isCapped) {
    // The capped end carries its name beside the cap wherever it goes; the 3' end's shows once the whole RNA
    // lies free of the polymerase. Both stand on the backbone, 10 below a stick's middle.
    constexpr double backbone = 10;
    const TextStyle endName{.font = {13}, .color = black};
    Group& capped = group({rowX(-1), first.y});
    capped.add<Image>("img/rnaCap.png", Size{23, 38}, Point{});
    capName = &capped.add<Text>("5'", Point{modelGene::pitch / 2 + 8, backbone}, endName);
    cap = capped;
    threePrimeEnd =
        with(add<Text>("3'", Point{rowX(length - 1) - modelGene::pitch / 2 - 8, first.y + backbone}, endName),
             {.alpha = 0});
  }
  remember(back_);
  remember(slide_);
}

double GrowingRna::rowX(int index) const {
  return first_.x - modelGene::pitch * index;
}

double GrowingRna::alongOf(int index) const {
  return rowX(index) - back_ + slide_;
}

Change GrowingRna::placeOf(int index) const {
  const double behind = alongOf(index);
  // Once the RNA is let go, it drops clear of the template, which it no longer pairs with, and the part still
  // in the row slides along toward the way out.
  const double drop = std::min(slide_, releasedDrop);
  if (behind <= 0) return {.at = Point{rowX(index) + slide_, first_.y + drop}, .rotation = 0};
  const auto [backbone, heading] = alongExit(behind);
  const Point leaves{back_, first_.y + backboneDepth + drop};
  return {.at = leaves + backbone + polar(backboneDepth, heading - 90), .rotation = heading};
}

Cue GrowingRna::grow(int first, int end, int delay, int interval) {
  Cue landing;
  for (int index = first; index < end; ++index) {
    Node& stick = sticks[index];
    delay += interval;
    if (stick.alpha > 0) continue;  // It joined while the learner dragged the polymerase.
    // It comes up inside the enzyme, between the strands, to the template base that is read next, in the
    // last half second before it lands, once the polymerase has opened that base; where they come faster,
    // in the time between two, lest it rise ahead of the bubble.
    const int rise = std::min(500, interval);
    const int rises = delay - interval + 1000 - rise;
    // It lands paired, as the newest always is, even where the polymerase, by the end of the moves already
    // set going, will have carried it on past the template; those moves take it out in their time.
    const bool leavesLater = alongOf(index) > 0;
    set(stick, leavesLater ? Change{.at = Point{rowX(index), first_.y}, .rotation = 0} : placeOf(index));
    fadeIn(stick, {rises, std::min(200, rise)});
    landing = tweenFrom(stick, {.y = first_.y + entryDepth}, {rises, rise});
  }
  return landing;
}

Cue GrowingRna::peelOff(Timing timing) {
  Cue done = tween(*this, {}, timing);
  for (int index = 0; index < sticks.size(); ++index) {
    if (alongOf(index) <= 0) continue;
    Node& stick = sticks[index];
    set(stick, {.at = Point{rowX(index), first_.y}, .rotation = 0});
    tween(stick, placeOf(index), timing);
  }
  return done;
}

Cue GrowingRna::follow(double polymeraseX, Timing timing) {
  const double fromBack = back_;
  back_ = polymeraseX + exit_.leavesAt;
  return moveOn(fromBack, slide_, timing);
}

Cue GrowingRna::moveOn(double fromBack, double fromSlide, Timing timing) {
  const auto wasPaired = [&](int index) { return rowX(index) - fromBack + fromSlide <= 0; };
  const bool slides = fromSlide != slide_;
  Cue done = tween(*this, {}, timing);
  for (int index = 0; index < sticks.size(); ++index) {
    if (wasPaired(index) && alongOf(index) <= 0 && !slides) continue;
    tween(sticks[index], placeOf(index), timing);
  }
  tween(cap, placeOf(-1), timing);
  const double fromAlong = rowX(0) - fromBack + fromSlide;
  // The cap appears when the 5' end comes out, which the tween reaches part of the way through.
  const double toAlong = alongOf(0);
  if (cap.size() == 1 && cap[0].alpha == 0 && fromAlong < exit_.clearAt && toAlong >= exit_.clearAt) {
    const double share = std::isfinite(fromAlong) ? (exit_.clearAt - fromAlong) / (toAlong - fromAlong) : 0;
    fadeIn(cap, {timing.delay + static_cast<int>(share * timing.duration), 200});
  }
  return done;
}

void GrowingRna::keepUpWith(double polymeraseX) {
  back_ = polymeraseX + exit_.leavesAt;
  const double reading = polymeraseX + modelGene::readingX;
  for (int index = 0; index < sticks.size(); ++index) {
    Node& stick = sticks[index];
    set(stick, placeOf(index));
    // Half a base's leeway, lest the one being read stay unseen for a rounding error in its place.
    if (stick.alpha == 0 && rowX(index) >= reading - modelGene::pitch / 2) fadeIn(stick, {1, 150});
  }
  set(cap, placeOf(-1));
  if (alongOf(0) >= exit_.clearAt) set(cap, {.alpha = 1});
}

Cue GrowingRna::leave(double polymeraseX, Timing timing) {
  // Its newest nucleotide comes out just clear of the enzyme. It goes there in short legs, so that each
  // nucleotide keeps to the way out, where a single tween would cut across its bend and over the enzyme's
  // wall.
  constexpr int legs = 25;
  const double fromSlide = slide_;
  const double toSlide = exit_.leavesAt - modelGene::readingX + exit_.clearAt + 10;
  Cue done;
  for (int leg = 0; leg < legs; ++leg) {
    const double legBack = back_;
    const double legSlide = slide_;
    back_ = polymeraseX + exit_.leavesAt;
    slide_ = fromSlide + (toSlide - fromSlide) * (leg + 1) / legs;
    const int from = timing.delay + timing.duration * leg / legs;
    const int to = timing.delay + timing.duration * (leg + 1) / legs;
    done = moveOn(legBack, legSlide, {from, to - from});
  }
  return done;
}

Cue GrowingRna::straighten(double drop, Timing timing) {
  back_ = std::numeric_limits<double>::infinity();
  slide_ = 0;
  Cue done;
  for (int index = 0; index < sticks.size(); ++index)
    done = tween(sticks[index], {.at = Point{rowX(index), first_.y + drop}, .rotation = 0}, timing);
  tween(cap, {.at = Point{rowX(-1), first_.y + drop}, .rotation = 0}, timing);
  return done;
}

}  // namespace corvalis
