// What the transcription test asks, and the answers.
#include "transcription/test/Questions.h"

#include "content/questions/ChoiceQuestion.h"
#include "content/questions/HotspotQuestion.h"
#include "content/questions/LabelDropQuestion.h"

namespace corvalis {
namespace {

/// A grey field over one stretch of a gene, with its tick or cross above it, at `markY`.
HotspotQuestion::Target field(double x, double markX, double markY = -60) {
  return {{.size = {55, 25}, .at = {x, -30}, .opacity = 0.51}, {markX, markY}};
}

/// The DNA in its polymerase, its axis `axisY` below the screen's centre, with the marks of the strands' ends
/// beside the fades of its ends; where it runs on past an edge of the screen, it fades out at the edge and
/// the marks stand there.
std::vector<Figure> helixScenery(double axisY) {
  constexpr double end = 265;  ///< Of the DNA's fade, from the middle.
  constexpr double markX = 276;
  constexpr double markY = 25;
  return {
      {"img/background4.png", {570, 168}, {0, axisY}},
      {.path = "img/dnaRunsOnLeft.png", .size = {48, 80}, .at = {-end - 24, axisY}, .edge = -1, .inset = 24},
      {.path = "img/dnaRunsOnRight.png", .size = {48, 80}, .at = {end + 24, axisY}, .edge = 1, .inset = 24},
      {.path = "img/prime5dna.png", .size = {14, 14}, .at = {-markX, axisY - markY}, .edge = -1, .inset = 7},
      {.path = "img/prime3dna.png", .size = {14, 14}, .at = {-markX, axisY + markY}, .edge = -1, .inset = 7},
      {.path = "img/prime3dna.png", .size = {14, 14}, .at = {markX, axisY - markY}, .edge = 1, .inset = 7},
      {.path = "img/prime5dna.png", .size = {14, 14}, .at = {markX, axisY + markY}, .edge = 1, .inset = 7}};
}

// clang-format off
const QuestionFactory Question001b = ask<ChoiceQuestion>({
    .prompt = {"1. A cell transcribes a gene when its protein is needed. What signals a beta cell to "
               "transcribe the insulin gene?", {388, 52}},
    .options = {"A rise in blood glucose",
                "A fall in blood glucose",
                "The start of cell division",
                "A ribosome entering the nucleus"},
    .correct = 'A'});

const QuestionFactory Question002b = ask<ChoiceQuestion>({
    .prompt = {"2. What is true of a gene's promoter? Choose the best answer."},
    .options = {"It is a stretch of DNA just before the gene",
                "It always contains a TATA box",
                "Transcription factors bind to it",
                "Both A and B",
                "Both A and C"},
    .correct = 'E'});

const QuestionFactory Question003b = ask<ChoiceQuestion>({
    .prompt = {"3. What does RNA polymerase do? Choose the best answer."},
    .options = {"It separates the two strands of the DNA",
                "It turns one strand of the DNA into RNA",
                "It joins RNA nucleotides that pair with the template",
                "Both A and B",
                "Both A and C"},
    .correct = 'E'});

const QuestionFactory Question004b = ask<LabelDropQuestion>({
    .prompt = {"4. Look at the growing RNA. Then drag each name into the gray box beside its DNA strand.",
               {358, 52}, -120},
    .ladder = Ladder::TwoStep,
    .scenery = helixScenery(35),
    // The boxes lie above and below the polymerase, beside the strands that it holds apart inside it. The
    // names wait below the DNA, clear of it and of its end marks.
    .pairs = {{.label = {"img/coding.png", {139, 29}, {-115, 95}},
               .box = {.size = {139, 29}, .at = {80, 125}},
               .snap = {80, 125}, .tick = {-10, 125}, .cross = {-10, 135}},
              {.label = {"img/template.png", {139, 29}, {-115, 135}},
               .box = {.size = {139, 29}, .at = {80, -55}},
               .snap = {80, -55}, .tick = {-10, -55}, .cross = {-10, -45}}},
    .counting = LabelDropQuestion::Counting::LabelsRest});

const QuestionFactory Question005b = ask<HotspotQuestion>({
    .prompt = {"5. Tap the direction in which this RNA polymerase is moving.", {358, 52}, -122},
    .scenery = helixScenery(-10),
    // Each mark stands under the middle of its own arrow, clear of both.
    .correct = {{"img/arrowLeftDNA.png", {160, 36}, {-112, 95}}, {-112, 133}},
    .wrong = {{{"img/arrowRightDNA.png", {160, 36}, {112, 95}}, {112, 133}}},
    .actsWhen = TouchPhase::Began,
    .counting = HotspotQuestion::Counting::TargetsRest});

const QuestionFactory Question006b = ask<ChoiceQuestion>({
    .prompt = {"6. How do the nucleotides of RNA differ from those of DNA? Choose the best answer.",
               {388, 52}},
    .options = {"Their sugar is ribose instead of deoxyribose",
                "They use the base uracil instead of thymine",
                "They use the base uracil instead of adenine",
                "Both A and C",
                "Both A and B"},
    .correct = 'E',
    .base = 24});

const QuestionFactory Question007b = ask<ChoiceQuestion>({
    .prompt = {"7. True or false? Several RNA polymerases can transcribe the same DNA strand at once, each in "
               "its own transcription bubble.", {388, 52}},
    .options = {"True",
                "False"},
    .correct = 'A',
    .ladder = Ladder::TwoStep,
    .base = 24});

// The leftmost, since the polymerase moves to the left.
const QuestionFactory Question008b = ask<HotspotQuestion>({
    .prompt = {"8. The six boxes span one gene. The close-up shows it being transcribed. Tap the box that "
               "holds its terminator.", {230, 52}, -120},
    .ladder = Ladder::FourStep,
    .scenery = {{"img/background8.png", {570, 150}, {0, 0}},
                {"img/enlargedStretch.png", {280, 132}, {32, 74}},
                // The close-up's strands' ends, beside the fades of its DNA.
                {"img/prime5dna.png", {14, 14}, {-116, 60}}, {"img/prime3dna.png", {14, 14}, {-116, 94}},
                {"img/prime3dna.png", {14, 14}, {180, 60}}, {"img/prime5dna.png", {14, 14}, {180, 94}}},
    .correct = field(-160, -160),
    // The crosses of the stretch with the polymerase and of those read, which its RNA lies over, stand clear
    // of them.
    // The polymerase's field is grey only beside it, so that its window shows, as in the close-up.
    .wrong = {field(-97, -98), field(-33, -34),
              {{"img/fieldBesidePolymerase.png", {55, 25}, {32, -30}, 0.51}, {30, -78}}, field(94, 94, -78),
              field(157, 155, -78)},
    .actsWhen = TouchPhase::Began,
    .counting = HotspotQuestion::Counting::EveryTap});

const QuestionFactory Question009b = ask<ChoiceQuestion>({
    .prompt = {"9. Before an mRNA leaves the nucleus, what has been added to its ends?", {398, 52}},
    .options = {"A poly-A tail at its 5' end and a cap at its 3' end",
                "A promoter at its 5' end and a terminator at its 3' end",
                "A cap at its 5' end and a poly-A tail at its 3' end",
                "A start codon at its 5' end and a stop codon at its 3' end"},
    .correct = 'C',
    .base = 24});

const QuestionFactory Question010b = ask<ChoiceQuestion>({
    .prompt = {"10. What do spliceosomes do?"},
    .options = {"They cut the introns out of the RNA and join the exons",
                "They cut the exons out of the RNA and join the introns",
                "They cut the introns out of the DNA and join the exons",
                "They cut the finished RNA away from its DNA template"},
    .correct = 'A'});
// clang-format on

}  // namespace

std::vector<QuestionFactory> transcriptionQuestions() {
  return {Question001b, Question002b, Question003b, Question004b, Question005b,
          Question006b, Question007b, Question008b, Question009b, Question010b};
}

}  // namespace corvalis
