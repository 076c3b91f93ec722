// The structural formulas of the pyrimidines, the purines and the two base pairs of DNA.
#include "motifs/Label.h"
#include "motifs/Nucleotide.h"
#include "motifs/SchematicNucleotide.h"
#include "motifs/Strand.h"
#include "replication/Chapters.h"

namespace corvalis::art {
namespace {

// Draws the bases singly by family, then joined in pairs, along with highlights for their rings
// and hydrogen bonds. Formulas and highlights take their coordinates from one source, Family for
// single bases and pairOf for pairs, so moving a base there moves both. Each drawing builds its
// molecule afresh instead of sharing one.
constexpr Lettering heading{.size = 15, .color = navy};
constexpr Lettering remark{.size = 10, .color = navy, .weight = Weight::Regular};

/// A base's name, after the shape that stands for it everywhere else.
void nameTag(Svg& svg, Base which, Point center) {
  const Lettering lettering{.size = 13, .color = navy};
  // The shape goes left of the name by half the name's width and 2 more. For a name 60 wide that
  // is 32 left of center, while the name itself moves 10 right to make room.
  base(svg, which, center + Point{-widthOf(nameOf(which), lettering) / 2 - 2, 11}, pointingUp,
       {.width = 15, .length = 21, .letterSize = 11});
  svg.text(center + Point{10, 0}, nameOf(which), lettering);
}

struct Family {
  struct Member {
    Base base;
    double x;  ///< Of its six-ring.
    std::string foundIn;
  };
  std::string title;
  double bondLength;
  std::vector<Member> members;

  [[nodiscard]] Molecule formulaOf(const Member& member) const {
    Molecule molecule(13);
    addBase(molecule, member.base, Transform::placing({member.x, 1}, -30, bondLength, bondLength));
    return molecule;
  }
};

void family(Svg& svg, const Family& family) {
  svg.text({0, -91}, family.title, heading);
  for (const Family::Member& member : family.members) {
    family.formulaOf(member).draw(svg);
    // x marks the six-ring alone, so a purine's captions shift left towards its second ring:
    // adenine at -80 with bonds of 28 has them at -96.8.
    const double x = member.x - (isPurine(member.base) ? family.bondLength * 0.6 : 0);
    nameTag(svg, member.base, {x, 73});
    svg.text({x, 93}, member.foundIn, remark);
  }
}

void glowingRings(Svg& svg, const Family& family) {
  for (const Family::Member& member : family.members) {
    for (const Points& ring : family.formulaOf(member).rings())
      svg.draw(Path::polygon(ring), {.fill = amber, .stroke = lighter(amber, 0.3), .width = 17});
  }
}

/// A purine facing its partner, each on the sugar of its own strand.
Molecule pairOf(Base purine) {
  constexpr double bondLength = 27;
  const Base pyrimidine = partnerOf(purine);
  Molecule pair(13);
  addBase(pair, purine, Transform::placing({-42, -6}, 0, bondLength, bondLength), Attachment::Sugar, "u");
  // The negative x scale mirrors the pyrimidine so that it faces the purine. The prefixes u and y
  // keep apart atoms that both bases have, such as N1, and callers look atoms up by them.
  addBase(pair, pyrimidine, Transform::placing({85, -6}, 0, -bondLength, bondLength), Attachment::Sugar, "y");
  pair.branch("uN9", "uC1'", polar(bondLength, 138), "").branch("yN1", "yC1'", polar(bondLength, 60), "");
  return pair;
}

void basePair(Svg& svg, Base purine) {
  const Molecule pair = pairOf(purine);
  pair.draw(svg);
  for (const auto& [carbon, outwards] : {std::pair{"uC1'", 160.0}, std::pair{"yC1'", 10.0}}) {
    const Point center = pair[carbon] + polar(20, outwards);
    // The pentagon is turned half round from the outward direction, back to its carbon: 160 gives
    // 340, and 10 gives 190.
    sugarPentagon(svg, center, 21, outwards + 180);
    svg.text(center, "sugar", {.size = 9.5, .color = navy});
  }
  nameTag(svg, purine, {-165, -55});
  nameTag(svg, partnerOf(purine), {182, -55});
}

void litHydrogenBonds(Svg& svg, Base purine, Point labelAt) {
  using Bridges = std::vector<std::pair<std::string, std::string>>;
  const Molecule pair = pairOf(purine);
  // Expects A or G, since anything other than A takes guanine's three bonds.
  const Bridges bridges = purine == Base::A ? Bridges{{"uH6", "yO4"}, {"uN1", "yH3"}}
                                            : Bridges{{"uO6", "yH4"}, {"uH1", "yN3"}, {"uH2", "yO2"}};
  for (const auto& [left, right] : bridges) {
    // Trimming 8 at each end keeps the bond off the atoms' letters. Level atoms 40 apart get a
    // bond of 24 on a glow 28 long and 12 high.
    const Point from = pair[left] + Point{8, 0};
    const Point to = pair[right] - Point{8, 0};
    svg.fill(Path::rectangle({from.x - 2, from.y - 6, to.x + 2, to.y + 6}, 5), lighter(amber, 0.35));
    hydrogenBond(svg, from, to, 2.2);
  }
  label(svg, labelAt, purine == Base::A ? "two hydrogen bonds" : "three hydrogen bonds", 11);
}

void guanineWithCytosine(Svg& svg) {
  basePair(svg, Base::G);
  litHydrogenBonds(svg, Base::G, {21, -92});
  const Molecule pair = pairOf(Base::G);
  bracket(svg, {pair["uC1'"].x, 76}, {pair["yC1'"].x, 76}, -6);
  svg.text({0, 86}, "two rings and one ring: as wide as an A–T pair", remark);
}

}  // namespace

void addBaseFormulas(Album& album) {
  const Family pyrimidines{
      "Pyrimidines: one ring",
      27,
      {{Base::C, -130, "DNA and RNA"}, {Base::T, 4, "DNA only"}, {Base::U, 126, "RNA only"}}};
  const Family purines{
      "Purines: two rings", 28, {{Base::A, -80, "DNA and RNA"}, {Base::G, 105, "DNA and RNA"}}};
  // The closures copy the family, which is a local of this function.
  album.add("pyrymidynes", {373, 224}, [=](Svg& svg) { family(svg, pyrimidines); });
  album.add("pyrymidineHihlight", {373, 224}, [=](Svg& svg) { glowingRings(svg, pyrimidines); });
  album.add("purines", {436, 202}, [=](Svg& svg) { family(svg, purines); });
  // The lesson puts this highlight one unit to the right of its formulas and one above.
  album.add("purinesHighlight", {436, 202}, [=](Svg& svg) {
    svg.placed({-1, 1}, 1, [&] { glowingRings(svg, purines); });
  });
  album.add("doubleBind", {453, 176}, [](Svg& svg) { basePair(svg, Base::A); });
  // Has the same size as doubleBind and the same pairOf coordinates, but draws only the glow,
  // bonds and label; tripleBind includes its own.
  album.add("doublebind2", {453, 176}, [](Svg& svg) { litHydrogenBonds(svg, Base::A, {21, 72}); });
  album.add("tripleBind", {453, 211}, guanineWithCytosine);
}

}  // namespace corvalis::art
