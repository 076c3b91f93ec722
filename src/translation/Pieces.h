// The molecules of the ribosome scene that are made of several pictures. Each can be added to any group:
// `add<TRNAGroup>(6, at)`. tRNAs and amino acids are numbered from 1, in the order in which they join.
#pragma once

#include <optional>

#include "biology/ModelMrna.h"
#include "content/Screen.h"
#include "engine/Nodes.h"
#include "engine/Shapes.h"

namespace corvalis {

/// Methionine and the 21 amino acids of the A chain.
inline constexpr int chainLength = 22;

inline constexpr Size ballSize{25, 24};

/// The lens on the islet's capillary draws it as the ring in the islet shows it, rising to the right: what
/// lies in the lens, but for its names, is turned by 35 degrees about the wall between the open vesicle and
/// the capillary. This turns a point, from the lens's centre, in that way.
[[nodiscard]] constexpr Point tiltedInTheLens(Point point) {
  constexpr Point about{15, -30};
  // The cosine and the sine of the turn, which is counterclockwise on the screen.
  constexpr double cosine = 0.8191520443;
  constexpr double sine = -0.5735764364;
  const Point from = point - about;
  return about + Point{cosine * from.x - sine * from.y, sine * from.x + cosine * from.y};
}
/// Where the secreted insulin lies in the lens on the islet's capillary, from the lens's centre.
inline constexpr Point insulinInTheCapillary = tiltedInTheLens({10, -10});
/// Where the molecules lie that the vesicle open at the beta cell's membrane has just let out, just under
/// its mouth in that lens.
inline constexpr Point insulinByTheVesicle = tiltedInTheLens({17, -40.25});
/// Where the insulin sets off from, its molecules on those by the vesicle: its ring is centred on them, 6
/// units above the insulin's place.
inline constexpr Point insulinOutOfTheVesicle = insulinByTheVesicle + Point{0, 6};
/// Just inside the capillary, through its wall on the side of that beta cell; the blood carries it on from
/// there.
inline constexpr Point insulinThroughTheWall = tiltedInTheLens({20, -10});

/// An amino acid is grey while it waits on its tRNA, and coloured in the chain.
enum class BallColor { Grey, Colored };

[[nodiscard]] std::string ballPicture(AminoAcid acid, BallColor color = BallColor::Colored);

/// A tRNA with its amino acid on top. Its origin is the middle of the tRNA.
class TRNAGroup : public Group {
public:
  static constexpr Size size{41, 82};
  static constexpr Point ballOffset{0, -50};
  static constexpr Point anticodonOffset{0, 32};

  /// Only methionine, which starts the chain, is coloured from the outset.
  TRNAGroup(int number, Point at)
      : TRNAGroup(number, at, number == 1 ? BallColor::Colored : BallColor::Grey) {}
  TRNAGroup(int number, Point at, BallColor color);

  /// Where a spent tRNA flies to: just beyond the top left corner.
  [[nodiscard]] static Point exitPoint(const Screen& screen);
  /// Where a fresh one comes from: just beyond the right edge, low enough to pass under the chain.
  [[nodiscard]] static Point entryPoint(const Screen& screen);
  /// A fresh one comes in from the cytoplasm tilted by so many degrees, its amino acid leaning towards the
  /// 3' end, and rights itself only as it comes down into the A site. So its amino acid keeps low enough to
  /// pass under the chain, while its anticodon, turned from the codons, passes well above them.
  static constexpr double arrivalTilt = 40;
  /// How far above its place in the A site it keeps until it comes down there.
  static constexpr double aboveTheCodons = 20;
  /// Where its anticodon lies, tilted, from its middle: to the left of it and higher than when upright.
  [[nodiscard]] static Point tiltedAnticodon();

  Image& body;
  Image& ball;
};

/// The growing chain, of which the first `length` balls show. Its origin is the place of the amino acid on
/// the tRNA in the P site. The chain leaves the ribosome through its large subunit, and each amino acid that
/// joins it pushes it one place further along its path, so that it never hangs over the mRNA.
class PolypeptideGroup : public Group {
public:
  /// Where the newest ball stands: on the tRNA in the P site, or on the one in the A site, a codon to the
  /// right.
  enum class Newest { InPSite, InASite };

  PolypeptideGroup(int length, Point at, Newest newest = Newest::InPSite);

  /// Where ball `number` stands while the newest is ball `length`.
  [[nodiscard]] static Point ballPlace(int number, int length, Newest newest);
  /// The point that `ball` must pass half-way, if any, as ball `newest` joins and pushes it one place on.
  [[nodiscard]] static std::optional<Point> bendOnTheWay(int ball, int newest);

  [[nodiscard]] Node& ball(int number) const { return balls_[number - 1]; }

private:
  Nodes balls_;
  /// The peptide bond between each ball and the next, over both. It shows wherever both of them show.
  Nodes links_;
};

/// White over the mRNA where it runs on past an edge of the screen, so that it fades out towards that edge,
/// as a strand that goes on. Beyond the safe edge, beside a notch, it is not seen at all. Its origin is on
/// the edge, at the height of the strand.
class StrandRunsOn : public Image {
public:
  /// Of the fade, inward from the edge.
  static constexpr double fadeWidth = 56;
  static constexpr Size size{116, 30};

  enum class Edge { Left, Right };

  StrandRunsOn(Edge edge, Point at);

  /// On the left or the right edge of `screen`, at the height `y` of the strand.
  [[nodiscard]] static Point onEdge(const Screen& screen, Edge edge, double y) {
    return {edge == Edge::Left ? screen.left : screen.right, y};
  }
};

/// Where a strand runs on past an edge of the screen, the end that lies that way beyond it, with an arrow
/// pointing on to it, set below the strand at that edge. A plain 5' or 3' marks only an end that is drawn.
class WayToEnd : public Image {
public:
  static constexpr Size size{34, 12};

  /// At the `edge` of `screen`, at that `height`.
  WayToEnd(StrandRunsOn::Edge edge, const Screen& screen, double height);
};

/// The model mRNA. Its origin is its 5' end, on the left.
class MRNAStrand : public Group {
public:
  explicit MRNAStrand(Point at);
};

}  // namespace corvalis
