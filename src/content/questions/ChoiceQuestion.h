// A question with two to five options, of which the learner taps one after another until she is right.
#pragma once

#include <optional>
#include <vector>

#include "content/Question.h"
#include "engine/Sprite.h"

namespace corvalis {

class ChoiceQuestion : public Question {
public:
  /// The one option that is too long for a line.
  struct LongOption {
    char letter;
    double markerRise;  ///< Its text starts above its row, and its marker is raised to match.
  };

  /// Options that are the parts of one picture.
  struct PictureOptions {
    Figure centerpiece;
    std::vector<Figure> parts;
    Box frame;  ///< Shown around the correct part once that is chosen. From the screen's centre.
  };

  struct Entry {
    Prompt prompt;
    std::vector<std::string_view> options{};  ///< A, B, C and so on.
    std::optional<PictureOptions> pictures{};
    char correct;
    Ladder ladder = Ladder::FourStep;
    double base = 10;                                ///< From the screen's centre,
    std::vector<double> rows{-58, -23, 12, 47, 82};  ///< and from the base.
    std::optional<LongOption> longOption{};
  };

  ChoiceQuestion(const Context& given, const Entry& entry);

private:
  void offerText(const Entry& entry, std::size_t index);
  void offerPictures(const PictureOptions& pictures, char correct);
  void ruleOut(Node& option);
  void highlight(Text& answer);
};

}  // namespace corvalis
