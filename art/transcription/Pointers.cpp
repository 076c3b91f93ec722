// The names and arrows that are laid over the body, the gene and insulin.
#include "motifs/Body.h"
#include "motifs/Label.h"
#include "transcription/Chapters.h"

namespace corvalis::art {
namespace {

/// A picture that is nothing but a name. Its letters, rim and all, fit inside the picture's 12 units of
/// height.
void addName(Album& album, std::string picture, Size size, std::string_view words) {
  album.add(std::move(picture), size, [words](Svg& svg) {
    svg.text({0, 0.2}, words, {.size = 11, .color = navy, .halo = white});
  });
}

void hintArrow(Svg& svg) {
  const Points corners{{-13, -6}, {-2, -6}, {-2, -16}, {13.5, 0}, {-2, 16}, {-2, 6}, {-13, 6}};
  body(svg, Path::roundedPolygon(corners, 2.5), amber);
}

/// Leads from the ribosome on the shrunken mRNA, at its left, down to the protein that it makes.
void translationArrow(Svg& svg) {
  arrow(svg, {{-70, -14}, {-20, -12}, {14, 2}, {28, 26}}, navy, 2.4);
  svg.text({-26, -25}, "translation", {.size = 11, .color = navy});
  label(svg, Point{32, 39}, "insulin", 11);
}

}  // namespace

void addPointers(Album& album) {
  album.add("arrowTranscription", {28, 32}, hintArrow);
  album.add("arrowToInsulin", {124, 100}, translationArrow);
  addName(album, "chromosome11Name", {90, 12}, "chromosome 11");
  addName(album, "pancreasDescription", {71, 12}, "pancreas");
  addName(album, "insulinDescription", {51, 12}, "Insulin");
  addName(album, "AChain", {61, 12}, "A chain");
  addName(album, "BChain", {60, 12}, "B chain");
}

}  // namespace corvalis::art
