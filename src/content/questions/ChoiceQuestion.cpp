#include "content/questions/ChoiceQuestion.h"

namespace corvalis {
namespace {

constexpr double ruledOut = 0.2;

/// The normal and the tapped look. E has only the one.
std::vector<std::string> markerFrames(std::size_t index) {
  const std::string stem = std::string("img/") + "abcde"[index];
  return {stem + ".png", stem + (stem.back() == 'e' ? ".png" : "Tapp.png")};
}

}  // namespace

ChoiceQuestion::ChoiceQuestion(const Context& given, const Entry& entry)
    : Question(given, entry.prompt, entry.ladder) {
  for (std::size_t i = 0; i < entry.options.size(); ++i) offerText(entry, i);
  if (entry.pictures) offerPictures(*entry.pictures, entry.correct);
}

void ChoiceQuestion::offerText(const Entry& entry, std::size_t index) {
  const char letter = "ABCDE"[index];
  const double rowY = screen.centerY + entry.base + entry.rows.at(index);
  TextStyle style{.color = darkGrey, .anchor = {0, 0.5}};
  double markerY = rowY;
  if (entry.longOption && entry.longOption->letter == letter) {
    style.box = Size{320, 52};
    markerY -= entry.longOption->markerRise;
  }
  auto& text = add<Text>(entry.options[index], Point{screen.left + 90, rowY}, style);
  auto& marker = add<FrameClip>(markerFrames(index), Size{27, 27}, Point{screen.left + 65, markerY});

  onRelease(marker, [this, &text, &marker, isCorrect = letter == entry.correct] {
    marker.showFrame(2);
    if (isCorrect) {
      highlight(text);
      return solve();
    }
    fadeTo(text, ruledOut, {1, 2000});
    ruleOut(marker);
  });
}

void ChoiceQuestion::offerPictures(const PictureOptions& pictures, char correct) {
  figure(pictures.centerpiece);
  Nodes parts;
  for (const Figure& part : pictures.parts) parts.add(figure(part));
  Node& frame = outline(pictures.frame.size(), placeOf(pictures.frame.center()), {0.564, 0.827, 0});

  // A wrong part fades, as a wrong option's text does in the other choice questions, until the question is
  // solved: then the molecule is whole again, and only the answer is framed.
  for (int i = 0; i < static_cast<int>(pictures.parts.size()); ++i) {
    if (i == correct - 'A') continue;
    Node& part = parts[i];
    onRelease(part, [this, &part] { ruleOut(part); });
  }
  onRelease(parts[correct - 'A'], [this, &frame, parts] {
    show(frame);
    fadeIn(parts, {1, 500});
    solve();
  });
}

void ChoiceQuestion::ruleOut(Node& option) {
  fadeTo(option, ruledOut, {1, 1000});
  disarm(option);
  countMistake();
}

// The answer turns dark green, on a pill of light green.
void ChoiceQuestion::highlight(Text& answer) {
  constexpr Color lightGreen = Color::hex(0xC6F2D0);
  const Size words = answer.extent();
  const Size band{words.width - 6, words.height + 8};
  const Point center = answer.position() + Point{words.width / 2, answer.bounds().top + words.height / 2};
  rectangle(band, center, lightGreen, shown).toBack();
  for (const double end : {-band.width / 2, band.width / 2})
    circle(band.height / 2, center + Point{end, 0}, lightGreen, shown).toBack();
  answer.setColor(Color::hex(0x14622F));
}

}  // namespace corvalis
