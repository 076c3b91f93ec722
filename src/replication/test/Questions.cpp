// What the DNA replication test asks, and the answers.
#include "replication/test/Questions.h"

#include "content/questions/ChoiceQuestion.h"
#include "content/questions/HotspotQuestion.h"
#include "content/questions/PartSelectQuestion.h"
#include "content/questions/RotateQuestion.h"
#include "content/questions/TileDropQuestion.h"

namespace corvalis {
namespace {

// clang-format off
const QuestionFactory Question001a = ask<PartSelectQuestion>({
    .prompt = {"1. This is one nucleotide of DNA. Tap its phosphate group.", {388, 52}, -120},
    .bonds = {"img/binds.png", {186, 34}, {-50, 20}},
    .wrong = {{"img/pentose", {166, 156}, {-9, 29}},
              {"img/rest", {173, 83}, {164, 14}}},
    .correct = {"img/P", {99, 97}, {-100, -55}}});

// Both boxes of a row list the same two letters, since the mark between them shows only how many
// bonds there are and not which base stands on the left: two bonds fit A with T, three fit C with
// G. The upper row's height, -58, is written four times, for its two boxes, its mark and upperRow,
// so change them together.
const QuestionFactory Question002a = ask<TileDropQuestion>({
    .prompt = {"2. Drag the bases into pairs that fit the hydrogen bonds shown.", {358, 27}, -120},
    .kind = TileDropQuestion::Targets::Boxes,
    .targets = {{"AT", {62, -58}}, {"AT", {185, -58}, {}, true},
                {"CG", {62, 44}}, {"CG", {185, 44}, {}, true}},
    .marks = {{"img/Binding2.png", {18, 13}, {123, -58}},
              {"img/Binding3.png", {18, 21}, {123, 44}}},
    .upperRow = -58});

// Here the two letters of a target are a family and not a pair as in question 2: C and T have one
// ring, A and G have two. The lesson shows these families in its steps 8 and 9.
const QuestionFactory Question003a = ask<TileDropQuestion>({
    .prompt = {"3. The four bases of DNA belong to two families, the pyrimidines and the purines. Drag each "
               "base to its family.", {388, 52}, -120},
    .kind = TileDropQuestion::Targets::Bins,
    .targets = {{"CT", {110, -40}, "pyrimidines"},
                {"AG", {110, 62}, "purines"}}});

// By half a turn.
const QuestionFactory Question004a = ask<RotateQuestion>({
    .prompt = {"4. Turn the nucleotide on the right by dragging one end of it in a circle. Let go when it is "
               "antiparallel to the one on the left."},
    .picture = "img/nucleotide.png",
    .size = {195, 97},
    .words = {{"5'", {-83, -40}, 14}, {"3'", {-83, 40}, 14},
              {"P", {-52, -32}, 15}, {"sugar", {-12, 13}, 11}, {"base", {64, 6}, 11},
              {"HO", {-45.5, 41.6}, 12, "OH"}}});

// The lower strand, whose other end is marked 5'.
const QuestionFactory Question005a = ask<HotspotQuestion>({
    .prompt = {"5. Only the right-hand ends of these strands are marked. Tap the left-hand end that "
               "is a 3' end.", {288, 58}},
    .scenery = {{"img/dnaTestReplication.png", {369, 150}, {55.5, 30}}},
    .correct = {{.size = {190, 34}, .at = {-34.5, 86}, .opacity = unseen}, {-164.5, 85}},
    .wrong = {{{.size = {190, 34}, .at = {-34.5, -28}, .opacity = unseen}, {-164.5, -25}}},
    .actsWhen = TouchPhase::Ended,
    .counting = HotspotQuestion::Counting::OncePerFade,
    .keepsToRightEdge = true});

// The answer is a letter that counts down the options, so D is the fourth, about separating the
// strands. Nothing ties the letter to the text: whoever reorders the options must change it too.
const QuestionFactory Question006a = ask<ChoiceQuestion>({
    .prompt = {"6. What does helicase do?"},
    .options = {"It adds nucleotides to a growing strand",
                "It cuts each parent strand into pieces",
                "It winds the new DNA into a double helix",
                "It separates the two parent strands"},
    .correct = 'D'});

// A phosphodiester bond links the sugar of one nucleotide to the phosphate of the next. The second
// option, hydrogen bonds, is the right answer to question 8, where phosphodiester bonds are in
// turn a wrong one.
const QuestionFactory Question007a = ask<ChoiceQuestion>({
    .prompt = {"7. Which bonds join one nucleotide to the next along the backbone of a DNA strand?"},
    .options = {"Phosphodiester bonds",
                "Hydrogen bonds",
                "Peptide bonds",
                "Disulfide bridges"},
    .correct = 'A',
    .base = 24});

// Hydrogen bonds come third, hence C. The lesson shows them in steps 10 and 11, two between A and
// T and three between G and C.
const QuestionFactory Question008a = ask<ChoiceQuestion>({
    .prompt = {"8. Which bonds hold the paired bases of the two strands together?"},
    .options = {"Ionic bonds",
                "Phosphodiester bonds",
                "Hydrogen bonds",
                "Peptide bonds"},
    .correct = 'C',
    .base = 24});

// Naming the kind of bond is not enough here, as the place must fit too. Option D puts
// phosphodiester bonds between the strands, though they run along each one, and A has their place
// right but helicase leaves them whole.
const QuestionFactory Question009a = ask<ChoiceQuestion>({
    .prompt = {"9. Which bonds does helicase break?"},
    .options = {"Phosphodiester bonds along each strand's backbone",
                "The bonds that join each base to its sugar",
                "Hydrogen bonds between the paired bases",
                "Phosphodiester bonds that join the two strands"},
    .correct = 'C'});

// The separated strands are still complementary, so they would pair again if nothing held them
// apart. This is the one choice question here whose prompt gives its own size.
const QuestionFactory Question010a = ask<ChoiceQuestion>({
    .prompt = {"10. What would happen without single-strand binding proteins?", {400, 52}},
    .options = {"The two parent strands would pair up with each other again",
                "The new strands would grow from the 3' end to the 5' end",
                "The RNA primers would stay in the finished DNA for good",
                "Helicase would cut the backbones of both parent strands"},
    .correct = 'A',
    .base = 24});

// The upper strand, which it reads from 3' to 5'. Each strand's right end is marked. The lower strand's
// picture is drawn about a point 3 units further left along the strands than the upper's, so it stands 3
// further right: each base then lies under its partner.
const QuestionFactory Question011a = ask<HotspotQuestion>({
    .prompt = {"11. DNA polymerase III will start at the right and move to the left. Tap the strand that it "
               "can use as its template."},
    .scenery = {{"img/prime3.png", {11, 12}, {127, -41.5}},
                {"img/prime5.png", {11, 12}, {127, 41.5}}},
    .correct = {{"img/parentStrandDown.png", {435, 30}, {-100, -30}}, {210, -35}},
    .wrong = {{{"img/parentStrandUp.png", {440, 31}, {-97, 30}}, {210, 30}}},
    .actsWhen = TouchPhase::Ended,
    .counting = HotspotQuestion::Counting::TargetsRest,
    .clue = Point{127, -41.5}});

// A and C are true and B is false, because the polymerase can only extend a primer; that rules out
// E and leaves D. Options D and E name others by letter, and longOption is keyed by letter as
// well, so reordering the options means changing all of these along with the answer.
const QuestionFactory Question012a = ask<ChoiceQuestion>({
    .prompt = {"12. What does DNA polymerase III do? Choose the best answer."},
    .options = {"It adds DNA nucleotides that pair with the bases of the template strand",
                "It starts a new strand without any primer",
                "It builds the new strand in the 5' to 3' direction",
                "Both A and C",
                "A, B and C"},
    .correct = 'D',
    .longOption = {{'A', 18}}});

// Polymerase III needs the 3' end of a primer to build on, and primase is what lays primers. D
// fails because without primers the fragments would not even be started.
const QuestionFactory Question013a = ask<ChoiceQuestion>({
    .prompt = {"13. What would happen if primase stopped working?"},
    .options = {"The two parent strands could not be separated from each other",
                "DNA polymerase III would have nowhere to start a strand",
                "The new strands would be built of RNA instead of DNA",
                "The Okazaki fragments would be made but never be joined"},
    .correct = 'B',
    .base = 24});

// The wrong options are mostly jobs of other enzymes: A is primase's, B ligase's and C polymerase
// III's. E is the near miss, since the RNA nucleotides are taken out and replaced by DNA ones, not
// converted.
const QuestionFactory Question014a = ask<ChoiceQuestion>({
    .prompt = {"14. What does DNA polymerase I do?"},
    .options = {"It lays down an RNA primer for each new fragment",
                "It makes the last bond that joins two fragments into one",
                "It builds each Okazaki fragment, starting from its primer",
                "It removes each RNA primer and fills its place with DNA",
                "It changes the bases of each RNA primer into DNA bases"},
    .correct = 'D'});

// A nick lacks only a bond in the backbone, while a gap lacks nucleotides. Filling gaps, option A,
// is therefore polymerase I's work, and ligase comes after it.
const QuestionFactory Question015a = ask<ChoiceQuestion>({
    .prompt = {"15. What does ligase do?"},
    .options = {"It fills the gaps between fragments with nucleotides",
                "It joins the bases of a new strand to the parent strand",
                "It lays down a primer for each Okazaki fragment",
                "It seals the nicks between Okazaki fragments"},
    .correct = 'D'});
// clang-format on

}  // namespace

// The only way to the questions from outside, as the constants above are local to this file. Each
// call builds a new vector of copies, so a caller can reorder or drop entries without touching the
// constants.
std::vector<QuestionFactory> replicationQuestions() {
  // Keep this order in step with the numbers typed into the prompts: the eleventh entry's text
  // begins with "11." Inserting a question in the middle means renumbering the prompts after it,
  // and a constant that is not listed here is never asked.
  return {Question001a, Question002a, Question003a, Question004a, Question005a,
          Question006a, Question007a, Question008a, Question009a, Question010a,
          Question011a, Question012a, Question013a, Question014a, Question015a};
}

}  // namespace corvalis
