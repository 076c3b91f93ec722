// The DNA replication exercise: its cast in drawing order, and its steps.
#pragma once

#include "content/Exercise.h"
#include "replication/BubbleStrips.h"
#include "replication/EndMarks.h"
#include "replication/ForkPlaces.h"
#include "replication/OkazakiFragments.h"
#include "replication/ParentDna.h"
#include "replication/interact/DaughterStrandReplicationInteract.h"
#include "replication/interact/ZoomedDNA.h"

namespace corvalis {

class ReplicationInteract : public Exercise {
public:
  explicit ReplicationInteract(const Context& given);

private:
  /// Of the two Okazaki fragments, and of all that there is one of for each.
  static constexpr int right = 0;
  static constexpr int left = 1;
  /// The opacity of a circle that waits for a piece.
  static constexpr double lit = 0.8;
  /// The mask offset at which the sealing strand reaches just past the nick.
  static constexpr double sealedToNick = -320;
  /// The middle of the upper new strand's backbone, below where the leading strand begins.
  static constexpr double upperBackbone = 23.5;
  /// A polymerase III on a lagging primer sits a little higher than on the leading one, so that the one by
  /// the origin keeps clear of the origin's name below it.
  static constexpr Point onLaggingPrimer{onPrimer.x, onPrimer.y - 9};

  static Captions captionList();

  // Drags.cpp
  /// The first of the targets in whose box the piece's centre lies, or null.
  [[nodiscard]] static Node* targetUnder(const Node& piece, const Nodes& targets);
  /// Ends the step when the piece is dropped on the target. Dropped elsewhere, it stays there.
  void dragOnto(Node& piece, Node& target, Grip grip = Grip::Offset);
  /// Each of the pieces is dragged until `dock` has found it a place. The last to find one ends the step.
  void dockAll(const Nodes& pieces, Drag how, const std::function<bool(Node& piece)>& dock);
  /// Tells `follow` each x to which the enzyme is pulled. Letting go ends the step.
  void slide(Node& enzyme, Grip grip, const std::function<void(double)>& follow);

  // Unzipping.cpp
  void bringHelicase();
  void armHelicase();
  void breakHydrogenBonds();
  void leaveZoomedDna();
  /// The pictures of the DNA as it opens between two forks.
  [[nodiscard]] Nodes opening() const;
  void unzip();
  void unzipTo(double forkX);
  void coatSingleStrands();
  void armBindingProtein(int index);
  /// The binding protein that the learner put on the site, if she has put one there.
  [[nodiscard]] Nodes proteinsOn(int site) const;
  /// It lets go.
  void shed(int site, Timing timing);

  // LeadingStrand.cpp
  void bringPolymerase();
  void tapPolymerase();
  void matchNucleotides();
  void joinBackbone();
  void formHydrogenBonds();
  void extendLeadingStrand();
  void buildLeadingTo(double polymeraseX);
  Cue buildLeadingTo(double polymeraseX, Timing timing);

  // LaggingStrand.cpp
  void bringPrimases();
  void offerPrimases();
  void layPrimers();
  void dockOnPrimers();
  void putOutSite(int side);
  void buildFragments();
  void placeLaggingPolymerases();
  /// How far the polymerases of the lagging strand have gone from their primers.
  [[nodiscard]] double fragmentRunSoFar() const;
  void buildFragmentsTo(double run);
  /// Where the polymerases of the other fork's strands are, and the masks of those strands, when the
  /// others have gone `run`.
  [[nodiscard]] Change rightPolymeraseAfter(double run) const;
  [[nodiscard]] Change otherForkPolymeraseAfter(double run) const;
  [[nodiscard]] std::array<Change, 2> otherForkStrandsAfter(double run) const;
  Cue buildFragmentsTo(double run, Timing timing);

