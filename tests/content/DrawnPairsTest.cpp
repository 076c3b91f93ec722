// Every two bases that the screen shows tip to tip are a true pair: A-T, A-U or G-C. The drawing program
// writes beside the pictures where each picture's bases lie; here they are followed through every mark of
// every settled frame of every activity, so that pairs that meet only on the screen, where one picture lies
// over another, are checked too. And the chain that translation builds is insulin's. Needs scripts/build to
// have run.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "biology/CloseUp.h"
#include "biology/Insulin.h"
#include "biology/ModelGene.h"
#include "biology/ModelPreMrna.h"
#include "content/Colors.h"
#include "learner/Walks.h"
#include "replication/ForkPlaces.h"

namespace corvalis {
namespace {

enum class Kind { Lesson, Exercise, Test };

/// A base as a picture draws it, in the picture's units from its centre: from its root on the backbone to the
/// middle of the joint at which its partner fits.
struct PictureBase {
  char letter = ' ';
  Point root;
  Point tip;
  double width = 0;
  double opacity = 1;
};

struct PictureBases {
  Size size;
  std::vector<PictureBase> bases;
};

/// By the picture's path, as the marks name it.
const std::map<std::string, PictureBases>& atlas() {
  static const auto read = [] {
    std::map<std::string, PictureBases> pictures;
    std::ifstream file(std::filesystem::path(RELEASE_FOLDER) / "bases.txt");
    std::string line;
    while (std::getline(file, line)) {
      std::istringstream fields(line);
      std::string name;
      Size size;
      PictureBase base;
      fields >> name >> size.width >> size.height >> base.letter >> base.root.x >> base.root.y >>
          base.tip.x >> base.tip.y >> base.width >> base.opacity;
      PictureBases& picture = pictures["img/" + name + ".png"];
      picture.size = size;
      picture.bases.push_back(base);
    }
    return pictures;
  }();
  return read;
}

/// A base as the screen shows it, in content units.
struct SeenBase {
  char letter = ' ';
  Point root;
  Point tip;
  double width = 0;
  std::string picture;
};

/// Fainter than this, a base is not seen.
constexpr double faint = 0.25;

std::vector<SeenBase> basesOn(const Frame& frame) {
  std::vector<SeenBase> seen;
  for (const Mark& mark : frame.marks) {
    const auto found = atlas().find(mark.content);
    if (mark.kind != Mark::Kind::Picture || found == atlas().end()) continue;
    const Size size = found->second.size;
    // The mark fills its box with the share `crop` of the picture; a mask or a sprite leaves the rest out.
    const Box& box = mark.box;
    const Box& crop = mark.crop;
    const auto shareOf = [&](Point at) { return Point{at.x / size.width + 0.5, at.y / size.height + 0.5}; };
    const auto onScreen = [&](Point share) {
      return mark.transform(Point{box.left + (share.x - crop.left) / crop.width() * box.width(),
                                  box.top + (share.y - crop.top) / crop.height() * box.height()});
    };
    const Transform& placing = mark.transform;
    const double scale = std::sqrt(std::abs(placing.a * placing.d - placing.b * placing.c)) * box.width() /
                         crop.width() / size.width;
    for (const PictureBase& base : found->second.bases) {
      if (mark.color.alpha * base.opacity < faint || !crop.contains(shareOf(base.tip))) continue;
      seen.push_back(SeenBase{.letter = base.letter,
                              .root = onScreen(shareOf(base.root)),
                              .tip = onScreen(shareOf(base.tip)),
                              .width = base.width * scale,
                              .picture = mark.content});
    }
  }
  return seen;
}

/// Where the whole of `picture` lies on the screen, though a mask may show only a part of it.
Box wholeSightOf(Learner& learner, const std::string& picture) {
  for (const Mark& mark : learner.frame().marks) {
    if (mark.kind != Mark::Kind::Picture || mark.content != picture) continue;
    const Box shown = mark.transform(mark.box);
    const double width = shown.width() / mark.crop.width();
    const double left = shown.left - mark.crop.left * width;
    return {left, shown.top, left + width, shown.bottom};
  }
  throw Stuck(picture + " is not seen");
}

Point direction(const SeenBase& base) {
  const Point along = base.tip - base.root;
  return along * (1 / std::hypot(along.x, along.y));
}

/// Two bases face each other when they point at each other and their joints meet. Bases that lie side by
/// side, or that face each other across a gap, do not.
bool face(const SeenBase& one, const SeenBase& other) {
  const Point a = direction(one);
  const Point b = direction(other);
  return a.x * b.x + a.y * b.y < -0.95 &&
         distance(one.tip, other.tip) < 0.3 * std::min(one.width, other.width);
}

bool pair(char one, char other) {
  const std::string both{one, other};
  return both == "AT" || both == "TA" || both == "AU" || both == "UA" || both == "GC" || both == "CG";
}

struct Facing {
  const SeenBase* one;
  const SeenBase* other;
};

std::vector<Facing> facingIn(const std::vector<SeenBase>& bases) {
  std::vector<Facing> facing;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    for (std::size_t j = i + 1; j < bases.size(); ++j) {
      if (face(bases[i], bases[j])) facing.push_back({&bases[i], &bases[j]});
    }
  }
  return facing;
}

std::string described(const SeenBase& base) {
  return std::string(1, base.letter) + " of " + base.picture;
}

/// "C of img/a.png faces T of img/b.png at (100, 120)", for every pair that is not a true one.
std::vector<std::string> falsePairsIn(const std::vector<SeenBase>& bases) {
  std::vector<std::string> found;
  for (const auto& [one, other] : facingIn(bases)) {
    if (pair(one->letter, other->letter)) continue;
    std::ostringstream said;
    said << described(*one) << " faces " << described(*other) << " at (" << std::lround(one->tip.x) << ", "
         << std::lround(one->tip.y) << ")";
    found.push_back(said.str());
  }
  return found;
}

TEST(DrawnPairs, BasesThatFaceEachOtherMustPairAndOthersAreNoPairs) {
  // Two partners fit where their roots are two lengths apart.
  const auto at = [](char letter, Point root, double pointing) {
    return SeenBase{letter, root, root + polar(10, pointing), 5, "img/fixture.png"};
  };
  const struct {
    const char* what;
    std::vector<SeenBase> bases;
    std::size_t falsePairs;
  } cases[] = {
      {"true pairs",
       {at('A', {0, 0}, 90), at('T', {0, 20}, -90), at('G', {8, 0}, 90), at('C', {8, 20}, -90)},
       0},
      {"one false pair", {at('A', {0, 0}, 90), at('C', {0, 20}, -90)}, 1},
      {"turned, through any angle", {at('G', {0, 0}, 30), at('A', Point{0, 0} + polar(20, 30), 210)}, 1},
      {"a gap between them", {at('A', {0, 0}, 90), at('C', {0, 26}, -90)}, 0},
      {"beside each other", {at('A', {0, 0}, 90), at('C', {5, 0}, 90)}, 0},
      {"one a base further along", {at('A', {0, 0}, 90), at('C', {16, 20}, -90)}, 0},
      {"crossing, not facing", {at('A', {0, 0}, 90), at('C', {-10, 10}, 0)}, 0},
  };
  for (const auto& [what, bases, falsePairs] : cases)
    EXPECT_EQ(falsePairsIn(bases).size(), falsePairs) << what;
}

std::vector<SeenBase> from(const std::vector<SeenBase>& bases, const std::string& picture) {
  std::vector<SeenBase> chosen;
  std::ranges::copy_if(bases, std::back_inserter(chosen),
                       [&](const SeenBase& base) { return base.picture == picture; });
  return chosen;
}

// Within one picture, wherever the app shows it: menus and backdrops too.
TEST(DrawnPairs, EachPictureOnItsOwnShowsOnlyTruePairs) {
  ASSERT_FALSE(atlas().empty()) << "no bases.txt beside the pictures in " << RELEASE_FOLDER;
  std::vector<std::string> found;
  std::size_t pairsSeen = 0;
  for (const auto& [path, picture] : atlas()) {
    Frame frame;
    frame.marks.push_back(
        {.kind = Mark::Kind::Picture, .box = Box::around({}, picture.size), .content = path});
    const std::vector<SeenBase> seen = basesOn(frame);
    pairsSeen += facingIn(seen).size();
    std::ranges::copy(falsePairsIn(seen), std::back_inserter(found));
  }
  EXPECT_THAT(found, testing::IsEmpty());
  EXPECT_GT(pairsSeen, 1000);
}

// The transcription test shows a gene in six stretches, its polymerase moving left in the fourth: it has read
// the gene from the right end of the sixth, and the RNA that it carries runs unbroken from its back over the
// fifth and the sixth, one nucleotide to a base read.
TEST(DrawnPairs, ThePolymeraseFarAlongAGeneCarriesAnRnaAsLongAsWhatItHasRead) {
  const auto found = atlas().find("img/background8.png");
  ASSERT_NE(found, atlas().end());
  constexpr double leavesBehindTheWindow = 55;
  constexpr double aboveTheDna = -44;
  std::vector<double> rna;
  for (const PictureBase& base : found->second.bases) {
    if (base.root.x > leavesBehindTheWindow && base.root.y < aboveTheDna) rna.push_back(base.root.x);
  }
  std::ranges::sort(rna);
  ASSERT_THAT(rna, testing::SizeIs(testing::Gt(10)));
  const double pitch = modelGene::pitch * 0.32;
  for (std::size_t i = 1; i < rna.size(); ++i) EXPECT_LT(rna[i] - rna[i - 1], 1.2 * pitch) << rna[i];
  constexpr double sixthStretch = 157;
  EXPECT_GT(rna.back(), sixthStretch + 10);
  EXPECT_GT(static_cast<double>(rna.size()), (sixthStretch - leavesBehindTheWindow) / pitch);
}

// The grey fields over the six stretches leave the polymerase's window clear, so that the bases in it show as
// in the close-up below: no field is painted over them.
TEST(DrawnPairs, TheFieldsOfTheTestsGeneLeaveThePolymerasesWindowClear) {
  Learner learner;
  openTest(learner, transcription);
  reachQuestion(learner, transcription, 8);
  learner.settle();
  const Frame frame = learner.frame();
  // The polymerase stands in the fourth stretch, about 23 either side of its middle.
  const double middle = learner.screen().centerX + 32;
  const auto inTheWindow =
      std::ranges::count_if(from(basesOn(frame), "img/background8.png"),
                            [middle](const SeenBase& base) { return std::abs(base.root.x - middle) < 20; });
  EXPECT_GT(inTheWindow, 6);
  // Each field is a plain grey box, but for the one whose grey lies only beside the polymerase.
  for (const Mark& mark : frame.marks) {
    if (mark.kind != Mark::Kind::Rectangle || mark.color.alpha == 0) continue;
    const Point center = mark.transform(mark.box.center());
    EXPECT_GT(std::abs(center.x - middle), 30) << "a field over the window, at " << center.x;
  }
}

TEST(DrawnPairs, APrimerPutOutOfStepByOneBaseIsFound) {
  Learner learner;
  openLesson(learner, replication);
  watchLessonUpTo(learner, 17);
  Frame frame = learner.frame();
  const std::vector<SeenBase> seen = basesOn(frame);
  const std::vector<SeenBase> primer = from(seen, "img/leadingPrimer.png");
  ASSERT_EQ(primer.size(), closeUp::leadingPrimerLength);
  EXPECT_THAT(falsePairsIn(seen), testing::IsEmpty());
  const auto primerPairs = std::ranges::count_if(facingIn(seen), [](const Facing& facing) {
    return facing.one->picture == "img/leadingPrimer.png" || facing.other->picture == "img/leadingPrimer.png";
  });
  EXPECT_EQ(primerPairs, primer.size());

  // Moved along its template by one base, the primer's C faces the template's T.
  const double pitch = primer[1].root.x - primer[0].root.x;
  for (Mark& mark : frame.marks) {
    if (mark.content == "img/leadingPrimer.png") mark.transform.tx -= pitch;
  }
  EXPECT_THAT(falsePairsIn(basesOn(frame)),
              testing::Contains(testing::HasSubstr("of img/leadingPrimer.png")));
}

/// The letters of a row of bases that point the same way, from the left, each place once.
std::string lettersOf(std::vector<SeenBase> row) {
  std::ranges::sort(row, {}, [](const SeenBase& base) { return base.tip.x; });
  std::string letters;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i == 0 || row[i].tip.x - row[i - 1].tip.x > 1) letters += row[i].letter;
  }
  return letters;
}

