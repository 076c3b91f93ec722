/*
 * Collects atoms, bonds and rings by name and turns them into strokes and letters only in `draw`.
 * Bonds and rings store names, not points, so they may be added before their atoms and follow an
 * atom that is set again. Each name must exist by the time it is drawn, or the map's `at` throws.
 * `branch` is stricter: it reads the old atom's position at once.
 */
#include "motifs/Molecule.h"

#include <algorithm>
#include <numeric>

namespace corvalis::art {

Color colorOfElement(char symbol) {
  switch (symbol) {
    case 'O':
      return Color::hex(0xB5281A);
    case 'N':
      return Color::hex(0x174BAD);
    case 'S':
      return Color::hex(0x7D5E00);
    case 'P':
      return Color::hex(0x8F3A00);
    default:
      return ink;
  }
}

void hydrogenBond(Svg& svg, Point from, Point to, double width) {
  const double length = distance(from, to);
  // Odd, so that the line both starts and ends with a dash. A length of 20 at width 1.6 gives 9
  // parts of about 2.2; a very short bond gives 1, a solid line.
  const double dashesAndGaps = 2 * std::round(length / (width * 3.4)) + 1;
  svg.draw(Path::polyline({from, to}), {.stroke = teal, .width = width, .dash = length / dashesAndGaps});
}

Molecule& Molecule::atom(const std::string& name, Point at, std::string symbol) {
  // A name used again replaces the atom, which lets two fused rings both set the corners they
  // share.
  atoms_[name] = {at, std::move(symbol)};
  return *this;
}

Molecule& Molecule::bond(const std::string& from, const std::string& to, Bond kind) {
  links_.push_back({from, to, kind});
  return *this;
}

Molecule& Molecule::branch(const std::string& from, const std::string& name, Point offset, std::string symbol,
                           Bond kind) {
  return atom(name, (*this)[from] + offset, std::move(symbol)).bond(from, name, kind);
}

Molecule& Molecule::ring(std::vector<std::string> names, Color tint) {
  rings_.push_back({std::move(names), tint});
  return *this;
}

std::vector<Points> Molecule::rings() const {
  std::vector<Points> all;
  for (const Ring& ring : rings_) all.push_back(cornersOf(ring));
  return all;
}

void Molecule::draw(Svg& svg) const {
  // Tints go down first, so that they cover neither bonds nor letters.
  for (const Ring& ring : rings_) svg.fill(Path::polygon(cornersOf(ring)), ring.tint);
  for (const Link& link : links_) drawLink(svg, link);
  for (const auto& [name, atom] : atoms_) drawAtom(svg, atom);
}

Points Molecule::cornersOf(const Ring& ring) const {
  Points corners;
  for (const std::string& name : ring.names) corners.push_back((*this)[name]);
  return corners;
}

void Molecule::drawLink(Svg& svg, const Link& link) const {
  const Atom& a = atoms_.at(link.from);
  const Atom& b = atoms_.at(link.to);
  const double direction = bearing(a.at, b.at);
  const double width = letterSize_ * 0.125;
  const auto ends = [&](double atCorner) {
    // A bond stops short of a letter, by 6.2 at letter size 10, but at a bare corner it runs
    // `atCorner` in, 0 where lines should meet.
    const auto clearance = [&](const Atom& atom) {
      return atom.symbol.empty() ? atCorner : letterSize_ * 0.62;
    };
    return std::pair{a.at + polar(clearance(a), direction), b.at - polar(clearance(b), direction)};
  };
  const auto line = [&](double aside, double atCorner) {
    const auto [from, to] = ends(atCorner);
    const Point shift = polar(aside, direction + 90);
    svg.line(from + shift, to + shift, ink, width);
  };
  if (link.kind == Bond::Hydrogen) return hydrogenBond(svg, ends(0).first, ends(0).second, width * 1.3);
  if (link.kind == Bond::Single) return line(0, 0);

  // The first ring added that holds both ends wins, so a purine's C4=C5 has its second line in the
  // six-ring. The count relies on no ring listing a name twice.
  const auto home = std::find_if(rings_.begin(), rings_.end(), [&](const Ring& ring) {
    return std::count(ring.names.begin(), ring.names.end(), link.from) +
               std::count(ring.names.begin(), ring.names.end(), link.to) ==
           2;
  });
  const double gap = letterSize_ * 0.32;
  if (home == rings_.end()) {
    line(-gap / 2, 0);
    line(gap / 2, 0);
    return;
  }
  const Points corners = cornersOf(*home);
  const Point middle =
      std::accumulate(corners.begin(), corners.end(), Point{}) * (1.0 / static_cast<double>(corners.size()));
  line(0, 0);
  // A positive sine means the ring's middle lies on the side that `line` shifts towards. The inner
  // line is also cut at bare corners, to stay within the ring.
  line(std::sin(radians(bearing(a.at, middle) - direction)) > 0 ? gap : -gap, gap * 0.8);
}

void Molecule::drawAtom(Svg& svg, const Atom& atom) const {
  if (atom.symbol.empty()) return;
  // Finds the letter that stands on the atom's point: the N at index 3 in "H_2N", the O at 2 in
  // "^-O". A lone "H" has no other letter, so index 0 is used.
  const std::size_t found = atom.symbol.find_first_not_of("H_^-+234");
  const std::size_t main = found == std::string::npos ? 0 : found;
  const Lettering lettering{
      .size = letterSize_, .color = colorOfElement(atom.symbol[main]), .align = Align::Left};
  const double lead =
      widthOf(atom.symbol.substr(0, main), lettering) + widthOf(atom.symbol.substr(main, 1), lettering) / 2;
  svg.text(atom.at - Point{lead, 0}, atom.symbol, lettering);
}

}  // namespace corvalis::art
