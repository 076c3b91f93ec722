// The three topics: each has an emblem, a button on the home screen and a title over its menu.
#include <array>
#include <string>

#include "biology/ModelMrna.h"
#include "motifs/Body.h"
#include "motifs/Strand.h"
#include "shell/Controls.h"
#include "shell/Icons.h"
#include "shell/Night.h"
#include "shell/Shell.h"

namespace corvalis::art::shell {
namespace {

constexpr double emblemRadius = 50;  ///< As the emblems are drawn; they are shown smaller.

/// One helix forks into two molecules, each half old and half new.
void fork(Svg& svg) {
  const Helix stem{.from = -56,
                   .to = -12,
                   .radius = 13,
                   .twist = turnEvery(64, -12),
                   .groove = 180,
                   .thickness = 6,
                   .rise = 8,
                   .pairWidth = 5};
  helix(svg, stem);
  for (const double side : {-1, 1}) {
    constexpr BaseShape shape{.width = 6, .length = 10, .letterSize = 0};
    const std::string_view parent = side < 0 ? "GATC" : "CTAG";
    strand(svg, {.sequence = partnersOf(parent),
                 .first = {16, side * 10},
                 .pointing = side * 90,
                 .color = newDna,
                 .pitch = 9,
                 .shape = shape,
                 .thickness = 6});
    bases(svg,
          {.sequence = parent, .first = {16, side * 30}, .pointing = -side * 90, .pitch = 9, .shape = shape});
    const auto course = [&](double x) { return Point{x, side * (13 + 17 * ease(x, stem.to, 14))}; };
    tube(svg, Path::polyline(sample(stem.to, 50, 40, course)), parentDna, stem.thickness);
  }
}

/// RNA pairs with the upper strand of opened DNA and peels away from it.
void bubble(Svg& svg) {
  constexpr BaseShape shape{.width = 9, .length = 15, .letterSize = 0};
  const auto dna = [&](double side) {
    const auto course = [side](double x) { return Point{x, side * (6 + 22 * ease(std::abs(x), 50, 18))}; };
    tube(svg, Path::polyline(sample(-56, 56, 60, course)), parentDna, 6);
  };
  glow(svg, {}, 42, Color::hex(0xF7C08F));
  bases(svg, {.sequence = "GACT", .first = {-18, -28}, .pitch = 12, .shape = shape});
  bases(svg, {.sequence = partnersOf("GACT", NucleicAcid::RNA),
              .first = {-18, 2},
              .pointing = pointingUp,
              .pitch = 12,
              .shape = shape});
  dna(-1);
  dna(1);
  tube(svg, Path("M-23 2H16C32 2 28 18 16 24S2 38 4 52"), lighter(rna, 0.12), 7);
}

/// A chain of amino acids grows out of a ribosome on its mRNA.
void ribosomeAtWork(Svg& svg) {
  protein(svg, {{-30, 19}, {0, 16}, {30, 19}, {28, 35}, {0, 42}, {-28, 35}}, Color::hex(0x5FC4AE));
  protein(svg,
          {{-32, 14}, {-35, -4}, {-24, -14}, {-12, -22}, {8, -22}, {26, -16}, {35, -2}, {31, 14}, {0, 17}},
          Color::hex(0x6BA6DD));
  // The end of the leader, and the start codon with the two after it.
  const std::string bases =
      std::string(insulin::leader.substr(insulin::leader.size() - 2)) + insulin::firstCodons(3);
  strand(svg, {.sequence = bases,
               .first = {-50, 19},
               .pointing = pointingUp,
               .color = rna,
               .pitch = 10,
               .shape = {.width = 8, .length = 12, .letterSize = 0},
               .thickness = 6});
  constexpr std::array colors{0xF7C95C, 0x7CC4F5, 0xF08A76, 0x9BD26F, 0xF29BC4};
  const Points chain{{25, -32}, {13, -37}, {1, -33}, {-5, -21}, {-2, -8}};
  for (std::size_t i = 0; i < chain.size(); ++i) bead(svg, chain[i], 7, Color::hex(colors[i]));
}

struct Topic {
  std::string_view key;
  std::string_view name;
  std::string_view gist;
  Color tint;
  void (*scene)(Svg&);
};

constexpr std::array<Topic, 3> topics{{
    {"replication", "DNA Replication", "One double helix becomes two", Color::hex(0xD3E8FB), fork},
    {"transcription", "Transcription", "A gene is copied into RNA", Color::hex(0xD5F3E6), bubble},
    {"translation", "Translation", "RNA is read to build a protein", Color::hex(0xFFE9CC), ribosomeAtWork},
}};

void emblem(Svg& svg, const Topic& topic, Point center, double radius) {
  svg.placed(center, radius / emblemRadius, [&] {
    const Path disc = Path::circle({}, emblemRadius);
    svg.fill(disc, topic.tint);
    svg.clipped(disc, [&] { topic.scene(svg); });
    svg.stroke(disc, darker(topic.tint, 0.2), 1.8);
  });
}

/// Of a topic's card, which reaches this far beyond the screen's right edge, so that its rounded end is out
/// of sight, unless the backdrop ends short of the screen's edge.
constexpr double cardTail = 30;

/// A card that comes in from the right edge of the screen.
void topicButton(Svg& svg, const Topic& topic, Look look) {
  const Box box = svg.bounds();
  const Color face = look == Look::Pressed ? lighter(aqua, 0.55) : white;
  svg.fill(Path::rectangle({box.left + 0.5, box.top + 0.5, box.right - 0.5, box.bottom - 0.5}, 23.5),
           svg.linear({0, box.top}, {0, box.bottom}, {{0, face}, {1, face.mixedWith(azure, 0.1)}}));
  emblem(svg, topic, {box.left + 24, 0}, 20.5);
  svg.text({box.left + 57, -7}, topic.name, {.size = 19, .color = deep, .align = Align::Left});
  svg.text({box.left + 57.5, 12}, topic.gist,
           {.size = 10.5, .color = navy, .align = Align::Left, .weight = Weight::Regular});
  icon(svg, icons::next, {box.right - cardTail - 24, 0}, 1, teal);
}

void title(Svg& svg, const Topic& topic) {
  const double left = svg.bounds().left;
  emblem(svg, topic, {left + 16, -2}, 14.5);
  svg.text({left + 39, -2}, topic.name, {.size = 22, .color = white, .align = Align::Left});
}

}  // namespace

void addTopics(Album& album) {
  for (const Topic& topic : topics) {
    const std::string key(topic.key);
    addButton(album, key + "Button", key + "ButtonOver", {311 + cardTail, 48},
              [topic](Svg& svg, Look look) { topicButton(svg, topic, look); });
    album.add(key + "Title", {220, 35}, [topic](Svg& svg) { title(svg, topic); });
  }
}

}  // namespace corvalis::art::shell
