// The round buttons that letter the options of a question.
#include <cctype>
#include <string>

#include "motifs/Label.h"
#include "questions/Chapters.h"

namespace corvalis::art {

// Adds one 27 by 27 button picture for each letter and look. The drawing closures copy letter and
// look, so they don't depend on the loops that made them.
void addOptionLetters(Album& album) {
  const auto add = [&album](char letter, const char* suffix, Look look) {
    album.add(std::string(1, letter) + suffix, {27, 27}, [=](Svg& svg) {
      button(svg, svg.bounds(), look, 13);
      if (look == Look::Pressed) svg.stroke(Path::circle({}, 10.6), white, 1.2);
      // The album name keeps the small letter while the face shows its capital.
      svg.text({}, std::string(1, static_cast<char>(std::toupper(letter))), {.size = 15, .color = white});
    });
  };
  for (const char letter : {'a', 'b', 'c', 'd', 'e'}) add(letter, "", Look::Normal);
  for (const char letter : {'a', 'b', 'c', 'd'}) add(letter, "Tapp", Look::Pressed);
}

}  // namespace corvalis::art
