// What the translation test asks, and the answers.
#include "translation/test/Questions.h"

#include "content/questions/ChoiceQuestion.h"
#include "content/questions/LabelDropQuestion.h"
#include "translation/test/SlideQuestion.h"
#include "translation/test/SnapshotHotspotQuestion.h"

namespace corvalis {
namespace {

// clang-format off
const QuestionFactory Question001 = ask<ChoiceQuestion>({
    .prompt = {"1. How many different standard amino acids are there?", {358, 27}},
    // The wrong ones are numbers that learners confuse with it: the bases, and the codons.
    .options = {"20",
                "4",
                "61",
                "64"},
    .correct = 'A',
    .rows = {-58, -19, 22, 62}});

const QuestionFactory Question002 = ask<ChoiceQuestion>({
    .prompt = {"2. This is alanine. Tap the part that differs between amino acids.", {358, 27}},
    .pictures = {{.centerpiece = {"img/aminoacidC.png", {97, 97}, {0, 20}},
                  .parts = {{"img/aminoacidH.png", {79, 52}, {-2, -48}},
                            {"img/aminoacidR.png", {96, 74}, {-2, 105}},
                            {"img/aminoacidHN.png", {119, 126}, {-108, -18}},
                            {"img/aminoacidCOH.png", {145, 132}, {120, -14}}},
                  .frame = Box::around({-2, 107}, {100, 78})}},
    .correct = 'B'});

const QuestionFactory Question003 = ask<ChoiceQuestion>({
    .prompt = {"3. How does a ribosome make a peptide bond? Choose the best answer.", {388, 27}},
    .options = {"One side chain joins another side chain",
                "A carboxyl group joins an amino group",
                "The chain's bond to its tRNA breaks",
                "Both A and C",
                "Both B and C"},
    .correct = 'E'});

const QuestionFactory Question004 = ask<ChoiceQuestion>({
    .prompt = {"4. Translation begins with initiation, when a ribosome assembles on the mRNA. Which of these "
               "binds the mRNA first?", {398, 52}},
    .options = {"The large subunit of the ribosome",
                "The tRNA with the second amino acid",
                "The release factor",
                "The small subunit of the ribosome"},
    .correct = 'D',
    .rows = {-44, -9, 26, 61}});

const QuestionFactory Question005 = ask<ChoiceQuestion>({
    .prompt = {"5. How many bases make up one codon?", {358, 27}},
    .options = {"Two",
                "Three",
                "Four",
                "Six"},
    .correct = 'B'});

const QuestionFactory Question006 = ask<ChoiceQuestion>({
    .prompt = {"6. Each codon for an amino acid is recognized by a matching anticodon. Where is the anticodon?"},
    .options = {"On a tRNA",
                "On the mRNA",
                "On the ribosome",
                "On an amino acid"},
    .correct = 'A'});

const QuestionFactory Question007 = ask<LabelDropQuestion>({
    .prompt = {"7. Drag each site's letter into its tall pocket in the ribosome.", {358, 52}, -120},
    .ladder = Ladder::ThreeStep,
    // The mRNA runs on through the ribosome and out beyond it, its ends marked.
    .scenery = {{"img/rybosome.png", {219, 214}, {0, 10}},
                {"img/strandThroughRibosome.png", {300, 8}, {0, 58.6}},
                {"img/prime5.png", {11, 12}, {-161, 58}},
                {"img/prime3.png", {11, 12}, {161, 58}}},
    .pairs = {{.label = {"img/ACircle.png", {44, 44}, {-200, -60}},
               .box = {.size = {50, 100}, .at = {62, -4}, .opacity = 0},
               .snap = {62, 0}, .tick = {60, -70}, .cross = {60, -70}},
              {.label = {"img/ECircle.png", {44, 44}, {-200, -10}},
               .box = {.size = {50, 100}, .at = {-40, -4}, .opacity = 0},
               .snap = {-40, 0}, .tick = {-37, -70}, .cross = {-37, -70}},
              {.label = {"img/PCircle.png", {44, 44}, {-200, 40}},
               .box = {.size = {50, 100}, .at = {11, -4}, .opacity = 0},
               .snap = {11, 0}, .tick = {10, -70}, .cross = {10, -70}}},
    .counting = LabelDropQuestion::Counting::OncePerFade});

// To the right, toward the 3' end.
const QuestionFactory Question008 = ask<SlideQuestion>(
    {"8. An amino acid has just joined the chain. Which way does the ribosome move next? Drag it that way "
     "along the mRNA.", {398, 62}, -120});

using Site = SnapshotHotspotQuestion::Site;

// The amino acid on the tRNA in the P site. Met, joined to it, stands straight above it, on the same tRNA;
// a small tick stands just left of Gly's ball, clear of its name and of the tRNA in the E site below.
const QuestionFactory Question009 = ask<SnapshotHotspotQuestion>({
    .prompt = {"9. The next peptide bond is about to form. Tap the amino acid that must let go of its tRNA to make "
               "this bond. A spent tRNA may stay in the E site until the next one arrives.", {398, 52}, -120},
    .ladder = Ladder::TwoStep,
    .ribosome = {{"img/rybosome.png", {181, 177}, {0, 30}}},
    .sites = {{{.tRNA = 1, .at = {-31, 18}, .ball = {}, .mark = {-37, -50},
                .zone = {{{50, 100}, {-40, 6}}}},
               {.tRNA = 2, .at = {10, 18}, .ball = BallColor::Colored, .mark = {-12, -34},
                .zone = {{{38, 65}, {9, 27}}}},
               {.tRNA = 3, .at = {51, 18}, .ball = BallColor::Grey, .mark = {60, -62},
                .zone = {{{50, 100}, {62, 6}}}}}},
    .cap = {{19, {9, -3}}},
    .chain = {{"img/ballmet.png", ballSize, {10, -55}}},
    .strand = {-173, 65},
    .targets = SnapshotHotspotQuestion::Targets::AminoAcids,
    .correct = Site::P,
    .answer = SnapshotHotspotQuestion::Answer::LightsUp,
    .tick = {20, 19}});

// The tRNA in the E site, whose amino acid has long since joined the chain. Of the chain only its newest
// amino acid shows, on the tRNA in the P site and in its chain colour, beside the next one, still grey, on
// the tRNA in the A site. The subunits
// bear no letters here: the learner has just placed them in question 7, and must tell the sites by the
// strand's ends.
const QuestionFactory Question010 = ask<SnapshotHotspotQuestion>({
    .prompt = {"10. Tap the tRNA that will leave the ribosome next. A spent tRNA may stay until the next one "
               "arrives. (Of the chain, only Glu, its newest, is drawn.)", {398, 52}, -120},
    .ladder = Ladder::ThreeStep,
    .ribosome = {{"img/ribosomeUP.png", {193, 127}, {-4, -7}},
                 {"img/ribosomeBOTTOM.png", {187, 73}, {-8, 87}}},
    .sites = {{{.tRNA = 4, .at = {-40, 7}, .ball = {}, .mark = {-37, -70}},
               {.tRNA = 5, .at = {1, 7}, .ball = BallColor::Colored, .mark = {3, -70}},
               {.tRNA = 6, .at = {42, 7}, .ball = BallColor::Grey, .mark = {45, -70}}}},
    .strand = {-305.5, 55},
    .endMarks = 70,
    .targets = SnapshotHotspotQuestion::Targets::TRNAs,
    .correct = Site::E,
    .answer = SnapshotHotspotQuestion::Answer::Leaves});

const QuestionFactory Question011 = ask<ChoiceQuestion>({
    .prompt = {"11. What happens at termination? Choose the best answer.", {358, 27}},
    .options = {"A release factor recognizes the stop codon",
                "The polypeptide is set free and the subunits come apart",
                "A last tRNA pairs with the stop codon",
                "Both A and B"},
    .correct = 'D'});
// clang-format on

}  // namespace

std::vector<QuestionFactory> translationQuestions() {
  return {Question001, Question002, Question003, Question004, Question005, Question006,
          Question007, Question008, Question009, Question010, Question011};
}

}  // namespace corvalis
