// The formulas of two amino acids, which lose water and join.
#pragma once

#include <optional>
#include <string>

#include "biology/AminoAcid.h"
#include "content/Content.h"

namespace corvalis {

/// Two amino acids that a peptide bond joins: the one that gives its carboxyl group, the chain's newest, and
/// the one that gives its amino group.
struct Partners {
  AminoAcid left;
  AminoAcid right;

  /// As amino acid `number`, from methionine at 1, joins the chain.
  [[nodiscard]] static Partners joining(int number);

  /// "metgly", as it ends the names of their pictures.
  [[nodiscard]] std::string names() const { return lowerCaseSymbolOf(left) + lowerCaseSymbolOf(right); }
};

class AminoAcidPair : public Content {
public:
  /// The pair is enlarged `scale` times about the middle of the screen, and then stands `drop` units lower.
  /// Given `partners`, each amino acid wears its own colour; else they stand for any two.
  AminoAcidPair(const Context& given, double scale, double drop, std::optional<Partners> partners = {})
      : Content(given),
        left_(partners ? lowerCaseSymbolOf(partners->left) : ""),
        right_(partners ? lowerCaseSymbolOf(partners->right) : "") {
    apply({.at = screen.center() * (1 - scale) + Point{0, drop}, .scale = scale});
  }

  /// The OH and the H break away and become water, and the two amino acids close up. Takes seven seconds.
  Cue join();

  /// Under the OH and under the H.
  Image& highlight1 = picture("img/highlight1.png", {35, 24}, fromCenter(-53, -31), shown);
  Image& highlight2 = picture("img/highlight2.png", {20, 23}, fromCenter(47, -21), shown);

private:
  const std::string left_;
  const std::string right_;
  Image& leftAminoAcid = picture("img/left" + left_ + ".png", {68, 47}, fromCenter(-95, -23), shown);
  Image& rightAminoAcid = picture("img/right" + right_ + ".png", {86, 134}, fromCenter(87, -63), shown);
  Image& oxygen = picture("img/oxygen.png", {7, 8}, fromCenter(-56, -30), shown);
  Image& hydrogen1 = picture("img/hydrogen.png", {6, 8}, fromCenter(-42, -32), shown);
  Image& hydrogen2 = picture("img/hydrogen.png", {6, 8}, fromCenter(47, -23), shown);
  Image& bindHN = picture("img/bindHN.png", {7, 7}, fromCenter(54, -20), shown);
  Image& bind1 = picture("img/bind1.png", {8, 3}, fromCenter(-50, -32), shown);
  Image& waterBind = picture("img/waterBind.png", {26, 6}, fromCenter(-13, -70));
  Image& groupNames = picture("img/groupNames.png", {190, 112}, fromCenter(0, -32), shown);
  Image& productNames = picture("img/productNames.png", {90, 112}, fromCenter(0, -32));
};

}  // namespace corvalis