  // JoiningFragments.cpp
  void bringPolymeraseI();
  void replacePrimer(int side);
  void movePolymeraseIOn();
  void bringLigase();
  void sealNick();
  void showNewBond();
  void runLigase();
  /// Where ligase stands on the lower joint by the origin, and on the upper.
  [[nodiscard]] Point onTheLowerJoint() const;
  [[nodiscard]] Point onTheUpperJoint() const;
  /// Ends when both are sealed.
  Cue sealJointsByTheOrigin();
  /// Half the width of the nick's close-up, as it is shown.
  static constexpr double nickCardHalfWidth = 195 * 0.9 / 2;
  /// Where the nick's close-up stands: just right of ligase on the nick, which is 80 wide.
  [[nodiscard]] Point nickCard() const {
    return {places.nick.x + 40 + 6 + nickCardHalfWidth, screen.centerY - 20};
  }

  // Bubbles.cpp
  void showBubbles();
  void growBubbles(int strip);
  void finishCopying();
  /// Ends as the strip before has gone.
  Cue bringOnStrip(int strip);

  Image& supplied(std::string path, Size size) { return picture(std::move(path), size, places.supply); }
  /// Where a spare enzyme `height` tall waits at the top right, and its scale there: as large as lets it
  /// stand whole between the screen's top edge and the DNA. Docked, it takes its full size.
  [[nodiscard]] Change inTheTray(double height) const;
  Image& newLowerStrand(double dx, double maskOffset) {
    return maskedPicture("img/strandRed.png", {435, 30}, fromCenter(dx, 7), masks::mask,
                         {.maskX = maskOffset});
  }
  Group& bindingProtein();
  /// Of the fork that we follow, and of the other.
  [[nodiscard]] Nodes forkMarks() const { return {templateNames[2], templateNames[3]}; }
  [[nodiscard]] Nodes namesOfTheTemplates() const { return {templateNames[0], templateNames[1]}; }

  const ForkPlaces places{screen};
  std::array<Cue, 2> lightingUp;  ///< The primer sites' fade-ins, while they wait for polymerase III.

  // The parent DNA and its opening.
  Image& labels = picture("img/captions.png", {394, 76}, fromCenter(30, -55));
  ParentDna& dna = add<ParentDna>(context);

  // The single strands, and the sites on them.
  Circle& leadingSite = circle(40, places.leadingStart, amber);
  /// Each takes a drop anywhere in its box, but is drawn smaller than that, so that on a narrow screen the
  /// one by the origin stays clear of the other fork's name.
  static constexpr double primerSiteLook = 0.7;
  Nodes primerSites{circle(40, places.primers[right], amber, {.scale = primerSiteLook}),
                    circle(40, places.primers[left], amber, {.scale = primerSiteLook})};
  Image& separatedStrands = picture("img/smallerChain.png", {570, 145}, fromCenter(0, -20));
  EndMarks& parentEnds = panel<EndMarks>(EndMarks::Of::ParentStrands);
  static constexpr Size otherForkNameSize{72, 28};
  /// The two templates' names, with their ends; where the fork that we follow has gone, where the other has,
  /// and where both came from.
  Nodes templateNames{picture("img/leadingStrand.png", {115, 20}, fromCenter(-110, -113)),
                      picture("img/laggingStrand.png", {115, 20}, fromCenter(-110, 72)),
                      picture("img/labelreplicationFork.png", {64, 18}, places.forkName),
                      picture("img/labelOtherFork.png", otherForkNameSize, places.otherForkName),
                      picture("img/labelOrigin.png", {40, 170}, places.originMark)};
  /// The same two, each named by its ends alone, until the captions have said which is the leading template
  /// and which the lagging.
  Nodes templatesByTheirEnds{picture("img/upperTemplate.png", {115, 20}, templateNames[0].position()),
                             picture("img/lowerTemplate.png", {115, 20}, templateNames[1].position())};
  /// Three on the upper strand from the left, then three on the lower.
  Nodes bindingSites = Nodes::of(6, [this](int i) -> Node& {
    return circle(15, fromCenter(-170 + 120 * (i % 3), i < 3 ? -91 : 50), amber);
  });
  Nodes bindingProteins = Nodes::of(6, [this](int) -> Node& { return bindingProtein(); });

