// The chart of the twenty amino acids: each one's ball, its name and the formula of its side chain.
#include "motifs/AminoAcidBall.h"
#include "motifs/Molecule.h"
#include "translation/Chapters.h"

namespace corvalis::art {
namespace {

constexpr double bondLength = 8;
constexpr double letterRoom = 3;
constexpr double ballRoom = 9;
constexpr double ringSide = 8.4;
constexpr double ballScale = 0.9;

/// Builds a skeletal formula outwards from the ball, which lies on the origin.
class SideChain {
public:
  explicit SideChain(Color tint) : tint_(tint) { molecule_.atom(tip_, {}); }

  /// Goes on to a new atom in the direction `angle`.
  SideChain& to(double angle, const std::string& symbol = "") {
    twig(angle, symbol);
    tip_ = std::to_string(count_);
    tipIsLettered_ = !symbol.empty();
    return *this;
  }

  /// Adds an atom and stays where it is.
  SideChain& twig(double angle, const std::string& symbol, Bond kind = Bond::Single) {
    const double length = bondLength + (symbol.empty() ? 0 : letterRoom) +
                          (tipIsLettered_ ? letterRoom / 2 : 0) + (tip_ == "0" ? ballRoom : 0);
    molecule_.branch(tip_, std::to_string(++count_), polar(length, angle), symbol, kind);
    return *this;
  }

  /// Walks clockwise round a regular ring, setting off towards `angle`, and is back where it began. `bonds`
  /// has a "-" or "=" for each side, or a blank for one that is already drawn.
  SideChain& ring(double angle, std::string_view bonds, const std::map<int, std::string>& symbols = {},
                  double side = ringSide) {
    const int sides = static_cast<int>(bonds.size());
    ring_ = {tip_};
    for (int i = 1; i < sides; ++i) {
      const Point step = polar(side, angle + 360.0 * (i - 1) / sides);
      const Point at = molecule_[ring_.back()] + step;
      ring_.push_back(std::to_string(++count_));
      molecule_.atom(ring_.back(), at, symbols.contains(i) ? symbols.at(i) : "");
    }
    for (int i = 0; i < sides; ++i) {
      if (bonds[i] == ' ') continue;
      molecule_.bond(ring_[i], ring_[(i + 1) % sides], bonds[i] == '=' ? Bond::Double : Bond::Single);
    }
    molecule_.ring(ring_, tint_);
    return *this;
  }

  /// Moves to a corner of the latest ring.
  SideChain& atCorner(int index) {
    tip_ = ring_.at(index);
    return *this;
  }

  /// Proline's side chain bends back and closes a ring of five with the nitrogen of its own amino group,
  /// which stands beside the ball at `nitrogen`. The ring's corners lie at `corners`, from the ball's side.
  SideChain& ringThroughAmino(const Points& corners, Point nitrogen) {
    std::vector<std::string> names{"0"};
    for (const Point at : corners) {
      names.push_back(std::to_string(++count_));
      molecule_.atom(names.back(), at).bond(names[names.size() - 2], names.back());
    }
    names.push_back(std::to_string(++count_));
    molecule_.atom(names.back(), nitrogen, "N")
        .bond(names[names.size() - 2], names.back())
        .bond(names.back(), "0");
    molecule_.ring(names, tint_);
    return *this;
  }

  void draw(Svg& svg) const { molecule_.draw(svg); }

private:
  Molecule molecule_{7.9};
  Color tint_;
  std::string tip_ = "0";
  bool tipIsLettered_ = false;
  int count_ = 0;
  std::vector<std::string> ring_;
};

SideChain sideChainOf(AminoAcid acid) {
  using enum AminoAcid;
  constexpr Bond twice = Bond::Double;
  SideChain chain(lighter(colorOf(acid), 0.35));
  const std::string acidOrAmide = acid == Asp || acid == Glu ? "OH" : "NH_2";
  // clang-format off
  switch (acid) {
    case Gly: return chain.to(0, "H");
    case Ala: return chain.to(0, "CH_3");
    case Val: return chain.to(0).twig(-50, "CH_3").to(50, "CH_3");
    case Leu: return chain.to(20).to(-30).twig(-65, "CH_3").to(25, "CH_3");
    case Ile: return chain.to(0).twig(-60, "CH_3").to(55).to(-5, "CH_3");
    case Met: return chain.to(-15).to(40).to(-25, "S").to(25, "CH_3");
    case Pro: return chain.ringThroughAmino({{16, 7}, {26, 2}, {24, -8}}, {14, -9.5});
    case Phe: return chain.to(25).to(-30).ring(-90, "=-=-=-");
    case Tyr: return chain.to(25).to(-30).ring(-90, "=-=-=-").atCorner(3).to(-30, "OH");
    case Trp: return chain.to(-28).to(12).ring(-4, "-=--=", {{3, "NH"}}).atCorner(1).ring(-52, "-=-=- ");
    case Ser: return chain.to(-15).to(35, "OH");
    case Thr: return chain.to(0).twig(-50, "OH").to(40, "CH_3");
    case Cys: return chain.to(-15).to(35, "SH");
    case Asn: case Asp: return chain.to(20).to(-30).twig(-90, "O", twice).to(20, acidOrAmide);
    case Gln: case Glu: return chain.to(-15).to(45).to(-15).twig(-75, "O", twice).to(35, acidOrAmide);
    case Lys: return chain.to(-15).to(35).to(-30).to(35).to(-25, "NH_2");
    case Arg: return chain.to(-15).to(40).to(-30).to(32, "N").twig(90, "H").to(-25).twig(-70, "NH", twice).to(40, "NH_2");
    case His: return chain.to(20).to(-30).ring(-66, "-=--=", {{1, "N"}, {3, "NH"}}, 11);
  }
  // clang-format on
  return chain;
}

void tile(Svg& svg, AminoAcid acid) {
  const Color color = colorOf(acid);
  svg.draw(Path::rectangle(Box::around({}, {84.5, 38.5}), 7),
           {.fill = lighter(color, 0.84), .stroke = lighter(outlineOf(color), 0.45), .width = 0.7});
  const Point ball{-29, -3.5};
  svg.placed(ball, 1, [&] { sideChainOf(acid).draw(svg); });
  svg.placed(ball, ballScale, [&] { aminoAcidBall(svg, {}, acid); });
  svg.text({-38, 13.3}, nameOf(acid), {.size = 9, .color = navy, .align = Align::Left});
}

/// From the oily side chains through the polar ones to the acids and bases.
void chart(Svg& svg) {
  int index = 0;
  for (const char code : std::string_view("GAVLIMPFWYSTCNQDEKRH")) {
    const int row = index / 4;
    const int column = index++ % 4;
    svg.placed({(column - 1.5) * 87.7, (row - 2) * 41.0}, 1, [&] { tile(svg, aminoAcidOf(code)); });
  }
}

}  // namespace

void addTwentyAminoAcids(Album& album) {
  album.add("aminoacids", {351, 205}, chart, 1.15);
}

}  // namespace corvalis::art