/// The bases that point down, as the upper strand's do, or up.
std::vector<SeenBase> pointing(const std::vector<SeenBase>& bases, double downwards) {
  std::vector<SeenBase> chosen;
  std::ranges::copy_if(bases, std::back_inserter(chosen),
                       [&](const SeenBase& base) { return direction(base).y * downwards > 0.9; });
  return chosen;
}

struct Stretch {
  std::string template_;
  std::string primer;
};

/// The leading strand's primer and, on its template, the letters under it and the six before them.
Stretch primedInOverview(const Frame& frame) {
  const std::vector<SeenBase> seen = basesOn(frame);
  const std::vector<SeenBase> primer = from(seen, "img/leadingPrimer.png");
  std::vector<SeenBase> row;
  for (const auto& [one, other] : facingIn(seen)) {
    if (one->picture == "img/leadingPrimer.png" || other->picture == "img/leadingPrimer.png") {
      const SeenBase& partner = one->picture == "img/leadingPrimer.png" ? *other : *one;
      std::ranges::copy_if(from(seen, partner.picture), std::back_inserter(row), [&](const SeenBase& base) {
        return std::abs(base.tip.y - partner.tip.y) < 1 && direction(base).y > 0.9;
      });
      break;
    }
  }
  const std::string upper = lettersOf(row);
  std::vector<double> places;
  places.reserve(row.size());
  for (const SeenBase& base : row) places.push_back(base.tip.x);
  std::ranges::sort(places);
  places.erase(std::unique(places.begin(), places.end(), [](double a, double b) { return b - a <= 1; }),
               places.end());
  const auto under = std::ranges::find_if(places, [&](double x) { return x > primer.front().tip.x - 1; });
  const auto first = static_cast<std::size_t>(under - places.begin());
  if (first < closeUp::pairCount) return {};
  return {upper.substr(first - closeUp::pairCount, closeUp::pairCount + primer.size()), lettersOf(primer)};
}

/// What the base-pairing panel shows of its template and its primer.
Stretch primedInCloseUp(const Frame& frame) {
  const std::vector<SeenBase> seen = basesOn(frame);
  std::vector<SeenBase> upper = from(seen, "img/base.png");
  const std::vector<SeenBase> framed = from(seen, "img/panelPrimer.png");
  std::ranges::copy(pointing(framed, 1), std::back_inserter(upper));
  return {lettersOf(upper), lettersOf(pointing(framed, -1))};
}

TEST(DrawnPairs, TheCloseUpOfTheLeadingStrandShowsTheLettersOfTheViewThatItEnlarges) {
  const struct {
    Kind kind;
    int overview;
    int closeUp;
  } activities[] = {{Kind::Lesson, 17, 18}, {Kind::Exercise, 6, 7}};
  for (const auto& [kind, overview, closeUp] : activities) {
    Learner learner;
    Stretch seen;
    if (kind == Kind::Lesson) {
      openLesson(learner, replication);
      watchLessonUpTo(learner, overview);
      seen = primedInOverview(learner.frame());
      watchLessonUpTo(learner, closeUp);
    } else {
      openExercise(learner, replication);
      doExerciseUpTo(learner, replication, overview);
      seen = primedInOverview(learner.frame());
      doExerciseUpTo(learner, replication, closeUp);
    }
    const Stretch enlarged = primedInCloseUp(learner.frame());
    EXPECT_EQ(seen.template_, std::string(closeUp::templateStrand) + std::string(closeUp::primerTemplate));
    EXPECT_EQ(enlarged.template_, seen.template_) << "at step " << closeUp;
    EXPECT_EQ(enlarged.primer, seen.primer) << "at step " << closeUp;
  }
}

// Once the close-up has gone, the main view shows the nucleotides that she built there after the primer, and
// polymerase III at their 3' end, clear of them.
TEST(DrawnPairs, TheLeadingStrandShowsWhatWasBuiltInItsCloseUp) {
  Learner learner;
  openExercise(learner, replication);
  doExerciseUpTo(learner, replication, 10);
  learner.settle();
  const std::vector<Sight> enzyme = learner.sightsOf("img/polymerase3.png");
  ASSERT_EQ(enzyme.size(), 1U);
  const double edge = enzyme.front().box.right;
  const double primer = learner.sightsOf("img/leadingPrimer.png").front().box.left;
  // The strand's growing end lies under the enzyme, and the primer over the strand where the strand will
  // take its place; what lies between them shows.
  const std::vector<SeenBase> seen = basesOn(learner.frame());
  std::vector<SeenBase> built;
  std::ranges::copy_if(
      from(seen, "img/daughterStrand1.png"), std::back_inserter(built),
      [&](const SeenBase& base) { return base.tip.x - base.width / 2 >= edge - 0.5 && base.tip.x < primer; });
  std::string expected;
  for (int pair = 0; pair < closeUp::pairCount; ++pair) expected += letterOf(closeUp::partnerAt(pair));
  for (const char letter : closeUp::primerTemplate)
    expected += letterOf(partnerOf(baseOf(letter), NucleicAcid::RNA));
  EXPECT_EQ(lettersOf(built) + lettersOf(from(seen, "img/leadingPrimer.png")), expected);
  ASSERT_FALSE(built.empty());
  const auto last = std::ranges::min_element(built, {}, [](const SeenBase& base) { return base.tip.x; });
  EXPECT_LT(last->tip.x - edge, last->width) << "polymerase III stands apart from the strand's 3' end";
}

/// The letters about a nick in the lagging strand, and those of its template under them, from the left.
struct AboutANick {
  std::string before;
  std::string after;
  std::string template_;
};

/// What the strand that points down across the nick, and its partners, show about it: `before` letters of the
/// fragment that ends there and `after` of the one that begins, or as many as there are.
AboutANick aboutTheNick(const std::vector<SeenBase>& seen, Point nick, std::size_t before,
                        std::size_t after) {
  std::vector<SeenBase> strand;
  std::vector<SeenBase> partners;
  for (const auto& [one, other] : facingIn(seen)) {
    const SeenBase& down = direction(*one).y > 0 ? *one : *other;
    const SeenBase& up = direction(*one).y > 0 ? *other : *one;
    if (std::abs(down.root.y - nick.y) > 30 || direction(down).y < 0.9) continue;
    strand.push_back(down);
    partners.push_back(up);
  }
  const std::string letters = lettersOf(strand);
  const std::string under = lettersOf(partners);
  std::vector<double> places;
  places.reserve(strand.size());
  for (const SeenBase& base : strand) places.push_back(base.tip.x);
  std::ranges::sort(places);
  places.erase(std::unique(places.begin(), places.end(), [](double a, double b) { return b - a <= 1; }),
               places.end());
  const auto split = static_cast<std::size_t>(
      std::ranges::find_if(places, [&](double x) { return x > nick.x; }) - places.begin());
  const std::size_t from = split - std::min(split, before);
  const std::size_t to = std::min(letters.size(), split + after);
  return {letters.substr(from, split - from), letters.substr(split, to - split),
          under.substr(from, to - from)};
}