  // The new strands and what builds them.
  Image& leadingStrand = maskedPicture("img/daughterStrand1.png", {440, 31}, fromCenter(-65, -48),
                                       masks::mask2b, {.alpha = 1, .maskX = 1101});
  /// Each ends at the primer of the same side.
  Nodes fragments = addOkazakiFragments(*this, screen);
  const OtherFork otherFork{screen};
  /// Its leading strand, on the lower template, and its first fragment, on the upper.
  Nodes otherForkStrands = addOtherForkStrands(*this, screen);
  /// Laid by primase at the origin. Polymerase III starts from it.
  /// Polymerase I takes it away from its 5' end, on the right, as the DNA that replaces it grows there.
  Image& leadingPrimer =
      maskedPicture("img/leadingPrimer.png", {30, 32}, places.leadingPrimer, primerLength, {});
  /// Over the leading strand, on whose backbone two of them stand.
  EndMarks& newEnds = panel<EndMarks>(EndMarks::Of::LeadingStrandAndTemplate);
  Image& polymerase3 = picture("img/polymerase3.png", {44, 76}, places.polymeraseHome);
  Nodes primers{supplied("img/primer.png", {30, 32}), supplied("img/primer.png", {30, 32})};
  Nodes dnaPieces{supplied("img/DNAPiece.png", {30, 32}), supplied("img/DNAPiece.png", {30, 32})};
  /// Left in the backbone where the left primer was, until ligase seals it.
  Rectangle& nick = rectangle(nickGap, places.nick, white);
  /// The two by the origin, left once polymerase I has replaced the primers there: on the lower strand, where
  /// the right fragment meets the other fork's leading strand, and on the upper, where the other fork's
  /// fragment meets our leading strand.
  Nodes originNicks{rectangle(nickGap, {onTheLowerJoint().x, places.nick.y}, white),
                    rectangle(nickGap, {onTheUpperJoint().x, places.leadingStart.y + upperBackbone}, white)};
  Nodes primases{supplied("img/primase.png", {57, 60}), supplied("img/primase.png", {57, 60})};
  Image& polymeraseI = supplied("img/polymeraseI.png", {64, 71});
  Nodes laggingPolymerases{supplied("img/polymerase3.png", {44, 76}),
                           supplied("img/polymerase3.png", {44, 76})};
  /// The other fork's, which builds that fork's fragment on the upper template.
  Image& otherForkPolymerase = picture("img/polymerase3.png", {44, 76}, otherFork.polymeraseStart);
  Image& sealingStrand = newLowerStrand(-68, sealedToNick);
  /// Closes the lower strand at the origin, where the right fragment meets the other fork's leading strand.
  Image& originJoint = picture("img/originJoint.png", {24, 30}, fromCenter(154, 7));
  Nodes fragmentEnds = addFragmentEnds(*this, screen);
  Nodes leadingJointEnds = addLeadingJointEnds(*this, screen);
  Image& ligase = supplied("img/ligase.png", {80, 88});

  // Close-ups, and the whole chromosome.
  Rectangle& darkOverlay = rectangle({570, 360}, screen.center(), black);
  ZoomedDNA& zoomedDna = panel<ZoomedDNA>();
  /// The nick's close-up stands to the right of ligase, which works on the nick in view beside it, and a
  /// line runs from the card's edge to the nick.
  Image& ligaseWindow1 = picture("img/LigaseWindow1.png", {195, 221}, nickCard(), {.scale = 0.9});
  Image& ligaseWindow2 = picture("img/LigaseWindow2.png", {195, 221}, nickCard(), {.scale = 0.9});
  Circle& circleLigaseWindow = circle(40, nickCard() + Point{-10, -40}, amber.faded(0.6));
  Line& nickPointer = line(nickCard() + Point{-nickCardHalfWidth, -40}, places.nick, 1.5, bondInk);
  Nodes bubbles = addBubbleStrips(*this, screen);
  Nodes bubbleLeavers = addBubbleLeavers(*this, screen);
  Image& moleculeNames = addMoleculeNames(*this, screen);
  DaughterStrandReplicationInteract& pairingPanel = panel<DaughterStrandReplicationInteract>();
};

}  // namespace corvalis
