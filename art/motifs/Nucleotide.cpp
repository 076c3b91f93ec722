/*
 * Builds the parts of a nucleotide from fixed angles and unit bond lengths, with y pointing down.
 * Each public function wraps the molecule in a short-lived `Part`, which applies the transform and
 * the prefix to all it adds. Rings and atoms come before the chains and branches that hang on
 * them. One nucleotide's three parts share no atom names and can take the same prefix, but a
 * second nucleotide in the molecule needs another, or its atoms replace the first's.
 */
#include "motifs/Nucleotide.h"

namespace corvalis::art {
namespace {

/// Adds one part to a molecule, in the part's own coordinates and names.
class Part {
public:
  Part(Molecule& molecule, const Transform& place, std::string prefix)
      : molecule_(molecule), place_(place), prefix_(std::move(prefix)) {}

  /// The atoms of a regular ring. Each shows the first letter of its name, unless it is a carbon.
  void ring(const std::vector<std::string>& names, Point center, double radius, double firstAngle,
            double turn, Color tint) {
    std::vector<std::string> members;
    for (const std::string& name : names) {
      // `members` grows after each atom, so its size is the index of the corner being placed.
      atom(name, center + polar(radius, firstAngle + turn * static_cast<double>(members.size())),
           name[0] == 'C' ? "" : name.substr(0, 1));
      members.push_back(prefix_ + name);
    }
    molecule_.ring(members, tint);
  }

  void atom(const std::string& name, Point at, const std::string& symbol) {
    molecule_.atom(prefix_ + name, place_(at), symbol);
  }

  /// Bonds each atom to the next. A "=" between two makes that bond double.
  void chain(const std::vector<std::string>& names) {
    // With "N1", "C2", "=", "N3", the second step finds the "=", keeps C2 as its start and moves
    // on to N3, from which the next step goes on. A "=" needs a name on both sides.
    for (std::size_t i = 1; i < names.size(); ++i) {
      const bool isDouble = names[i] == "=";
      const std::string& from = names[i - 1];
      if (isDouble) ++i;
      molecule_.bond(prefix_ + from, prefix_ + names[i], isDouble ? Bond::Double : Bond::Single);
    }
  }

  void branch(const std::string& from, const std::string& name, double angle, const std::string& symbol,
              Bond kind = Bond::Single) {
    const double length = symbol == "H" ? 0.85 : 1;
    molecule_.branch(prefix_ + from, prefix_ + name, direction(angle) * length, symbol, kind);
  }

  /// An amino group, one hydrogen of which points at the partner.
  void amino(const std::string& number, double angle) {
    // The hydrogens at 0 and twice `angle` lie 120 degrees from each other and from the bond back
    // to the carbon, but only where `angle` is 60 or -60.
    branch("C" + number, "N" + number, angle, "N");
    branch("N" + number, "H" + number, 0, "H");
    branch("N" + number, "H" + number + "b", 2 * angle, "H");
  }

  // Taking away the image of the origin drops the shift and keeps the transform's turn, scale and
  // mirroring.
  [[nodiscard]] Point direction(double angle) const { return place_(polar(1, angle)) - place_(Point{}); }

private:
  Molecule& molecule_;
  Transform place_;
  std::string prefix_;
};

constexpr double fiveRingRadius = 0.8507;  // For sides of length 1.

void purine(Part& part, Base base, Color tint) {
  part.ring({"N1", "C2", "N3", "C4", "C5", "C6"}, {}, 1, 0, 60, tint);
  // Fused to the six-ring along C4 and C5. The centres are 0.866 + 0.688 = 1.5542 apart, each
  // ring's distance to the shared side, and the angles 66 and -6 put both atoms back where the
  // first ring set them.
  part.ring({"C4", "C5", "N7", "C8", "N9"}, polar(1.5542, 210), fiveRingRadius, 66, -72, tint);
  part.chain({"N1", "C2", "=", "N3", "C4", "=", "C5", "C6"});
  part.chain({"C5", "N7", "=", "C8", "N9", "C4"});
  if (base == Base::A) {
    // Whether this bond is double depends on the base, so it is left out of the chains above.
    part.chain({"C6", "=", "N1"});
    part.amino("6", -60);
    return;
  }
  part.chain({"C6", "N1"});
  part.branch("C6", "O6", -60, "O", Bond::Double);
  part.branch("N1", "H1", 0, "H");
  part.amino("2", 60);
}

void pyrimidine(Part& part, Base base, Color tint) {
  // N3 takes the place at the right that N1 has in a purine, so that either kind pairs across the
  // same edge.
  part.ring({"N3", "C2", "N1", "C6", "C5", "C4"}, {}, 1, 0, 60, tint);
  part.chain({"N3", "C2", "N1", "C6", "=", "C5", "C4"});
  part.branch("C2", "O2", 60, "O", Bond::Double);
  if (base == Base::C) {
    part.chain({"C4", "=", "N3"});
    part.amino("4", -60);
    return;
  }
  part.chain({"C4", "N3"});
  part.branch("C4", "O4", -60, "O", Bond::Double);
  part.branch("N3", "H3", 0, "H");
  // The carbon has to stand next to its bond, so the hydrogens go to the left or the right of it,
  // whichever way the placed base points.
  if (base == Base::T) part.branch("C5", "C7", -120, part.direction(-120).x < 0 ? "H_3C" : "CH_3");
}

}  // namespace

std::string glycosidicNitrogen(Base base) {
  return isPurine(base) ? "N9" : "N1";
}

void addBase(Molecule& molecule, Base base, const Transform& place, Attachment attachment,
             const std::string& prefix) {
  Part part(molecule, place, prefix);
  (isPurine(base) ? purine : pyrimidine)(part, base, lighter(colorOf(base), 0.3));
  // The angles are those of the nitrogens' own corners, 66 - 4 * 72 = -222, or 138, for N9 and 120
  // for N1, so the hydrogen points straight out of its ring.
  if (attachment == Attachment::Hydrogen)
    part.branch(glycosidicNitrogen(base), "H", isPurine(base) ? 138 : 120, "H");
}

void addSugar(Molecule& molecule, NucleicAcid kind, const Transform& place, const std::string& prefix) {
  Part part(molecule, place, prefix);
  part.ring({"O4'", "C1'", "C2'", "C3'", "C4'"}, {}, 1.15, -90, 72, sugarColor);
  part.chain({"O4'", "C1'", "C2'", "C3'", "C4'", "O4'"});
  // Starts from the corner of C4', -90 + 4 * 72 = 198 degrees, and goes up 1.4. `branch` would
  // make this bond only 1 long.
  part.atom("C5'", polar(1.15, 198) + Point{0, -1.4}, "CH_2");
  part.chain({"C4'", "C5'"});
  part.branch("C3'", "O3'", 90, "HO");
  part.branch("C2'", "X2'", 90, kind == NucleicAcid::RNA ? "OH" : "H");
}

void addPhosphate(Molecule& molecule, const Transform& place, const std::string& prefix) {
  Part part(molecule, place, prefix);
  part.atom("P", {}, "P");
  part.branch("P", "OP1", -90, "O", Bond::Double);
  // The charge is written on the side away from P, here and in "^-O", so that the bond meets the
  // O.
  part.branch("P", "OP2", 90, "O^-");
  part.branch("P", "OP3", 180, "^-O");
  part.branch("P", "O5'", 0, "O");
}

}  // namespace corvalis::art