/// The gap that a nick leaves in the backbone, as a mark: narrow, white and upright.
std::optional<Point> nickIn(const Frame& frame) {
  for (const Mark& mark : frame.marks) {
    if (mark.kind == Mark::Kind::Rectangle && mark.color.alpha > faint && mark.box.width() < 4 &&
        mark.box.height() > 2 * mark.box.width() && mark.box.height() < 12)
      return mark.transform(mark.box.center());
  }
  return std::nullopt;
}

TEST(DrawnPairs, TheCloseUpOfTheNickShowsTheLettersAboutTheNickThatItEnlarges) {
  Learner learner;
  openExercise(learner, replication);
  doExerciseUpTo(learner, replication, 19);
  const std::optional<Point> nick = nickIn(learner.frame());
  ASSERT_TRUE(nick.has_value());
  const AboutANick seen =
      aboutTheNick(basesOn(learner.frame()), *nick, closeUp::beforeNick, closeUp::afterNick);
  ASSERT_EQ(seen.before.size() + seen.after.size(), closeUp::beforeNick + closeUp::afterNick);

  doExerciseUpTo(learner, replication, 20);
  const std::vector<SeenBase> enlarged = from(basesOn(learner.frame()), "img/LigaseWindow1.png");
  ASSERT_FALSE(enlarged.empty());
  // The close-up's nick lies where its arrow points, between its two fragments.
  const std::string shown = lettersOf(pointing(enlarged, 1));
  EXPECT_EQ(shown, seen.before + seen.after);
  EXPECT_EQ(lettersOf(pointing(enlarged, -1)), seen.template_);
}

/// The pairs of a stretch of helix from the left, each as its two letters in the order of the alphabet; a
/// pair that the twist turns edge on, and so hides, is a blank.
std::vector<std::string> helixPairs(const std::vector<SeenBase>& bases, double from, double to) {
  std::map<double, std::string> pairs;
  for (const auto& [one, other] : facingIn(bases)) {
    if (one->tip.x < from || one->tip.x > to) continue;
    std::string both{one->letter, other->letter};
    std::ranges::sort(both);
    pairs[one->tip.x] = both;
  }
  std::vector<std::string> found;
  for (auto at = pairs.begin(); at != pairs.end(); ++at) {
    if (at != pairs.begin() &&
        at->first - std::prev(at)->first > 1.5 * (std::next(pairs.begin())->first - pairs.begin()->first))
      found.emplace_back(" ");
    found.push_back(at->second);
  }
  return found;
}

TEST(DrawnPairs, TheCloseUpOfTheOriginShowsThePairsOfTheHelixThatItEnlarges) {
  Learner learner;
  openLesson(learner, replication);
  watchLessonUpTo(learner, 12);
  // The close-up grows from the origin, where helicase sits, over the six pairs about it.
  const Point origin = learner.placeOf("img/helicase.png");
  const std::vector<std::string> helix =
      helixPairs(from(basesOn(learner.frame()), "img/DNA.png"), origin.x - 30, origin.x + 35);
  watchLessonUpTo(learner, 13);
  const std::vector<SeenBase> enlarged = from(basesOn(learner.frame()), "img/zoomedDNA.png");
  const std::string upper = lettersOf(pointing(enlarged, 1));
  const std::string lower = lettersOf(pointing(enlarged, -1));
  ASSERT_EQ(upper.size(), closeUp::pairCount);
  ASSERT_EQ(lower.size(), closeUp::pairCount);
  ASSERT_EQ(helix.size(), closeUp::pairCount);
  for (std::size_t i = 0; i < helix.size(); ++i) {
    std::string both{upper[i], lower[i]};
    std::ranges::sort(both);
    if (helix[i] != " ") {
      EXPECT_EQ(helix[i], both) << "pair " << i + 1;
    }
  }
}

/// The six bases of a strand, pointing down or up, that lie nearest to `x`, from the left; each place once.
std::vector<SeenBase> sixAbout(const std::vector<SeenBase>& seen, double x, double downwards) {
  std::vector<SeenBase> row = pointing(seen, downwards);
  std::ranges::sort(row, {}, [x](const SeenBase& base) { return std::abs(base.tip.x - x); });
  std::vector<SeenBase> six;
  for (const SeenBase& base : row) {
    const bool isNew = std::ranges::none_of(
        six, [&](const SeenBase& other) { return std::abs(other.tip.x - base.tip.x) < 1; });
    if (isNew && six.size() < closeUp::pairCount) six.push_back(base);
  }
  std::ranges::sort(six, {}, [](const SeenBase& base) { return base.tip.x; });
  return six;
}

// The exercise's close-up of the origin, the bubble that it shrinks back into and the open strands that the
// bubble becomes are one DNA: where the close-up lies as it goes, the bubble and then the open strands show
// its six pairs, in its order, each at the same place.
TEST(DrawnPairs, TheOriginsCloseUpItsBubbleAndTheOpenStrandsShowTheSamePairs) {
  Learner learner;
  openExercise(learner, replication);
  doExerciseUpTo(learner, replication, 2);
  learner.settle();
  const auto lettersIn = [](const std::vector<SeenBase>& seen, double downwards) {
    return lettersOf(pointing(from(seen, "img/zoomedDNA.png"), downwards));
  };
  const std::vector<SeenBase> enlarged = basesOn(learner.frame());
  const std::string upper = lettersIn(enlarged, 1);
  const std::string lower = lettersIn(enlarged, -1);
  ASSERT_EQ(upper, closeUp::templateStrand);
  // She breaks the six pairs, and the close-up shrinks away: where its pairs are last seen, it enlarged.
  for (std::size_t pair = 0; pair < closeUp::pairCount; ++pair) learner.tap(learner.target().grip);
  double place = 0;
  while (learner.step() == 2) {
    const std::vector<SeenBase> going = pointing(from(basesOn(learner.frame()), "img/zoomedDNA.png"), 1);
    if (going.size() == closeUp::pairCount) place = (going.front().tip.x + going.back().tip.x) / 2;
    learner.wait(50);
  }
  learner.settle();
  // Under the forks and the open strands, the helix is hidden.
  std::vector<SeenBase> bubble;
  for (const SeenBase& base : basesOn(learner.frame())) {
    if (base.picture != "img/DNA.png") bubble.push_back(base);
  }
  const std::vector<SeenBase> bubbleUpper = sixAbout(bubble, place, 1);
  const std::vector<SeenBase> bubbleLower = sixAbout(bubble, place, -1);
  EXPECT_EQ(lettersOf(bubbleUpper), upper);
  EXPECT_EQ(lettersOf(bubbleLower), lower);
  ASSERT_EQ(bubbleUpper.size(), closeUp::pairCount);
  EXPECT_LT(bubbleUpper.front().tip.x, place);
  EXPECT_GT(bubbleUpper.back().tip.x, place);

  doExerciseUpTo(learner, replication, 4);
  learner.settle();
  const std::vector<SeenBase> open = from(basesOn(learner.frame()), "img/smallerChain.png");
  const std::vector<SeenBase> openUpper = sixAbout(open, place, 1);
  EXPECT_EQ(lettersOf(openUpper), upper);
  EXPECT_EQ(lettersOf(sixAbout(open, place, -1)), lower);
  ASSERT_EQ(openUpper.size(), closeUp::pairCount);
  for (std::size_t i = 0; i < openUpper.size(); ++i)
    EXPECT_NEAR(openUpper[i].tip.x, bubbleUpper[i].tip.x, 0.3 * openUpper[i].width) << "base " << i + 1;
}

/// A template row of `picture`, pointing down, from the left, and under each base the letter that pairs with
/// it, or a dot where none does.
struct PairedRow {
  std::string template_;
  std::string partners;
};

PairedRow pairedRowOf(const std::vector<SeenBase>& seen, const std::string& picture, double left,
                      double right) {
  std::vector<SeenBase> row = pointing(from(seen, picture), 1);
  std::erase_if(row, [&](const SeenBase& base) { return base.tip.x < left || base.tip.x > right; });
  std::ranges::sort(row, {}, [](const SeenBase& base) { return base.tip.x; });
  PairedRow paired;
  for (const SeenBase& base : row) {
    paired.template_ += base.letter;
    char partner = '.';
    const auto isThis = [&](const SeenBase* seenBase) {
      return seenBase->picture == picture && distance(seenBase->root, base.root) < 0.01;
    };
    for (const auto& [one, other] : facingIn(seen)) {
      if (isThis(one)) partner = other->letter;
      if (isThis(other)) partner = one->letter;
    }
    paired.partners += partner;
  }
  return paired;
}

