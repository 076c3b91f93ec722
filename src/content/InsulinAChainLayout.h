// The folded A chain of insulin: a ball for each amino acid, laid over the picture of the whole protein.
#pragma once

#include "biology/Insulin.h"
#include "content/Content.h"
#include "content/PeptideLink.h"

namespace corvalis {

/// It is built in the close-up, with only the balls showing. Its owner moves and fades it and its members.
class InsulinAChainLayout : public Content {
public:
  static constexpr Change closeUp{.at = Point{}, .scale = 1};
  static constexpr Change overview{.at = insulin::overviewOrigin, .scale = insulin::overviewScale};

  explicit InsulinAChainLayout(const Context& given);

  /// How far residue `residue`, from 1 at the amino end, stands from its place in the folded chain before the
  /// bridge between A6 and A11 forms: from A11 on the chain lies further off, and the residues between are
  /// drawn out.
  [[nodiscard]] static Point unfolding(int residue);

  /// The side chains of the cysteines A6 and A11 before they bond, and the hydrogens of their SH, where the
  /// folded chain has them; then the bridge that they form.
  Image& sideChainA6 = picture("img/sideChainA6.png", {50, 40}, {167, 115});
  Image& sideChainA11 = picture("img/sideChainA11.png", {40, 54}, {212, 122});
  Image& hydrogenOfA6 = picture("img/thiolHydrogen.png", {12, 12}, {164, 93});
  Image& hydrogenOfA11 = picture("img/thiolHydrogen.png", {12, 12}, {220, 93});
  Image& sulphur = picture("img/sulphur.png", {81, 27}, {189, 130});
  Image& insulinProtein = picture("img/insulinProtein.png", {430, 297}, fromCenter(20, 25));
  /// In the order of `insulin::foldedChainA`.
  Nodes balls;
  /// The peptide bond between ball `i` and the next, from 0, which follows them wherever they move. They are
  /// hidden until the owner shows them.
  Nodes links;
};

}  // namespace corvalis
