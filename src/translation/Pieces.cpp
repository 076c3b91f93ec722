#include "translation/Pieces.h"

namespace corvalis {
namespace {

/// From the top of the ball to the foot of the anticodon.
constexpr Size tRNAWithBall{41, 103};

constexpr std::array<Point, chainLength> ballPlaces{{
    {320, 70}, {301, 83},  {282, 97},  {263, 111}, {249, 93}, {239, 73}, {220, 60}, {201, 73},
    {189, 93}, {173, 110}, {150, 108}, {132, 93},  {119, 74}, {109, 54}, {99, 34},  {89, 14},
    {79, -7},  {69, -27},  {49, -37},  {26, -35},  {10, -20}, {0, 0},
}};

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
  return {screen.right + tRNAWithBall.width, screen.top + tRNAWithBall.height};
}

PolypeptideGroup::PolypeptideGroup(int length, Point at) : Group(at) {
  for (int number = 1; number <= chainLength; ++number) {
    balls_.add(
        add<Image>(ballPicture(insulin::aminoAcidNumber(number)), ballSize, ballPlaces.at(number - 1)));
    if (number > length) ball(number).alpha = 0;
  }
}

MRNAStrand::MRNAStrand(Point at) : Group(at) {
  double left = 0;
  const auto append = [&](const char* path, double width) {
    add<Image>(path, Size{width, 20}, Point{left + width / 2, 0});
    left += width;
  };
  append("img/mRNApart1.png", 327);
  append("img/mRNApart2.png", 367);
  append("img/mRNApart3.png", 369);
}

}  // namespace corvalis