// Under the origin's circle the helix shows, rung by rung and strand by strand, the six pairs of the close-up
// that grows out of them: none turned edge on, none upside down.
TEST(DrawnPairs, TheHelixUnderTheOriginShowsThePairsOfItsCloseUpWhichGrowsOutOfThem) {
  Learner learner;
  openExercise(learner, replication);
  doExerciseUpTo(learner, replication, 1);
  const Point origin = ForkPlaces(learner.screen()).origin;
  constexpr double radius = 40;
  const std::vector<SeenBase> seen = basesOn(learner.frame());
  const PairedRow helix = pairedRowOf(seen, "img/DNA.png", origin.x - radius, origin.x + radius);
  std::vector<SeenBase> rungs = pointing(from(seen, "img/DNA.png"), 1);
  std::erase_if(rungs, [&](const SeenBase& base) { return std::abs(base.tip.x - origin.x) > radius; });
  std::ranges::sort(rungs, {}, [](const SeenBase& base) { return base.tip.x; });

  // Helicase is brought to the origin, and the close-up's first frame that shows its bases has each of its
  // pairs on a rung.
  learner.carry(learner.target(), origin);
  std::vector<SeenBase> growing;
  while (growing.size() < closeUp::pairCount && learner.step() <= 2) {
    learner.wait(20);
    growing = pointing(from(basesOn(learner.frame()), "img/zoomedDNA.png"), 1);
  }
  std::ranges::sort(growing, {}, [](const SeenBase& base) { return base.tip.x; });
  learner.settle();
  const std::vector<SeenBase> enlarged = from(basesOn(learner.frame()), "img/zoomedDNA.png");
  ASSERT_EQ(lettersOf(pointing(enlarged, 1)), closeUp::templateStrand);
  EXPECT_EQ(helix.template_, lettersOf(pointing(enlarged, 1)));
  EXPECT_EQ(helix.partners, lettersOf(pointing(enlarged, -1)));
  ASSERT_EQ(rungs.size(), closeUp::pairCount);
  ASSERT_EQ(growing.size(), closeUp::pairCount);
  for (std::size_t i = 0; i < rungs.size(); ++i)
    EXPECT_NEAR(growing[i].tip.x, rungs[i].tip.x, closeUp::helixRise / 4) << "pair " << i + 1;
}

TEST(DrawnPairs, TheCloseUpOfTheStrandsShowsTheLettersAndPairsOfTheBubbleThatItEnlarges) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 23);
  // The window of the polymerase, which covers the rest of the open DNA.
  const Point polymerase = learner.placeOf("img/helicaseRNA.png");
  const PairedRow bubble = pairedRowOf(basesOn(learner.frame()), "img/unwinded.png",
                                       polymerase.x + modelGene::openFrom, polymerase.x + modelGene::openTo);
  watchLessonUpTo(learner, 24);
  const PairedRow enlarged = pairedRowOf(basesOn(learner.frame()), "img/slide3.png", -1e9, 1e9);
  ASSERT_EQ(bubble.template_.size(), modelGene::basesInWindow);
  EXPECT_EQ(enlarged.template_, bubble.template_);
  EXPECT_EQ(enlarged.partners, bubble.partners);
  EXPECT_EQ(std::ranges::count(bubble.partners, '.'), modelGene::basesInWindow - modelGene::closeUpLength);
}

// The two parent strands of the question on the template lie apart, each base straight across from its
// partner.
TEST(DrawnPairs, TheTemplateQuestionsStrandsStandEachBaseAcrossFromItsPartner) {
  Learner learner;
  openTest(learner, replication);
  reachQuestion(learner, replication, 11);
  learner.settle();
  const std::vector<SeenBase> seen = basesOn(learner.frame());
  const std::vector<SeenBase> upper = pointing(from(seen, "img/parentStrandDown.png"), 1);
  const std::vector<SeenBase> lower = pointing(from(seen, "img/parentStrandUp.png"), -1);
  ASSERT_GT(upper.size(), 10U);
  ASSERT_GT(lower.size(), 10U);
  for (const SeenBase& base : lower) {
    const auto across = std::ranges::min_element(
        upper, {}, [&](const SeenBase& other) { return std::abs(other.tip.x - base.tip.x); });
    if (across->tip.x - base.tip.x > base.width || base.tip.x - across->tip.x > base.width) continue;
    EXPECT_NEAR(across->tip.x, base.tip.x, 0.5) << base.letter;
    EXPECT_TRUE(pair(across->letter, base.letter)) << across->letter << " over " << base.letter;
  }
}

/// The bounds of the gold frames that show, if any.
std::optional<Box> goldFramesIn(const Frame& frame) {
  std::optional<Box> lit;
  for (const Mark& mark : frame.marks) {
    if (mark.kind != Mark::Kind::Rectangle || mark.color.alpha < faint || mark.color.red != gold.red ||
        mark.color.green != gold.green || mark.color.blue != gold.blue)
      continue;
    for (const Point corner : {Point{mark.box.left, mark.box.top}, Point{mark.box.right, mark.box.bottom}}) {
      const Point at = mark.transform(corner);
      lit = lit ? Box{std::min(lit->left, at.x), std::min(lit->top, at.y), std::max(lit->right, at.x),
                      std::max(lit->bottom, at.y)}
                : Box{at.x, at.y, at.x, at.y};
    }
  }
  return lit;
}

// As the slide of the three strands is about to grow, the box that marks what it enlarges holds the bubble's
// whole window, both strands and the RNA, from the template's backbone to the coding strand's, and nothing of
// the DNA beside it.
TEST(DrawnPairs, TheBoxThatTheCloseUpOfTheStrandsEnlargesHoldsTheWholeWindow) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 23);
  tapNext(learner);
  learner.wait(3200);
  const std::optional<Box> lit = goldFramesIn(learner.frame());
  ASSERT_TRUE(lit.has_value());
  const double polymerase = learner.placeOf("img/helicaseRNA.png").x;
  const double from = polymerase + modelGene::openFrom;
  const double to = polymerase + modelGene::openTo;
  std::size_t inWindow = 0;
  for (const SeenBase& base : basesOn(learner.frame())) {
    // The bubble's strands and the RNA; the helix beside them runs on under the polymerase, hidden.
    if (base.picture != "img/unwinded.png" && !base.picture.starts_with("img/nucleotideStick")) continue;
    const bool inside = lit->contains(base.root) && lit->contains(base.tip);
    if (base.tip.x < from || base.tip.x > to) {
      EXPECT_FALSE(inside) << base.letter << " of " << base.picture << " at " << base.tip.x;
      continue;
    }
    ++inWindow;
    EXPECT_TRUE(inside) << base.letter << " of " << base.picture << " at " << base.tip.x;
  }
  EXPECT_EQ(inWindow, static_cast<std::size_t>(2 * modelGene::basesInWindow + modelGene::closeUpLength));
}

/// The stretches of the splicing row, 5' to 3', which runs from the right: each its picture and its letters.
std::vector<std::pair<std::string, std::string>> splicingRowIn(const Frame& frame) {
  std::vector<SeenBase> row;
  std::ranges::copy_if(basesOn(frame), std::back_inserter(row), [](const SeenBase& base) {
    return base.picture.starts_with("img/exon") || base.picture == "img/intron.png";
  });
  std::ranges::sort(row, std::greater{}, [](const SeenBase& base) { return base.tip.x; });
  std::vector<std::pair<std::string, std::string>> stretches;
  for (const SeenBase& base : row) {
    if (stretches.empty() || stretches.back().first != base.picture) stretches.emplace_back(base.picture, "");
    stretches.back().second += base.letter;
  }
  return stretches;
}

/// The letters of the row's exons, 5' to 3', once every intron in it begins with GU and ends with AG.
std::string splicedExonsIn(const Frame& frame, std::size_t introns) {
  std::string exons;
  std::size_t intronsSeen = 0;
  for (const auto& [picture, letters] : splicingRowIn(frame)) {
    if (picture != "img/intron.png") {
      exons += letters;
      continue;
    }
    ++intronsSeen;
    EXPECT_TRUE(letters.starts_with("GU") && letters.ends_with("AG")) << "intron " << letters;
  }
  EXPECT_EQ(intronsSeen, introns);
  return exons;
}

/// The letters of a strand drawn in one picture, in the order in which it is drawn: from its 5' end.
std::string lettersDrawnIn(const std::string& picture) {
  std::string letters;
  for (const PictureBase& base : atlas().at(picture).bases) letters += base.letter;
  return letters;
}

