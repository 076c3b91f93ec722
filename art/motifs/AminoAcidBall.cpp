/*
 * Draws an amino acid as a bead with its symbol on it, either grey or in a colour fixed for that
 * acid.
 */
#include "motifs/AminoAcidBall.h"

#include <map>

#include "motifs/Body.h"

namespace corvalis::art {

Color colorOf(AminoAcid acid) {
  using enum AminoAcid;
  static const std::map<AminoAcid, std::uint32_t> colors{
      {Ala, 0xB9E6C3}, {Arg, 0x93AEF5}, {Asn, 0x84C8F7}, {Asp, 0xF7A9A8}, {Cys, 0xF4E15A},
      {Gln, 0x93DFDA}, {Glu, 0xF8947F}, {Gly, 0xDCC6AC}, {His, 0xB5CFEA}, {Ile, 0x74CFA4},
      {Leu, 0xA3D782}, {Lys, 0x6FC9DE}, {Met, 0xFDC95C}, {Phe, 0xDDA3E6}, {Pro, 0xD9AE86},
      {Ser, 0xBFAEF5}, {Thr, 0xF8BA8B}, {Trp, 0xD99FB4}, {Tyr, 0xF2A2C8}, {Val, 0xCADD74}};
  // `at` throws std::out_of_range for an acid that the table lacks, so a new enumerator needs a
  // row there too.
  return Color::hex(colors.at(acid));
}

void aminoAcidBall(Svg& svg, Point center, AminoAcid acid, bool grey) {
  bead(svg, center, aminoAcidRadius, grey ? Color::hex(0xC6CCD5) : colorOf(acid));
  svg.text(center, symbolOf(acid), {.size = 10});
}

}  // namespace corvalis::art
