// Close-ups of the bonds that enzymes work on: those that helicase breaks, and the one that ligase makes.
#include "biology/CloseUp.h"
#include "motifs/Label.h"
#include "motifs/SchematicNucleotide.h"
#include "replication/Chapters.h"

namespace corvalis::art {
namespace {

/// The nucleotide that would come `steps` places along the strand from `nucleotide`, which has `next` after
/// it.
SchematicNucleotide along(const SchematicNucleotide& nucleotide, const SchematicNucleotide& next,
                          double steps) {
  SchematicNucleotide beyond = nucleotide;
  beyond.at = nucleotide.at + (next.at - nucleotide.at) * steps;
  return beyond;
}

/// The six pairs, with a gap along y 0 for the marks of their bonds. The helix runs on past both sides of the
/// window, so no end is drawn: each backbone goes on out of the window, fading at its rim.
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
  const Box window = svg.bounds();
  card(svg, window);
  const double fadeFrom = window.left + 4;
  const double fadeTo = window.right - 4;
  const Paint fadingAtTheRim = svg.linear(
      {fadeFrom, 0}, {fadeTo, 0}, {{0, white.faded(0)}, {0.07, white}, {0.93, white}, {1, white.faded(0)}});
  svg.masked(fadingAtTheRim, [&] {
    svg.placed(closeUp::zoomedCard * -1, 1, [&] {
      for (const std::vector<SchematicNucleotide>& strand : {upper, lower}) {
        const SchematicNucleotide& first = strand.front();
        const SchematicNucleotide& last = strand.back();
        const double width = schematicBondWidth * first.scale;
        // Each link points on to the nucleotide beyond, and goes on that way out of the window.
        const Point before = along(first, strand[1], -1).threePrimeOxygen();
        const Point after = along(last, strand[strand.size() - 2], -1).phosphate();
        const auto onOut = [](Point from, Point toward) { return from + (toward - from) * 4; };
        svg.line(first.phosphate(), onOut(first.phosphate(), before), first.backbone, width);
        svg.line(last.threePrimeOxygen(), onOut(last.threePrimeOxygen(), after), last.backbone, width);
      }
    });
  });
  svg.placed(closeUp::zoomedCard * -1, 1, [&] {
    schematicStrand(svg, upper);
    schematicStrand(svg, lower);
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