// The exercise's close-up of the bubble, where she pairs and links six nucleotides, gives way to the wider
// view of the same bubble: under the fading close-up, the same six pairs, and the base read next still open.
// Once the polymerase shows there again, the RNA pairs only with its newest four; the oldest two have drawn
// away from the template, whose bases there lie bare.
TEST(DrawnPairs, TheWideViewAfterTheExercisesCloseUpShowsTheSixPairsThatSheMade) {
  Learner learner;
  openExercise(learner, transcription);
  doExerciseUpTo(learner, transcription, 7);
  const std::string closeUpTemplate{closeUp::templateStrand};
  const std::string template_ = letterOf(modelGene::templateAt(closeUp::pairCount)) + closeUpTemplate;
  const std::string partners = partnersOf(closeUpTemplate, NucleicAcid::RNA);
  // The polymerase's window, from where it stands once the close-up is gone.
  const auto windowIn = [&](const std::vector<SeenBase>& seen, const Sight& polymerase) {
    const double scale = polymerase.box.width() / 368;
    const double x = polymerase.box.center().x;
    return pairedRowOf(seen, "img/unwindedGene.png", x + modelGene::openFrom * scale,
                       x + modelGene::openTo * scale);
  };
  int underTheCloseUp = 0;
  while (learner.step() == 7) {
    if (!learner.targets().empty()) moveInExercise(learner, transcription);
    learner.wait(100);
    if (learner.sees("img/helicaseRNAOld.png") || !learner.sees("img/unwindedGene.png")) continue;
    for (; learner.step() == 7 && !learner.sees("img/helicaseRNAOld.png"); learner.wait(100)) {
      ++underTheCloseUp;
      // The open DNA shows only in the window.
      const PairedRow bubble =
          pairedRowOf(basesOn(learner.frame()), "img/unwindedGene.png",
                      -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
      EXPECT_EQ(bubble.template_, template_) << underTheCloseUp;
      EXPECT_EQ(bubble.partners, "." + partners) << underTheCloseUp;
    }
  }
  EXPECT_GE(underTheCloseUp, 10);
  learner.settle();
  ASSERT_EQ(learner.step(), 8);
  const std::vector<Sight> polymerase = learner.sightsOf("img/helicaseRNAOld.png");
  ASSERT_THAT(polymerase, testing::SizeIs(1));
  const PairedRow bubble = windowIn(basesOn(learner.frame()), polymerase.front());
  EXPECT_EQ(bubble.template_, template_);
  EXPECT_EQ(bubble.partners, "." + partners.substr(0, modelGene::shortHybridLength) + "..");
}

/// No base of the gene's helix, drawn in pictures whose names begin with `helix`, or of its open DNA lies
/// under the walls of the polymerase at `x`, drawn at `scale`, whose window ends at `openTo`, and the open
/// DNA shows only in its window. An empty `helix` looks at the open DNA alone.
void expectNoBaseUnderTheWalls(const std::vector<SeenBase>& seen, double x, double scale,
                               const std::string& when,
                               std::string_view helix = "img/DNATranscriptionInteract",
                               double openTo = modelGene::openTo) {
  const std::array<std::pair<double, double>, 2> walls{
      {{x + (modelGene::openFrom - modelGene::thinWall) * scale, x + modelGene::openFrom * scale},
       {x + openTo * scale, x + (openTo + modelGene::thinWall) * scale}}};
  for (const SeenBase& base : seen) {
    const bool isOpen = base.picture.starts_with("img/unwinded");
    if (!isOpen && (helix.empty() || !base.picture.starts_with(helix))) continue;
    const double across = base.width / 2;
    for (const auto& [left, right] : walls) {
      EXPECT_FALSE(base.tip.x + across > left && base.tip.x - across < right)
          << when << ": " << base.letter << " of " << base.picture << " under a wall, at " << base.tip.x;
    }
    if (isOpen) {
      EXPECT_GE(base.tip.x, walls[0].second) << when << ": the open DNA shows outside the window";
      EXPECT_LE(base.tip.x, walls[1].first) << when << ": the open DNA shows outside the window";
    }
  }
}

// As she drags the polymerase along the gene, and once it stops on the terminator, its window shows the
// pairs of the helix that lie where it stands: each open template base lies where the helix has that pair,
// and is the gene's base there, counted from the first that the RNA copies. Were the open DNA spaced
// otherwise than the helix, the window would show bases that the helix beside it shows again. Wherever it
// rests, its walls stand between pairs and hide none: no base of the open DNA or of the helix lies under
// them.
TEST(DrawnPairs, ThePolymerasesWindowShowsThePairsOfTheGeneWhereItStands) {
  Learner learner;
  openExercise(learner, transcription);
  doExerciseUpTo(learner, transcription, 8);
  const auto expectWindowOnTheGene = [&learner](const std::string& when, bool rests = true) {
    const std::vector<Sight> polymerase = learner.sightsOf("img/helicaseRNAOld.png");
    const Box letters = wholeSightOf(learner, "img/AGCT.png");
    ASSERT_THAT(polymerase, testing::SizeIs(1)) << when;
    const double scale = polymerase.front().box.width() / 368;
    const double x = polymerase.front().box.center().x;
    const double pitch = modelGene::pitch * scale;
    // Where the RNA's first nucleotide pairs, from the middle of the row of letters.
    const double firstBase = letters.center().x + (-45 + modelGene::firstBaseInPicture) * scale;
    const std::vector<SeenBase> seen = basesOn(learner.frame());
    if (rests) expectNoBaseUnderTheWalls(seen, x, scale, when);
    std::vector<SeenBase> window = pointing(from(seen, "img/unwindedGene.png"), 1);
    std::erase_if(window, [&](const SeenBase& base) {
      return base.tip.x < x + modelGene::openFrom * scale || base.tip.x > x + modelGene::openTo * scale;
    });
    ASSERT_EQ(window.size(), modelGene::basesInWindow) << when;
    int onTheHelix = 0;
    for (const SeenBase& base : window) {
      const auto index = static_cast<int>(std::lround((firstBase - base.tip.x) / pitch));
      EXPECT_EQ(base.letter, letterOf(modelGene::templateAt(index))) << when << ", base " << index;
      std::string helix;
      for (const SeenBase& other : seen) {
        if (other.picture.starts_with("img/DNATranscriptionInteract") &&
            std::abs(other.tip.x - base.tip.x) < 0.2 * pitch)
          helix += other.letter;
      }
      // Both bases of that pair, in one picture of the helix or in both where they overlap. Where the
      // strands cross, the helix draws no pair.
      if (helix.empty()) continue;
      ++onTheHelix;
      const char partner = letterOf(partnerOf(baseOf(base.letter)));
      EXPECT_TRUE(
          helix.find(base.letter) != std::string::npos && helix.find(partner) != std::string::npos &&
          std::ranges::all_of(helix, [&](char letter) { return letter == base.letter || letter == partner; }))
          << when << ", base " << index << ": the helix there has " << helix;
    }
    EXPECT_GE(onTheHelix, modelGene::basesInWindow - 2) << when;
  };
  expectWindowOnTheGene("at the start");
  const Point start = learner.placeOf("img/helicaseRNAOld.png");
  learner.press(start);
  for (const double by : {9.0, 40.0, 95.0, 150.0, 180.0, 196.0}) {
    learner.slide(start - Point{by, 0});
    learner.wait(20);
    expectWindowOnTheGene("dragged by " + std::to_string(by), false);
  }
  learner.lift(start - Point{196, 0});
  ASSERT_EQ(learner.step(), 9);
  learner.settle();
  expectWindowOnTheGene("on the terminator");
  doExerciseUpTo(learner, transcription, 10);
  learner.settle();
  expectWindowOnTheGene("as the RNA leaves");
}

// Once the close-up gives way to the view, the polymerase's window opens the DNA where it stands: each base
// of the window, on either strand, stands over the letter of the row that it opens, or its partner. (It opens
// the DNA behind the close-up, which hides the row meanwhile.)
TEST(DrawnPairs, TheWindowOfThePolymeraseOpensTheLettersOfTheRowUnderIt) {
  Learner learner;
  openExercise(learner, transcription);
  doExerciseUpTo(learner, transcription, 8);
  learner.settle();
  const std::vector<SeenBase> seen = basesOn(learner.frame());
  const double pitch = modelGene::pitch * wholeSightOf(learner, "img/AGCT.png").width() / 570;
  const std::vector<SeenBase> row = pointing(from(seen, "img/AGCT.png"), -1);
  std::set<long> columns;
  for (const SeenBase& base : from(seen, "img/unwindedGene.png")) {
    const auto under = std::ranges::find_if(
        row, [&](const SeenBase& letter) { return std::abs(letter.tip.x - base.tip.x) < 0.3 * pitch; });
    ASSERT_NE(under, row.end());
    const bool isCoding = direction(base).y < 0;
    EXPECT_EQ(base.letter, isCoding ? under->letter : letterOf(partnerOf(baseOf(under->letter))))
        << (isCoding ? "coding" : "template") << " strand, over the row's " << under->letter;
    columns.insert(std::lround(base.tip.x / pitch));
  }
  EXPECT_GE(columns.size(), modelGene::basesInWindow);
}

/// The exercise's coding strand as the screen spells it, by the place of each base counted leftwards from the
/// first that the RNA copies: the row of letters, except where the polymerase's window covers it, and the
/// lower strand in that window. Two letters seen at one place are both kept.
std::map<int, std::string> codingLettersSeen(Learner& learner) {
  const Box row = wholeSightOf(learner, "img/AGCT.png");
  const double scale = row.width() / 570;
  const double pitch = modelGene::pitch * scale;
  const double firstBase = row.center().x + (-45 + modelGene::firstBaseInPicture) * scale;
  std::optional<std::pair<double, double>> window;
  for (const Sight& polymerase : learner.sightsOf("img/helicaseRNAOld.png")) {
    const double x = polymerase.box.center().x;
    window = {x + (modelGene::openFrom - modelGene::thinWall) * scale,
              x + (modelGene::openTo + modelGene::thinWall) * scale};
  }
  const auto inWindow = [&](double x) { return window && x > window->first && x < window->second; };
  std::map<int, std::string> seen;
  for (const SeenBase& base : pointing(basesOn(learner.frame()), -1)) {
    const bool isRow = base.picture == "img/AGCT.png" || base.picture == "img/additionalCGAT.png";
    const bool isOpen = base.picture == "img/unwindedGene.png";
    if ((isRow && inWindow(base.tip.x)) || (isOpen && !inWindow(base.tip.x)) || (!isRow && !isOpen)) continue;
    seen[static_cast<int>(std::lround((firstBase - base.tip.x) / pitch))] += base.letter;
  }
  return seen;
}

/// The RNA's letters from its 5' end, which lies at the right: those of the nucleotides, or of one picture.
std::string rnaFromFivePrime(const Frame& frame, std::string_view picture = "img/nucleotideStick") {
  std::vector<SeenBase> rna;
  std::ranges::copy_if(basesOn(frame), std::back_inserter(rna),
                       [&](const SeenBase& base) { return base.picture.starts_with(picture); });
  std::ranges::sort(rna, std::greater{}, [](const SeenBase& base) { return base.root.x; });
  std::string letters;
  for (const SeenBase& base : rna) letters += base.letter;
  return letters;
}

// The exercise copies one gene: the row of letters, and the polymerase's window wherever it stands, spell the
// same coding strand, which ends where the terminator begins; the RNA released and laid out is the
// transcript of that gene, the same length and letters as its coding strand with U for T.
TEST(DrawnPairs, TheExercisesRnaIsTheTranscriptOfTheOneGeneThatItShows) {
  std::string coding;
  std::string transcript;
  for (int index = 0; index < modelGene::geneLength; ++index) {
    coding += letterOf(partnerOf(modelGene::templateAt(index)));
    transcript += letterOf(modelGene::transcriptAt(index));
  }
  Learner learner;
  openExercise(learner, transcription);
  for (const int step : {3, 8, 9}) {
    doExerciseUpTo(learner, transcription, step);
    learner.settle();
    const std::string when = "step " + std::to_string(step);
    const std::map<int, std::string> seen = codingLettersSeen(learner);
    int ofTheGene = 0;
    for (const auto& [index, letters] : seen) {
      if (index < 0 || index >= modelGene::geneLength + 15) continue;  // The terminator has fifteen pairs.
      if (index >= modelGene::geneLength) {
        // The terminator: the row names it without letters; only the window shows its first pair.
        EXPECT_EQ(step, 9) << when << ": a letter at " << index << " beyond the gene";
        EXPECT_EQ(index, modelGene::geneLength) << when;
        continue;
      }
      ++ofTheGene;
      EXPECT_EQ(letters, std::string(1, coding[static_cast<std::size_t>(index)])) << when << ", at " << index;
    }
    if (step > 3) {
      EXPECT_EQ(ofTheGene, modelGene::geneLength) << when << ": the whole gene in view";
    }
  }
  doExerciseUpTo(learner, transcription, 10);
  learner.settle();
  EXPECT_EQ(rnaFromFivePrime(learner.frame()), transcript) << "released";
  doExerciseUpTo(learner, transcription, 11);
  learner.settle();
  EXPECT_EQ(rnaFromFivePrime(learner.frame(), "img/mRNANew.png"), transcript) << "laid out";
}

// The lesson's polymerase is the exercise's with a longer window: wherever it stands on the gene, its walls
// hide no pair of the open DNA, which shows only in its window, and its window shows the ten template bases
// it holds. The lesson's helix is drawn finer than the open DNA, on its own spacing, so its pairs are not
// counted here.
TEST(DrawnPairs, TheLessonsPolymeraseHidesNoPairUnderItsWalls) {
  Learner learner;
  openLesson(learner, transcription);
  int seenAt = 0;
  for (const int step : {19, 20, 22, 23, 24, 25, 26, 27, 28, 29}) {
    watchLessonUpTo(learner, step);
    learner.settle();
    const std::vector<Sight> polymerase = learner.sightsOf("img/helicaseRNA.png");
    if (polymerase.size() != 1 || !learner.sees("img/unwinded.png")) continue;
    ++seenAt;
    const double scale = polymerase.front().box.width() / 480;
    const double x = polymerase.front().box.center().x;
    const std::string when = "lesson step " + std::to_string(step);
    const std::vector<SeenBase> seen = basesOn(learner.frame());
    expectNoBaseUnderTheWalls(seen, x, scale, when, "", modelGene::wideOpenTo);
    std::vector<SeenBase> window = pointing(from(seen, "img/unwinded.png"), 1);
    std::erase_if(window, [&](const SeenBase& base) {
      return base.tip.x < x + modelGene::openFrom * scale || base.tip.x > x + modelGene::wideOpenTo * scale;
    });
    EXPECT_EQ(window.size(), modelGene::basesInWideWindow) << when;
  }
  EXPECT_GE(seenAt, 3);
}

/// What a frame shows of a polymerase's bubble: its open template bases, the RNA's bases, how many of those
/// face an open base, and how many lie inside the window facing none.
struct Bubble {
  std::size_t open = 0;
  std::size_t rna = 0;
  std::size_t paired = 0;
  std::size_t apartInWindow = 0;
};

Bubble bubbleOn(const std::vector<SeenBase>& seen, const std::string& openDna) {
  const std::vector<SeenBase> open = pointing(from(seen, openDna), 1);
  Bubble bubble{.open = open.size()};
  if (open.empty()) return bubble;
  const auto [first, last] = std::ranges::minmax(open, {}, [](const SeenBase& base) { return base.tip.x; });
  for (const SeenBase& base : seen) {
    if (!base.picture.starts_with("img/nucleotideStick")) continue;
    ++bubble.rna;
    const bool faces = std::ranges::any_of(open, [&](const SeenBase& other) { return face(base, other); });
    bubble.paired += faces ? 1 : 0;
    const bool inWindow = base.tip.x > first.tip.x && base.tip.x < last.tip.x + first.width / 2;
    bubble.apartInWindow += !faces && inWindow ? 1 : 0;
  }
  return bubble;
}

/// What a frame showed of the bubble, in a test that looks at many.
struct Looked {
  int bubbles = 0;  ///< Frames that showed both the open DNA and the RNA.
  int leaving = 0;  ///< Of those, frames in which the RNA was long enough to have left the template.
};

/// In a frame that shows both the bubble, drawn in `openDna`, and the RNA, the window shows clearly more
/// open template bases than RNA bases paired with them, no more than `hybridLength` pair, and once the RNA
/// is well longer than that, it leaves the template inside the window, where its bases face none, before
/// it goes out of the enzyme's back.
void expectBubbleLongerThanTheHybrid(Learner& learner, const std::string& openDna, int hybridLength,
                                     const std::string& when, Looked& looked) {
  const Bubble bubble = bubbleOn(basesOn(learner.frame()), openDna);
  if (bubble.open == 0 || bubble.rna == 0) return;
  ++looked.bubbles;
  const auto hybrid = static_cast<std::size_t>(hybridLength);
  EXPECT_GE(bubble.open, bubble.paired + 3) << when;
  EXPECT_LE(bubble.paired, hybrid) << when;
  if (bubble.rna > hybrid + 2) {
    EXPECT_GE(bubble.apartInWindow, 1U) << when << ": the RNA leaves the template only outside the enzyme";
    ++looked.leaving;
  }
}

// In the lesson's bubble, as in a cell's, the DNA is held open well behind the RNA's paired stretch: while
// the polymerase moves on, its window shows clearly more open template bases than RNA bases paired with
// them, and once the RNA is longer than that stretch it leaves the template inside the window.
TEST(DrawnPairs, TheLessonsBubbleIsLongerThanTheRnaPairedInIt) {
  Learner learner;
  openLesson(learner, transcription);
  watchLessonUpTo(learner, 25);
  Looked looked;
  for (const int step : {26, 27, 28}) {
    tapNext(learner);
    for (int waited = 0; waited <= 6500; waited += 250) {
      const std::string when = "step " + std::to_string(step) + " at " + std::to_string(waited) + " ms";
      expectBubbleLongerThanTheHybrid(learner, "img/unwinded.png", modelGene::hybridLength, when, looked);
      learner.wait(250);
    }
    learner.settle();
  }
  EXPECT_GE(looked.bubbles, 30);
  EXPECT_GE(looked.leaving, 15);
}

// The exercise's narrower window holds the same truth: the RNA pairs there only with its newest few bases,
// and behind them draws away from the template inside the window. So it is where the close-up gives way to
// it, while she drags the polymerase along the gene, as it reads on to the terminator, and as the RNA
// leaves.
TEST(DrawnPairs, TheExercisesBubbleIsLongerThanTheRnaPairedInIt) {
  Learner learner;
  openExercise(learner, transcription);
  doExerciseUpTo(learner, transcription, 8);
  Looked looked;
  const auto look = [&](const std::string& when) {
    expectBubbleLongerThanTheHybrid(learner, "img/unwindedGene.png", modelGene::shortHybridLength, when,
                                    looked);
  };
  look("at the start");
  // Of the six that she made, the oldest two have left the template, and lie apart from it in the window.
  EXPECT_EQ(bubbleOn(basesOn(learner.frame()), "img/unwindedGene.png").apartInWindow, 2U);
  const Point start = learner.placeOf("img/helicaseRNAOld.png");
  learner.press(start);
  for (double by = 5; by <= 195; by += 10) {
    learner.slide(start - Point{by, 0});
    learner.wait(20);
    look("dragged by " + std::to_string(by));
  }
  learner.lift(start - Point{195, 0});
  ASSERT_EQ(learner.step(), 9);
  for (int waited = 0; waited <= 2000; waited += 100) {
    look("reading on, at " + std::to_string(waited) + " ms");
    learner.wait(100);
  }
  EXPECT_GE(looked.bubbles, 35);
  EXPECT_GE(looked.leaving, 25);
}

TEST(DrawnPairs, TheSplicedExonsAreTheMRnaThatLeavesTheNucleusAndThatTheRibosomeReads) {
  const std::string spliced{modelPreMrna::splicedExons};
  EXPECT_EQ(spliced, modelPreMrna::matureMrna(spliced.size()));
  EXPECT_EQ(modelPreMrna::matureMrna(100).substr(insulin::leader.size(), 9), insulin::firstCodons(3));

  Learner lesson;
  openLesson(lesson, transcription);
  watchLessonUpTo(lesson, 36);
  EXPECT_EQ(splicedExonsIn(lesson.frame(), 3), spliced);
  watchLessonUpTo(lesson, 37);
  EXPECT_EQ(splicedExonsIn(lesson.frame(), 0), spliced);

  Learner exercise;
  openExercise(exercise, transcription);
  doExerciseUpTo(exercise, transcription, 12);
  EXPECT_EQ(splicedExonsIn(exercise.frame(), 3), spliced);

  // The strand that passes out through the pore, and the one on which the ribosome comes together.
  for (const char* picture : {"img/mRNAExported.png", "img/stripesmall.png"}) {
    EXPECT_TRUE(lettersDrawnIn(picture).starts_with(spliced)) << picture;
  }
  tapNext(lesson);
  lesson.waitUntil("the mRNA leaves the nucleus", [&] { return lesson.sees("img/mRNAExported.png"); });
  lesson.waitUntil("the large subunit joins", [&] { return lesson.sees("img/ribosomeUP.png"); });
  lesson.wait(1000);
  const std::vector<SeenBase> strand = from(basesOn(lesson.frame()), "img/stripesmall.png");
  ASSERT_GT(strand.size(), spliced.size());
  EXPECT_EQ(lettersOf(strand).substr(0, spliced.size()), spliced);
  // The small subunit has moved from the cap to the start codon, which lies in its P site.
  const std::string letters = lettersOf(strand);
  const std::size_t start = insulin::leader.size();
  ASSERT_EQ(letters.substr(start, 3), "AUG");
  std::vector<SeenBase> byPlace = strand;
  std::ranges::sort(byPlace, {}, [](const SeenBase& base) { return base.tip.x; });
  const double startCodonX = byPlace.at(start + 1).tip.x;
  const std::vector<Sight> small = lesson.sightsOf("img/ribosomeBOTTOM.png");
  ASSERT_THAT(small, testing::SizeIs(1));
  // At half size, its P site lies 5 units right of its middle, and more as the view enlarges it.
  const double view = small.front().box.width() / (187 * 0.5);
  EXPECT_NEAR(small.front().box.center().x + 5 * view, startCodonX, 1.5);
}

// The row lies with its cap at the right, so the screen reads it from its 3' end: left to right no AUG may
// show, and read from the cap only the exons' own start codon, which the captions name, none in an intron or
// across its ends.
TEST(DrawnPairs, TheSplicingRowShowsNoStartCodonButTheExonsOwn) {
  const auto check = [](const Frame& frame, const std::string& where) {
    std::string fromTheCap;
    std::string inExon;
    for (const auto& [picture, letters] : splicingRowIn(frame)) {
      fromTheCap += letters;
      inExon += std::string(letters.size(), picture == "img/intron.png" ? '-' : 'e');
    }
    const std::string onScreen{fromTheCap.rbegin(), fromTheCap.rend()};
    EXPECT_EQ(onScreen.find("AUG"), std::string::npos) << where << ": " << onScreen;
    const std::size_t start = fromTheCap.find("AUG");
    ASSERT_NE(start, std::string::npos) << where;
    EXPECT_EQ(fromTheCap.find("AUG", start + 1), std::string::npos) << where << ": " << fromTheCap;
    EXPECT_EQ(inExon.substr(start, 3), "eee") << where;
  };
  Learner lesson;
  openLesson(lesson, transcription);
  for (const int step : {36, 37}) {
    watchLessonUpTo(lesson, step);
    check(lesson.frame(), "lesson step " + std::to_string(step));
  }
  Learner exercise;
  openExercise(exercise, transcription);
  for (const int step : {12, 13, 14}) {
    doExerciseUpTo(exercise, transcription, step);
    check(exercise.frame(), "exercise step " + std::to_string(step));
  }
}

// The mRNA that the lesson's opening steps show whole is drawn with every base in view, from the spliced
// exons beside its cap to the last adenine of its tail, none cut off at the picture's edge.
TEST(DrawnPairs, TheOpeningStepsShowTheMrnaFromItsCapToTheEndOfItsTail) {
  const std::string picture = "img/mRNALast2.png";
  const std::string drawn = lettersDrawnIn(picture);
  EXPECT_TRUE(drawn.starts_with(modelPreMrna::splicedExons));
  EXPECT_TRUE(drawn.ends_with(insulin::polyATail));
  Learner lesson;
  openLesson(lesson, transcription);
  for (const int step : {4, 5, 6, 7}) {
    watchLessonUpTo(lesson, step);
    std::string seen;
    for (const SeenBase& base : from(basesOn(lesson.frame()), picture)) seen += base.letter;
    EXPECT_EQ(seen, drawn) << "at step " << step;
  }
}

// Once the introns are out, the splicing row's tail has room to grow, and its adenines come nearer the exons'
// bases in size, so that their letters read as well.
TEST(DrawnPairs, TheSplicedRowsTailGrowsOnceTheIntronsAreOut) {
  Learner lesson;
  openLesson(lesson, transcription);
  const auto widthOf = [&](const std::string& picture) {
    return from(basesOn(lesson.frame()), picture).at(0).width;
  };
  watchLessonUpTo(lesson, 36);
  const double before = widthOf("img/tailInRow.png");
  watchLessonUpTo(lesson, 37);
  EXPECT_GT(widthOf("img/tailInRow.png"), 1.3 * before);
  EXPECT_GT(widthOf("img/tailInRow.png"), 0.55 * widthOf("img/exon1.png"));
}

// Turned round, the mRNA on which the ribosome comes together reads 5' to 3' from its cap at the left, in
// whole codons, and then breaks off, as the spliced row did, with a gap for the stretch not drawn before its
// tail at the right.
TEST(DrawnPairs, TheTurnedMrnaReadsFromItsCapInWholeCodonsAndBreaksOffBeforeItsTail) {
  Learner lesson;
  openLesson(lesson, transcription);
  watchLessonUpTo(lesson, 37);
  tapNext(lesson);
  lesson.waitUntil("the large subunit joins", [&] { return lesson.sees("img/ribosomeUP.png"); });
  lesson.wait(1000);
  std::vector<SeenBase> strand = from(basesOn(lesson.frame()), "img/stripesmall.png");
  std::ranges::sort(strand, {}, [](const SeenBase& base) { return base.tip.x; });
  const std::string letters = lettersOf(strand);
  const std::string tail{insulin::polyATail};
  ASSERT_TRUE(letters.ends_with(tail)) << letters;
  const std::size_t codingBases = letters.size() - tail.size();
  EXPECT_EQ(letters.substr(0, codingBases), modelPreMrna::matureMrna(codingBases));
  EXPECT_EQ((codingBases - insulin::leader.size()) % 3, 0U) << "the strand breaks off inside a codon";
  const double pitch = strand.at(1).tip.x - strand.at(0).tip.x;
  EXPECT_GT(strand.at(codingBases).tip.x - strand.at(codingBases - 1).tip.x, 2 * pitch)
      << "no room for the break before the tail";
  // The 5' end is marked beyond the cap, at the left, and the 3' end beyond the tail.
  EXPECT_LT(lesson.placeOf("img/prime5.png").x, strand.front().tip.x);
  EXPECT_GT(lesson.placeOf("img/prime3.png").x, strand.back().tip.x);
}

// The strand that the ribosome reads is set off in codons only from the start codon on: the bases before it,
// which are not read, run on into it at the pitch of the bases within a codon.
TEST(DrawnPairs, TheRibosomesStrandIsSetOffInCodonsOnlyFromTheStartCodon) {
  std::vector<PictureBase> strand = atlas().at("img/mRNApart1.png").bases;
  std::ranges::sort(strand, {}, [](const PictureBase& base) { return base.root.x; });
  std::string letters;
  for (const PictureBase& base : strand) letters += base.letter;
  const std::size_t start = insulin::leader.size();
  ASSERT_EQ(letters.substr(0, start + 6), std::string(insulin::leader) + insulin::firstCodons(2));
  const auto step = [&](std::size_t after) { return strand.at(after + 1).root.x - strand.at(after).root.x; };
  const double pitch = step(start);
  for (std::size_t base = 0; base < start; ++base)
    EXPECT_NEAR(step(base), pitch, 0.01) << "after base " << base;
  EXPECT_GT(step(start + 2), pitch + 3) << "the codons are not set off";
}

/// The blue frame that the translation lesson lays on a codon or an anticodon, its box and the width of its
/// line, if it shows.
struct CodonFrame {
  Box box;
  double line = 0;
};

std::optional<CodonFrame> codonFrameOn(const Frame& frame) {
  constexpr Color blue{0.152, 0.49, 0.835};
  std::optional<CodonFrame> seen;
  for (const Mark& mark : frame.marks) {
    if (mark.kind != Mark::Kind::Rectangle || mark.color.alpha < 0.5) continue;
    if (std::abs(mark.color.red - blue.red) > 0.01 || std::abs(mark.color.blue - blue.blue) > 0.01) continue;
    const Point a = mark.transform(Point{mark.box.left, mark.box.top});
    const Point b = mark.transform(Point{mark.box.right, mark.box.bottom});
    const Box side{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    const double line = std::min(side.width(), side.height());
    seen =
        seen ? CodonFrame{Box{std::min(seen->box.left, side.left), std::min(seen->box.top, side.top),
                              std::max(seen->box.right, side.right), std::max(seen->box.bottom, side.bottom)},
                          std::min(seen->line, line)}
             : CodonFrame{side, line};
  }
  return seen;
}

/// What is wrong with the frame on the row of bases whose letters lie within its height: it must hold three
/// whole bases, a codon's or an anticodon's, with its sides on the borders between them and the bases beside
/// them, so that no part of a fourth base lies inside it.
std::optional<std::string> misframing(const CodonFrame& frame, const std::vector<SeenBase>& bases) {
  const auto letterOf = [](const SeenBase& base) { return (base.root + base.tip) * 0.5; };
  const double left = frame.box.left + frame.line / 2;
  const double right = frame.box.right - frame.line / 2;
  std::vector<const SeenBase*> row;
  for (const SeenBase& base : bases) {
    const double y = letterOf(base).y;
    if (y > frame.box.top + frame.line && y < frame.box.bottom - frame.line) row.push_back(&base);
  }
  std::ranges::sort(row, {}, [&](const SeenBase* base) { return letterOf(*base).x; });
  std::vector<const SeenBase*> inside;
  std::string letters;
  for (const SeenBase* base : row) {
    const double x = letterOf(*base).x;
    if (x + base->width / 2 > frame.box.left && x - base->width / 2 < frame.box.right) {
      inside.push_back(base);
      letters += base->letter;
    }
  }
  std::ostringstream wrong;
  wrong << "frame " << left << " to " << right << " over " << letters << ": ";
  if (inside.size() < 3) return wrong.str() + "fewer than three bases";
  // Of the bases that the frame reaches, the outer ones may be the neighbours, touched by its line.
  const auto within = [&](const SeenBase* base) {
    const double x = letterOf(*base).x;
    return x - base->width / 2 > left - 0.5 && x + base->width / 2 < right + 0.5;
  };
  std::vector<const SeenBase*> held;
  std::ranges::copy_if(inside, std::back_inserter(held), within);
  if (held.size() != 3) return wrong.str() + "it holds " + std::to_string(held.size()) + " bases";
  const double middle = letterOf(*held.at(1)).x;
  if (std::abs((left + right) / 2 - middle) > 0.5) return wrong.str() + "off the middle base";
  // Its sides run on the borders of the bases that it holds, or between them and the next.
  for (const SeenBase* base : inside) {
    if (std::ranges::find(held, base) != held.end()) continue;
    const double x = letterOf(*base).x;
    if (x < middle ? x + base->width / 2 > left + 0.5 : x - base->width / 2 < right - 0.5)
      return wrong.str() + "its line crosses a base beside the ones it holds";
  }
  for (const SeenBase* base : held) {
    const double x = letterOf(*base).x;
    if (x - base->width / 2 < left - 0.5 || x + base->width / 2 > right + 0.5)
      return wrong.str() + "a held base sticks out";
  }
  return std::nullopt;
}

// Wherever the lesson's frame comes to rest on a codon, or an anticodon, it holds its three bases and no part
// of a base beside them, at every display.
TEST(DrawnPairs, EachCodonFrameHoldsItsThreeBasesAndNoOther) {
  for (const Size display : displays::all) {
    Learner lesson{display};
    lesson.frameLength = 100;
    openLesson(lesson, translation);
    watchLessonUpTo(lesson, 19);
    std::set<int> framedIn;
    std::optional<Box> before;
    for (int step = 20; step <= 37; ++step) {
      tapNext(lesson);
      do {
        lesson.wait(100);
        const Frame frame = lesson.frame();
        const std::optional<CodonFrame> codonFrame = codonFrameOn(frame);
        const bool isMoving = !codonFrame || codonFrame->box != before;
        before = codonFrame ? std::optional{codonFrame->box} : std::nullopt;
        if (isMoving) continue;
        framedIn.insert(step);
        const std::optional<std::string> wrong = misframing(*codonFrame, basesOn(frame));
        ASSERT_FALSE(wrong) << "step " << step << " at " << display.width << "x" << display.height << ": "
                            << *wrong;
      } while (!canGoBack(lesson));
    }
    EXPECT_THAT(framedIn, testing::IsSupersetOf({20, 21, 22, 24, 25, 30, 36}));
  }
}

TEST(DrawnPairs, TheTataBoxStripCoversOnlyTheATPairsThatItsCloseUpEnlarges) {
  Learner learner;
  openLesson(learner, transcription);
  for (const int step : {14, 15}) {
    watchLessonUpTo(learner, step);
    const std::vector<Sight> strip = learner.sightsOf("img/tataBox.png");
    ASSERT_THAT(strip, testing::SizeIs(1)) << "at step " << step;
    // The strip lies from 72.5 to 122.9 units from the left of its picture, 150 wide.
    const Box& box = strip.front().box;
    const double scale = box.width() / 150;
    const std::vector<SeenBase> seen = basesOn(learner.frame());
    const std::vector<std::string> under =
        helixPairs(from(seen, "img/promoterDNA.png"), box.left + 72.5 * scale, box.left + 122.9 * scale);
    const std::vector<SeenBase> enlarged = from(seen, "img/tataBox.png");
    const std::string upper = lettersOf(pointing(enlarged, 1));
    ASSERT_EQ(under.size(), upper.size()) << "at step " << step;
    for (std::size_t i = 0; i < under.size(); ++i) EXPECT_EQ(under[i], "AT") << "pair " << i + 1;
    // The helix's upper strand, at its crest there, reads as the close-up's.
    std::vector<SeenBase> upperInHelix = pointing(from(seen, "img/promoterDNA.png"), 1);
    std::erase_if(upperInHelix, [&](const SeenBase& base) {
      return base.tip.x < box.left + 72.5 * scale || base.tip.x > box.left + 122.9 * scale;
    });
    EXPECT_EQ(lettersOf(upperInHelix), upper) << "at step " << step;
    EXPECT_EQ(lettersOf(pointing(enlarged, -1)), partnersOf(upper)) << "at step " << step;
  }
}

/// Where the polymerase's rims end on the right: 12 past its window.
double polymeraseRight(const Sight& enzyme) {
  return enzyme.box.center().x + modelGene::wideOpenTo + 12;
}

/// Checks the TATA box's close-up and name against the polymerase in one frame of `step`; true if the name
/// was there to check.
bool checkTataBoxMarks(Learner& learner, int step) {
  const std::vector<Sight> polymerase = learner.sightsOf("img/helicaseRNA.png");
  const std::vector<SeenBase> enlarged = from(basesOn(learner.frame()), "img/tataBox.png");
  for (const Sight& enzyme : polymerase) {
    for (const SeenBase& base : enlarged) {
      const double left = std::min(base.root.x, base.tip.x) - base.width / 2;
      EXPECT_TRUE(polymeraseRight(enzyme) < left || enzyme.box.bottom < std::min(base.root.y, base.tip.y))
          << "the close-up's " << base.letter << " under the polymerase";
    }
  }
  const std::vector<Sight> name = learner.sightsOf("img/tataName.png");
  if (step < 30) {
    EXPECT_EQ(learner.sees("img/transcriptionFactorNarrow.png"), !name.empty() || !enlarged.empty());
  }
  if (name.empty() || name.front().opacity < 1) return false;
  // The line lies 97.7 units from the left of its picture, 150 wide; the name starts 5 left of it.
  const Box& box = name.front().box;
  const double lineX = box.left + 97.7 * box.width() / 150;
  const std::vector<std::string> above =
      helixPairs(from(basesOn(learner.frame()), "img/promoterDNA.png"), lineX - 10, lineX + 10);
  EXPECT_THAT(above, testing::Not(testing::IsEmpty()));
  for (const std::string& pair : above) EXPECT_EQ(pair, "AT");
  for (const Sight& enzyme : polymerase) EXPECT_LT(polymeraseRight(enzyme), lineX - 5);
  return true;
}

// The polymerase comes down clear of the TATA box's close-up, which gives way to the box's name; that stands
// below the box for as long as the factor does: its line rises to the box's A-T pairs, right of the
// polymerase, whose body and window keep clear of the line and of the name, which starts just left of it.
TEST(DrawnPairs, TheTataBoxIsNamedBelowItsPairsClearOfThePolymerase) {
  for (const Size display : displays::all) {
    SCOPED_TRACE(testing::Message() << display.width << "x" << display.height);
    Learner learner(display);
    openLesson(learner, transcription);
    watchLessonUpTo(learner, 15);
    tapNext(learner);
    int named = 0;
    for (int step = 16; step <= 30; ++step) {
      for (int waited = 0; waited < 6000; waited += 100) {
        learner.wait(100);
        SCOPED_TRACE(testing::Message() << "step " << step << " at " << waited << " ms");
        if (checkTataBoxMarks(learner, step)) ++named;
      }
      learner.settle();
      if (step < 30) tapNext(learner);
    }
    EXPECT_GT(named, 200);
  }
}

TEST(DrawnPairs, TheChainThatTranslationBuildsIsInsulinsAChainFromItsAminoEnd) {
  using insulin::codons;
  EXPECT_EQ(translate(codons.front()), AminoAcid::Met);
  std::string chain;
  for (std::size_t i = 1; i + 1 < codons.size(); ++i) {
    if (const std::optional<AminoAcid> acid = translate(codons.at(i))) chain += static_cast<char>(*acid);
  }
  EXPECT_EQ(chain, insulin::chainA);
  EXPECT_EQ(translate(codons.back()), std::nullopt);
}

/// Every settled frame of one activity: after each lesson step, before each move of an exercise, and with
/// each question as asked and before each move that solves it.
struct Activity {
  int topic;
  Kind kind;
};

class EverySettledFrame : public testing::TestWithParam<Activity> {};

TEST_P(EverySettledFrame, ShowsOnlyTruePairs) {
  const auto [topic, kind] = GetParam();
  ASSERT_FALSE(atlas().empty()) << "no bases.txt beside the pictures in " << RELEASE_FOLDER;
  Learner learner;
  std::vector<std::string> found;
  std::size_t pairsSeen = 0;
  learner.onNote = [&](const std::string& moment) {
    const std::vector<SeenBase> seen = basesOn(learner.frame());
    pairsSeen += facingIn(seen).size();
    for (const std::string& falsePair : falsePairsIn(seen)) found.push_back(moment + ": " += falsePair);
  };
  if (kind == Kind::Lesson) {
    openLesson(learner, topic);
    finishLesson(learner);
  } else if (kind == Kind::Exercise) {
    openExercise(learner, topic);
    finishExercise(learner, topic);
  } else {
    openTest(learner, topic);
    finishTest(learner, topic);
  }
  EXPECT_THAT(found, testing::IsEmpty());
  EXPECT_GT(pairsSeen, 0);
}

std::vector<Activity> allActivities() {
  std::vector<Activity> all;
  for (const int topic : {replication, transcription, translation}) {
    for (const Kind kind : {Kind::Lesson, Kind::Exercise, Kind::Test}) all.push_back({topic, kind});
  }
  return all;
}

std::string nameOf(const testing::TestParamInfo<Activity>& activity) {
  constexpr std::array topics{"Replication", "Transcription", "Translation"};
  constexpr std::array kinds{"Lesson", "Exercise", "Test"};
  return std::string(topics.at(static_cast<std::size_t>(activity.param.topic - 1))) +
         kinds.at(static_cast<std::size_t>(activity.param.kind));
}

INSTANTIATE_TEST_SUITE_P(All, EverySettledFrame, testing::ValuesIn(allActivities()), nameOf);

}  // namespace
}  // namespace corvalis
