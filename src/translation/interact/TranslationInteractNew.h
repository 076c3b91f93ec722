// The translation exercise: its cast in drawing order, and its steps.
#pragma once

#include "content/Exercise.h"
#include "translation/SecretedInsulin.h"
#include "translation/TranslationSceneData.h"
#include "translation/interact/FoldedChain.h"
#include "translation/interact/Panels.h"

namespace corvalis {

/// The white ring round the amino acid in the P site. A dark rim lets it be seen on the pale blue ribosome;
/// it takes touches within a circle wider than the ring, for a finger.
class SiteHalo : public Image {
public:
  static constexpr double radius = 30;

  explicit SiteHalo(Point at) : Image("img/siteHalo.png", {66, 66}, at) {}

  bool hitTest(Point point, std::vector<Node*>& /*takers*/) override { return distance(point, {}) <= radius; }
};

class TranslationInteractNew : public Exercise {
public:
  explicit TranslationInteractNew(const Context& given);

private:
  static Captions captionList();
  /// Step 3's caption until the small subunit shows.
  static const std::string_view mRNAInCytoplasm;
  /// Steps 11, 18 and 25 ask her to drag the ribosome; it still shows while the ribosome ends its move.
  static constexpr std::string_view moveRibosomeCaption =
      "The ribosome must move one codon toward the 3' end of the mRNA. Drag the ribosome to the right.";

  void addCycle(int number);
  [[nodiscard]] int stepBefore(int step) const override;

  /// What becomes of a piece dropped in its dock's box: it snaps onto the dock, or it stays where she let it
  /// go, for the next step to take it on from there.
  enum class Docking { Snaps, StaysPut };

  // Drags.cpp
  void armDocking(Node& piece, Drag drag, Point dock, Size box, const Callback& onDocked,
                  Docking docking = Docking::Snaps);
  void armSubunit(Image& subunit, Point dock, Docking docking = Docking::Snaps);
  void onDragTRNA(Node& piece, Point dock, const Callback& onDocked);
  void onDragTRNAFake(Node& tRNA);
  /// `onMoving` runs whenever the piece moves.
  void armRightwardDrag(Node& piece, std::optional<double> farEnough = {}, const Callback& onMoving = {});

  // Initiation.cpp
  void startAnimate();
  void leaveNucleus();
  void bringSmallSubunit();
  /// The small subunit's drag, which holds it below the strand.
  void armSmallSubunit();
  void bringFirstTRNA();
  void bringLargeSubunit();

  // Elongation.cpp. `number` is that of the tRNA and the amino acid that the cycle brings.
  void offerTRNAs(int number);
  Node& offer(int number, double slot);
  void selectAminoAcid(int number);
  void breakBond(BondBreakingPanel::Kind kind);
  /// Once a close-up begins to fade, over the chain that waited unseen.
  void showChainAgain();
  void carryChain();
  void formPeptideBond(int number);
  void moveRibosome();
  void translocate(int number);
  void onRemoveTRNA(int number);
  void elongate();

  // Termination.cpp
  void bringReleaseFactor();
  void foldChain();
  void pointOutSecondCysteine();
  void offerCysteine(Node& halo, Timing timing);
  void joinChains();
  void armBridge(int bridge);
  void secreteInsulin();
  void finish();

  /// Where the three tRNAs of a choice wait: the right one at the first.
  std::array<double, 3> tRNASlots{screen.centerX + 210, screen.centerX + 160, screen.centerX + 110};
  /// The numbers of the two wrong tRNAs in the latest choice.
  int fakeTRNA1 = 0;
  int fakeTRNA2 = 0;

  // The ribosome at work.
  TranslationSceneData& scene = add<TranslationSceneData>(context, TranslationSceneData::Variant::Exercise);
  /// Open cytoplasm, the colour of the cell's, left behind the mRNA as the cell fades, while the view turns
  /// it round; it gives way to the plain ground of the close-up as the strand comes in.
  static constexpr Color cytoplasmTint = Color::hex(0xE2F4F1);
  Rectangle& openCytoplasm =
      with(scene.add<Rectangle>(Size{570, 360}, screen.center(), cytoplasmTint), {.alpha = 0});
  /// Where she may let go of the chain to pass it on: round the amino acid in the A site, as wide as the
  /// white ring, for a finger.
  static constexpr Size chainDropBox{2 * SiteHalo::radius, 2 * SiteHalo::radius};
  // Over the amino acids of the tRNAs in the A and the P site. The amber circle holds that in the A site
  // alone, clear of the chain's amino acids that stand near it.
  Circle& circleASite = with(scene.add<Circle>(17, scene.siteA + TRNAGroup::ballOffset, amber), {.alpha = 0});
  SiteHalo& circleFieldDivide = with(scene.add<SiteHalo>(scene.siteP + TRNAGroup::ballOffset), {.alpha = 0});
  FoldedChain& foldedChain = panel<FoldedChain>();
  /// The large subunit without the letters of its pockets, laid over it while the tRNAs move through them by
  /// themselves; the small subunit's letters name the sites meanwhile.
  Image& largeSubunitUnlettered = with(
      scene.ribosomeGroup.add<Image>("img/ribosomeTopUnlettered.png", scene.ribosomeTop.size), {.alpha = 0});

  // The pancreas.
  Image& organ = picture("img/organ.png", {303, 194}, fromCenter(0, -22));
  Image& langerhans = picture("img/langerhans.png", {221, 221}, fromCenter(99, -33));
  /// The islet that the lens magnifies, ringed on the pancreas, with a line to the lens's rim.
  Image& magnifiedIslet = picture("img/magnifiedIslet.png", {32, 16}, fromCenter(-11, -27));
  Image& isletHighlight = picture("img/podswietlenie.png", {221, 221}, langerhans.position());
  /// The lens on the left magnifies the islet's capillary where the insulin leaves its beta cell.
  Image& capillaryCallout = picture("img/capillaryCallout.png", {262, 188}, fromCenter(-37, -35));
  Image& capillary = picture("img/capillaryWindow.png", {168, 168}, fromCenter(-130, -33));
  /// In that lens, the insulin that the open vesicle has let out: the insulin that she drags there, as the
  /// lens draws it. It gives way to hers as hers sets off from it.
  Image& insulinByTheVesicle =
      picture("img/insulinCluster.png", {14, 16}, capillary.position() + corvalis::insulinByTheVesicle);
  /// The finished insulin, in the beta cell that made it, at its edge by a capillary of the islet.
  SecretedInsulin& secretedInsulin = panel<SecretedInsulin>();
  /// Where the ring in the islet closes round it: within a beta cell, at its edge above the capillary that
  /// the lens on the left magnifies.
  static constexpr Point insulinInTheIslet{-44.4, 2};
};

}  // namespace corvalis
