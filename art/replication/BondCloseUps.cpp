// Close-ups of the bonds that enzymes work on: those that helicase breaks, and the one that ligase makes.
#include "biology/CloseUp.h"
#include "motifs/Label.h"
#include "motifs/SchematicNucleotide.h"
#include "replication/Chapters.h"

namespace corvalis::art {
namespace {

/// The six pairs, with a gap along y 0 for the marks of their bonds.
void zoomedDna(Svg& svg) {
  constexpr double gap = 23;
  std::vector<SchematicNucleotide> upper;
  std::vector<SchematicNucleotide> lower;
  for (int pair = 0; pair < closeUp::pairCount; ++pair) {
    SchematicNucleotide nucleotide{.base = closeUp::partnerAt(pair), .scale = 1.2};
    nucleotide.at = Point{closeUp::zoomedPairs.at(upper.size()), gap / 2} - nucleotide.baseTip();
    lower.insert(lower.begin(), nucleotide);
    upper.push_back(nucleotide.partner(gap));
  }
  card(svg, svg.bounds());
  svg.placed(closeUp::zoomedCard * -1, 1, [&] {
    for (const auto& [strand, outwards] : {std::pair{upper, Point{1, -1}}, {lower, Point{-1, 1}}}) {
      schematicStrand(svg, strand);
      const Lettering end{.size = 12, .color = navy};
      svg.text(strand.front().phosphate() - Point{18 * outwards.x, 0}, "5'", end);
      svg.text(strand.back().threePrimeOxygen() + Point{-2 * outwards.x, 13 * outwards.y}, "3'", end);
      // The free OH on carbon 3' of the last sugar, as the 5' end shows its free phosphate.
      svg.text(strand.back().threePrimeOxygen() - Point{0, 12 * outwards.y}, "OH",
               {.size = 9, .color = navy});
    }
  });
}

void hydrogenBondLabel(Svg& svg, std::string_view words, double size) {
  arrow(svg, {{-8, -6}, {8, -6}}, navy, 1.4);
  svg.placed(Transform::placing({-14, -6}, -90), [&] { label(svg, Point{}, words, size); });
}

enum class Nick { Open, Sealed };

/// Two Okazaki fragments end to end on their template.
void ligaseWindow(Svg& svg, Nick nick) {
  constexpr double gap = 11;
  std::vector<SchematicNucleotide> fresh;
  std::vector<SchematicNucleotide> parent;
  for (int place = -closeUp::beforeNick; place < closeUp::afterNick; ++place) {
    const double x = -80 + 46 * static_cast<double>(fresh.size());
    fresh.push_back(
        {.base = baseOf(closeUp::laggingAtNick(place)), .at = {x, -22}, .rotation = 180, .backbone = newDna});
    parent.insert(parent.begin(), fresh.back().partner(gap));
  }
  constexpr auto atTheNick = static_cast<std::size_t>(closeUp::beforeNick);
  const Point oxygen = fresh[atTheNick - 1].threePrimeOxygen();
  const Point phosphate = fresh[atTheNick].phosphate();
  const Point spot = between(oxygen, phosphate, 0.4);
  card(svg, svg.bounds());
  const Paint fadingAtTheEdges =
      svg.linear({-84, 0}, {84, 0}, {{0, white.faded(0)}, {0.08, white}, {0.92, white}, {1, white.faded(0)}});
  svg.masked(fadingAtTheEdges, [&] {
    for (const SchematicNucleotide& nucleotide : fresh) pairingBonds(svg, nucleotide, gap);
    schematicStrand(svg, parent);
    if (nick == Nick::Sealed) {
      svg.line(oxygen, phosphate, amber, 14);
      return schematicStrand(svg, fresh);
    }
    schematicStrand(svg, {fresh.begin(), fresh.begin() + closeUp::beforeNick});
    schematicStrand(svg, {fresh.begin() + closeUp::beforeNick, fresh.end()});
    svg.text(oxygen + Point{-2, -8}, "OH", {.size = 9, .color = navy});
  });
  arrow(svg, {{spot.x, -88}, spot - Point{0, 11}}, navy, 1.6);
  label(svg, Point{0, -94}, nick == Nick::Open ? "a nick: one bond is missing" : "new phosphodiester bond",
        12);
}

}  // namespace

void addBondCloseUps(Album& album) {
  album.add("zoomedDNA", {368, 214}, zoomedDna);
  album.add("labelHydrogen", {48, 124}, [](Svg& svg) { hydrogenBondLabel(svg, "hydrogen bonds", 10); });
  // Where the bonds were, once helicase has broken them.
  album.add("labelHydrogenBroken", {48, 124},
            [](Svg& svg) { hydrogenBondLabel(svg, "broken hydrogen bonds", 9); });
  album.add("LigaseWindow1", {195, 221}, [](Svg& svg) { ligaseWindow(svg, Nick::Open); });
  album.add("LigaseWindow2", {195, 221}, [](Svg& svg) { ligaseWindow(svg, Nick::Sealed); });
}

}  // namespace corvalis::art
