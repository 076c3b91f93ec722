// What the translation exercise asks, step by step.
#include "translation/interact/TranslationInteractNew.h"

namespace corvalis {

// This text stands apart from the numbered list below, so it takes no place there and shifts no
// later caption. Its wording depends on how the exercise stages the scene: the mRNA is turned
// until its cap lies at the left, and the strand is drawn with its 5' mark near the left edge. If
// that direction changes, this text must change with it.
const std::string_view TranslationInteractNew::mRNAInCytoplasm =
    "The mRNA has left the nucleus through a pore, cap first, and is in the cytoplasm. Here it is turned "
    "round and drawn straight, with its bases, from the cap on its 5' end, at the left, to its 3' end.";

// The array and its shared entries are static and the texts are literals, so views of them stay
// valid after the return. The three cycles take seven captions each: cycle c starts at 6 + 7(c -
// 1), which gives 6, 13 and 20, and ends at 12, 19 and 26. Met and these cycles place four amino
// acids; `elongate` goes on from tRNA 5, so the 18 more of caption 27 run to number 22.
Captions TranslationInteractNew::captionList() {
  // clang-format off
  // Each of the three cycles ends with these.
  static constexpr std::string_view formPeptideBond =
      "Tap the OH and the H in the yellow boxes. Drawn as free amino acids, they leave as water; on the "
      "ribosome no water forms, as the bond to the tRNA breaks instead.";
  // `translocate` holds this same text on the screen. The learner's push ends its step after a
  // short lead, while the ribosome still has to finish the codon and slide back with the view.
  // Sharing one constant keeps the words from changing in the middle of that move.
  static constexpr std::string_view moveRibosome = moveRibosomeCaption;
  // This is true once the shift is over, so `translocate` calls `showCaption` after
  // `shiftOneCodon` has finished. The spent tRNA, `number - 1`, then stands in the E site: in the
  // first cycle, when tRNA 2 has joined, it is tRNA 1, which carried Met. The text names no amino
  // acid, so all three cycles can share it.
  static constexpr std::string_view releaseTRNA =
      "The tRNA in the E site has given up its amino acid. Tap it, so that it can leave and fetch another.";

  // Position matters here: the comments count from 1 and the indices from 0, so caption 28 is
  // `captions[27]`. The size is deduced and adjacent literals join, so a comma lost between two
  // literal entries would still compile, merge them and move the later captions one place forward.
  static constexpr std::string_view captions[] = {
      // 1
      "Build a model of the A chain, one of insulin's two chains. Tap the islet in the yellow ring, where "
      "beta cells of the pancreas make insulin.",
      // 2
      "The insulin gene has been transcribed. Drag the mRNA, the violet strand, to the right: out of the "
      "nucleus and into the cytoplasm, where ribosomes on the rough ER make insulin.",
      // 3
      "The small subunit binds first, at the cap on the 5' end; in the cell it already carries the first "
      "tRNA, which you bring next. Drag the subunit under the cap: it will slide to the start codon, AUG.",
      // 4
      "This tRNA carries methionine (Met); in the cell it came with the small subunit. Drag it above the P "
      "site, so that its anticodon, 3'-UAC-5', stands on the start codon, 5'-AUG-3'.",
      // 5
      "Complete the ribosome. Drag the large subunit over the tRNA, so that it sits on top of the small "
      "subunit. This close-up leaves out the rough ER that the ribosome works on.",
      // 6
      "The codon in the A site is 5'-GGC-3'. Find the tRNA whose anticodon pairs with it (A with U, G with "
      "C), and drag it into the blue pocket marked A.",
      // 7
      "Met must pass from the P site to the A site. Tap Met, in the white ring, to take a closer look.",
      // 8
      "A bond holds Met to its tRNA. In the cell it breaks as the peptide bond forms, in one event; here "
      "you do it in two moves. Tap the bond, the dark line beside Met.",
      // 9
      "Now pass Met on: drag it from its tRNA onto glycine (Gly), in the yellow circle. In the cell Met is "
      "never free: its bond to the tRNA breaks at the moment it joins Gly.",
      // 10 to 12
      formPeptideBond, moveRibosome, releaseTRNA,
      // 13
      "The codon in the A site is 5'-AUU-3'. Find the tRNA whose anticodon pairs with it (A with U, G with "
      "C), and drag it into the blue pocket marked A.",
      // 14
      "The chain must pass from the P site to the A site. Tap Gly, in the white ring, to take a closer "
      "look.",
      // 15
      "The close-up shows only the chain's last amino acid, Gly, and the bond that holds it to its tRNA. "
      "In the cell that bond breaks as the next peptide bond forms. Tap it, the dark line beside Gly.",
      // 16
      "Now pass the chain on: drag Gly from its tRNA onto isoleucine (Ile), in the yellow circle. In the "
      "cell the chain is never free: its bond to the tRNA breaks at the moment it joins Ile.",
      // 17 to 19
      formPeptideBond, moveRibosome, releaseTRNA,
      // 20
      "The codon in the A site is 5'-GUG-3'. Find the tRNA whose anticodon pairs with it (A with U, G with "
      "C), and drag it into the blue pocket marked A.",
      // 21
      "The chain must pass from the P site to the A site. Tap Ile, in the white ring, to take a closer "
      "look.",
      // 22
      "The close-up shows only the chain's last amino acid, Ile, and the bond that holds it to its tRNA. "
      "In the cell that bond breaks as the next peptide bond forms. Tap it, the dark line beside Ile.",
      // 23
      "Now pass the chain on: drag Ile from its tRNA onto valine (Val), in the yellow circle. In the cell "
      "the chain is never free: its bond to the tRNA breaks at the moment it joins Val.",
      // 24 to 26
      formPeptideBond, moveRibosome, releaseTRNA,
      // 27
      "Now watch the ribosome repeat this cycle 18 more times, adding one amino acid for each codon. The "
      "growing chain leaves the ribosome through its large subunit.",
      // 28
      "UAG is a stop codon: no tRNA has an anticodon that pairs with it. Drag the release factor into the "
      "blue pocket marked A, to set the chain free.",
      // 29
      "The chain is set free, and the subunits part from each other and from the mRNA. Met is cut off and "
      "the chain folds; the side chain of cysteine (Cys) ends in SH. Tap the SH in the yellow circle.",
      // 30
      "Now tap the SH of the other Cys, in the yellow circle. Their two sulfur (S) atoms will form a "
      "disulfide bridge.",
      // 31
      "Insulin has a second chain, the B chain (blue). Two more disulfide bridges join it to the A chain "
      "(green): tap both yellow outlines to make them.",
      // 32
      "The beta cell's vesicles open at its membrane to release the insulin. Drag it, in the yellow ring, "
      "into the capillary magnified on the left. Both views draw it hundreds of times its size.",
      // 33
      "The insulin is in the capillary now, and the blood carries it around the body. Tap End to finish.",
  };
  // clang-format on
  return captions;
}

}  // namespace corvalis
