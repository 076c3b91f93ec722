// From the insulin gene by way of its mRNA to the folded protein: the opening picture, and names and marks.
#include <array>

#include "biology/Insulin.h"
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "motifs/Strand.h"
#include "translation/Chapters.h"

namespace corvalis::art {
namespace {

/// The model mRNA from its cap on a gently waving backbone: the leader, pale as on the strand that the
/// ribosome reads, and the first codons, set off in threes. The backbone runs on, dotted, to the 3' end.
void messenger(Svg& svg) {
  const auto backbone = [](double x) { return Point{x, 6 + 6 * std::sin(radians(x * 1.55 + 20))}; };
  constexpr double pitch = 13.2;
  constexpr double firstBase = -166;
  const auto drawBase = [&](char letter, double x, bool isTranslated) {
    const double pointing = bearing(backbone(x - 1), backbone(x + 1)) + pointingUp;
    if (isTranslated) {
      base(svg, baseOf(letter), backbone(x), pointing, {.width = 11});
      return;
    }
    svg.faded(0.45,
              [&] { base(svg, baseOf(letter), backbone(x), pointing, {.width = 11, .letterSize = 0}); });
    svg.text(backbone(x) + polar(11.9, pointing), std::string(1, letter), {.size = 9, .color = navy});
  };
  for (std::size_t i = 0; i < insulin::leader.size(); ++i)
    drawBase(insulin::leader[i], firstBase + pitch * static_cast<double>(i), false);
  constexpr int codonCount = 6;
  const double firstCodon = firstBase + pitch * static_cast<double>(insulin::leader.size()) + 2.5;
  for (int codon = 0; codon < codonCount; ++codon) {
    for (int place = 0; place < 3; ++place)
      drawBase(insulin::codons.at(codon)[place], firstCodon + codon * (3 * pitch + 2.3) + place * pitch,
               true);
  }
  constexpr double drawnEnd = 172;
  constexpr double capAt = -193;
  tube(svg, Path::curve(sample(capAt, drawnEnd, 40, backbone)), rna, 6.5);
  svg.draw(Path::curve(sample(drawnEnd + 5, 192, 6, backbone)), {.stroke = rna, .width = 3, .dash = 2.6});
  body(svg, Path::ellipse(backbone(capAt), 11, 8.6), colorOf(Base::G));
  svg.text(backbone(capAt) - Point{0, 0.8}, "cap", {.size = 9});
  svg.text(backbone(capAt) - Point{0, 17}, "5'", {.size = 12, .color = rna});
  svg.text(backbone(192) + Point{11, 0}, "3'", {.size = 12, .color = rna});
}

void addLabel(Album& album, const std::string& name, std::string_view words) {
  album.add(name, {54, 19}, [words](Svg& svg) { label(svg, svg.bounds(), words, 11); });
}

/// Lies about the close-up of chromosome 11, centre on centre.
void insulinGeneNames(Svg& svg) {
  leader(svg, {50, -88}, {23, -88});
  label(svg, Point{96, -88}, "INS, the insulin gene", 11);
  // The gene is far shorter than the band that the frame marks.
  svg.text({96, -71}, "in a band of many genes", {.size = 8.5, .color = navy});
  bracket(svg, {-31, -23}, {-31, -97});
  svg.text({-37, -60}, "short arm", {.size = 11, .color = navy, .align = Align::Right});
  svg.text({32, 40}, "chromosome 11", {.size = 12, .color = navy, .align = Align::Left});
}

/// Where `Ry` draws the two SH groups of one bridge between the chains, from the middle of its ring.
struct Thiols {
  Point first;
  Point second;
};

/// A7 to B7, and A20 to B19.
constexpr std::array<Thiols, 2> bridgesBetweenChains{{
    {{-9.05, -11.3}, {12.91, 10.73}},
    {{11.6, -15.6}, {-10.74, 8.74}},
}};

/// It rings the two SH groups of one bridge, tightly enough to leave their neighbours on the chains clear.
void bridgeRing(Svg& svg, const Thiols& thiols) {
  constexpr double radius = 12;  // the SH bead's 9.8, and a little room
  const Point middle = between(thiols.first, thiols.second, 0.5);
  const double length = distance(thiols.first, thiols.second);
  svg.placed(Transform::placing(middle, bearing(thiols.first, thiols.second)), [&] {
    const Path ring = Path::rectangle(Box::around({}, {length + 2 * radius, 2 * radius}), radius);
    svg.draw(ring, {.fill = amber.faded(0.12), .stroke = outlineOf(amber), .width = 4});
    svg.stroke(ring, amber, 3);
  });
}

/// A white ring just round one amino acid, clear of its neighbours on the chain, edged in dark so that it
/// stands out on the ribosome's pale blue.
void siteHalo(Svg& svg) {
  constexpr double radius = 14.8;  // an amino acid's 12.5, and room
  svg.blurred(0.6, [&] { svg.stroke(Path::circle({}, radius), ink.faded(0.85), 6.4); });
  svg.stroke(Path::circle({}, radius), white, 3.8);
}

}  // namespace

void addGeneToProtein(Album& album) {
  album.add("mRNA", {424, 49}, messenger);
  addLabel(album, "mRNAt", "mRNA");
  addLabel(album, "protein", "protein");
  album.add("arrow", {32, 28}, [](Svg& svg) {
    const Points corners{{-6, -13}, {6, -13}, {6, -2}, {15, -2}, {0, 14}, {-15, -2}, {-6, -2}};
    body(svg, Path::roundedPolygon(corners, 2.5), lighter(navy, 0.15));
  });
  // The chain's title, set above the whole of it, with no line to any one bead.
  album.add("polypeptideDescription", {91, 80}, [](Svg& svg) {
    svg.text({0, -35.5}, "polypeptide", {.size = 12, .color = navy});
    svg.text({0, -25.5}, "(the whole A chain)", {.size = 8.5, .color = navy});
  });
  album.add("insulinGeneNames", {320, 199}, insulinGeneNames);
  for (int bridge = 0; bridge < 2; ++bridge) {
    album.add("bridgeRing" + std::to_string(bridge + 1), {60, 60},
              [bridge](Svg& svg) { bridgeRing(svg, bridgesBetweenChains.at(bridge)); });
  }
  album.add("siteHalo", {66, 66}, siteHalo);
}

}  // namespace corvalis::art
