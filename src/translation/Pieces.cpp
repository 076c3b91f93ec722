#include "translation/Pieces.h"

#include <cmath>
#include <utility>

#include "content/PeptideLink.h"

namespace corvalis {
namespace {

/// From the top of the ball to the foot of the anticodon.
constexpr Size tRNAWithBall{41, 103};

/// The path of the chain, from the amino acid in the P site: up between the P and A sites and out of the top
/// of the large subunit, along the ribosome's top towards the 3' end, and back above itself. The incoming
/// tRNAs pass below it. Place n holds the ball that joined n amino acids before the newest. The row above
/// lies a little less than a ball's height over the one below, to keep clear of the top of a wide screen.
constexpr std::array<Point, chainLength> chainPath{{
    {0, 0},     {20, -22},  {41, -35},  {64, -35},  {87, -35},  {110, -35}, {133, -35},   {156, -35},
    {179, -35}, {202, -35}, {225, -35}, {248, -35}, {271, -35}, {294, -35}, {318, -46.5}, {294, -57},
    {271, -57}, {248, -57}, {225, -57}, {202, -57}, {179, -57}, {156, -57},
}};

/// Where the path turns back, a ball that moved straight from one place to the next would cut the corner and
/// run into its neighbours. It passes half-way round the bend instead: these are the places it leaves, and
/// the points it passes.
constexpr std::array<std::pair<std::size_t, Point>, 2> roundTheBend{{{13, {305.5, -35}}, {14, {305.5, -58}}}};

}  // namespace

std::string ballPicture(AminoAcid acid, BallColor color) {
  return (color == BallColor::Grey ? "img/grey" : "img/ball") + lowerCaseSymbolOf(acid) + ".png";
}

TRNAGroup::TRNAGroup(int number, Point at, BallColor color)
    : Group(at),
      body(add<Image>("img/trna" + std::to_string(number) + ".png", size)),
      ball(add<Image>(ballPicture(insulin::aminoAcidNumber(number), color), ballSize, ballOffset)) {}

Point TRNAGroup::exitPoint(const Screen& screen) {
  return {screen.left - tRNAWithBall.width, screen.top - tRNAWithBall.height};
}

Point TRNAGroup::entryPoint(const Screen& screen) {
  // Tilted, it reaches a little further to either side than it is wide.
  return {screen.right + tRNAWithBall.height / 2, screen.centerY - 36 - aboveTheCodons};
}

Point TRNAGroup::tiltedAnticodon() {
  const double tilt = radians(arrivalTilt);
  return {-anticodonOffset.y * std::sin(tilt), anticodonOffset.y * std::cos(tilt)};
}

PolypeptideGroup::PolypeptideGroup(int length, Point at, Newest newest) : Group(at) {
  for (int number = 1; number <= chainLength; ++number) {
    const bool isShown = number <= length;
    balls_.add(add<Image>(ballPicture(insulin::aminoAcidNumber(number)), ballSize,
                          ballPlace(number, isShown ? length : number, isShown ? newest : Newest::InASite)));
    if (!isShown) ball(number).alpha = 0;
  }
  for (int number = 1; number < chainLength; ++number)
    links_.add(add<PeptideLink>(ball(number), ball(number + 1)));
}

std::optional<Point> PolypeptideGroup::bendOnTheWay(int ball, int newest) {
  const auto place = static_cast<std::size_t>(newest - 1 - ball);
  for (const auto& [from, halfWay] : roundTheBend) {
    if (from == place) return halfWay;
  }
  return std::nullopt;
}

Point PolypeptideGroup::ballPlace(int number, int length, Newest newest) {
  if (number == length && newest == Newest::InASite) return {insulin::codonShift, 0};
  return chainPath.at(length - number);
}

// The picture's fade lies on its inner side, and the edge `fadeWidth` out from there.
StrandRunsOn::StrandRunsOn(Edge edge, Point at)
    : Image(edge == Edge::Left ? "img/strandRunsOnLeft.png" : "img/strandRunsOnRight.png", size,
            at + Point{edge == Edge::Left ? fadeWidth - size.width / 2 : size.width / 2 - fadeWidth, 0}) {}

WayToEnd::WayToEnd(StrandRunsOn::Edge edge, const Screen& screen, double height)
    : Image(edge == StrandRunsOn::Edge::Left ? "img/wayTo5.png" : "img/wayTo3.png", size,
            {edge == StrandRunsOn::Edge::Left ? screen.left + size.width / 2 + 3
                                              : screen.right - size.width / 2 - 3,
             height}) {}

MRNAStrand::MRNAStrand(Point at) : Group(at) {
  double left = 0;
  const auto append = [&](const char* path, double width) {
    add<Image>(path, Size{width, 20}, Point{left + width / 2, 0});
    left += width;
  };
  append("img/mRNApart1.png", 327);
  append("img/mRNApart2.png", 367);
  append("img/mRNApart3.png", 519);
}

}  // namespace corvalis
