// Structural formulas: atoms, bonds and tinted rings.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/Svg.h"

namespace corvalis::art {

enum class Bond { Single, Double, Hydrogen };

/// Atoms are known by names of the caller's choosing, such as "N1".
class Molecule {
public:
  explicit Molecule(double letterSize = 10) : letterSize_(letterSize) {}

  /// An empty `symbol` is a carbon at a corner. In "NH_2" or "H_2N" it is the N that stands on `at`.
  Molecule& atom(const std::string& name, Point at, std::string symbol = "");
  Molecule& bond(const std::string& from, const std::string& to, Bond kind = Bond::Single);
  /// A new atom at `offset` from an old one, bonded to it.
  Molecule& branch(const std::string& from, const std::string& name, Point offset, std::string symbol,
                   Bond kind = Bond::Single);
  /// Tints a ring, and keeps its double bonds on the inside. It adds no bonds.
  Molecule& ring(std::vector<std::string> names, Color tint);

  [[nodiscard]] Point operator[](const std::string& name) const { return atoms_.at(name).at; }
  [[nodiscard]] std::vector<Points> rings() const;

  void draw(Svg& svg) const;

private:
  struct Atom {
    Point at;
    std::string symbol;
  };
  struct Link {
    std::string from;
    std::string to;
    Bond kind;
  };
  struct Ring {
    std::vector<std::string> names;
    Color tint;
  };

  [[nodiscard]] Points cornersOf(const Ring& ring) const;
  void drawLink(Svg& svg, const Link& link) const;
  void drawAtom(Svg& svg, const Atom& atom) const;

  double letterSize_;
  std::map<std::string, Atom> atoms_;
  std::vector<Link> links_;
  std::vector<Ring> rings_;
};

/// Oxygen red, nitrogen blue, sulfur ochre, phosphorus rust, all else ink.
[[nodiscard]] Color colorOfElement(char symbol);

/// The dashed line of a hydrogen bond.
void hydrogenBond(Svg& svg, Point from, Point to, double width = 1.6);

}  // namespace corvalis::art
