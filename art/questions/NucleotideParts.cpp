// One nucleotide cut into its three unnamed parts, for the learner to choose from. All are drawn in the
// coordinates of the whole.
#include <string>

#include "motifs/Body.h"
#include "motifs/Nucleotide.h"
#include "questions/Chapters.h"

namespace corvalis::art {
namespace {

constexpr Point phosphateAt{-100, -55};
constexpr Point sugarAt{0, 14.2};  ///< Puts carbon 1' on the x axis.
constexpr double sugarBond = 40;

/// A wrong part, once chosen, is ruled out as a wrong option of the other questions is: faded, in a grey rim.
constexpr double ruledOut = 0.4;
constexpr Color ruledOutRim = Color::hex(0x7D8797);

/// The tinted ground of a part, which is rimmed once it is chosen.
void ground(Svg& svg, const Path& outline, Color color, bool isChosen, Color glow = ruledOutRim) {
  if (isChosen) svg.stroke(outline, glow, 9);
  body(svg, outline, lighter(color, 0.55));
}

/// The bonds from the sugar to its neighbours. Each part repeats them over its own ground.
void links(Svg& svg) {
  svg.line({-94, -23}, {-76, -2}, ink, 1.3);
  svg.line({44, 0}, {121, 0}, ink, 1.3);
}

/// It is the answer, so it glows green.
void phosphatePart(Svg& svg, bool isChosen) {
  ground(svg, Path::circle(phosphateAt, 43), phosphateColor, isChosen, Color::hex(0x2FA85A));
  Molecule group(13);
  addPhosphate(group, Transform::placing(phosphateAt, 90, 27, -27));
  group.draw(svg);
  links(svg);
}

void sugarPart(Svg& svg, bool isChosen) {
  Molecule sugar(13);
  addSugar(sugar, NucleicAcid::DNA, Transform::placing(sugarAt, 0, sugarBond, sugarBond));
  sugar.atom("C5'", {-72, 5}, "H_2C");
  const Points rim = sample(-90, 198, 5, [](double angle) { return sugarAt + polar(59, angle); });
  svg.faded(isChosen ? ruledOut : 1, [&] {
    ground(svg, Path::roundedPolygon(rim, 12), sugarColor, isChosen);
    sugar.draw(svg);
  });
  links(svg);
}

void basePart(Svg& svg, bool isChosen) {
  const Path pointed = Path::roundedPolygon({{83, -22}, {220, -22}, {247, 14}, {220, 50}, {83, 50}}, 8);
  Molecule adenine(10);
  addBase(adenine, Base::A, Transform::placing({149.6, 25.2}, 42, 17, 17), Attachment::Sugar);
  svg.faded(isChosen ? ruledOut : 1, [&] {
    ground(svg, pointed, colorOf(Base::A), isChosen);
    adenine.draw(svg);
  });
  links(svg);
}

void addPart(Album& album, const std::string& name, Size size, Point center, void (*part)(Svg&, bool)) {
  for (const bool isChosen : {false, true}) {
    album.add(name + (isChosen ? "_down" : "_up"), size,
              [=](Svg& svg) { svg.placed(center * -1, 1, [&] { part(svg, isChosen); }); });
  }
}

}  // namespace

void addNucleotideParts(Album& album) {
  album.add("binds", {186, 34}, links);
  addPart(album, "P", {99, 97}, phosphateAt, phosphatePart);
  addPart(album, "pentose", {166, 156}, {-9, 29}, sugarPart);
  addPart(album, "rest", {173, 83}, {164, 14}, basePart);
}

}  // namespace corvalis::art
