// What the transcription exercise asks, step by step.
#include "transcription/interact/TranscriptionInteract.h"

namespace corvalis {

// The captions stand in the order of the steps, so a caption's place in the array is its number
// less one: caption 12 is captions[11]. Their wording leans on how the scenes behave. Caption 6
// sets no order because DaughterStrand takes the nucleotides in any order, while caption 7 spares
// the first nucleotide because its phosphates stay on. Captions 12 to 14 take the introns from the
// left, nearest the 3' end, to the right, as SplicingRow numbers them. Captions 14 and 15 first
// tell what is happening and only then ask for the next drag; caption 16 asks for nothing.
Captions TranscriptionInteract::captionList() {
  // The compiler joins neighboring string literals, so only the comma after its last piece ends a
  // caption. Without one, two captions would merge without an error, the array would be one
  // shorter, and each later caption would come a step early. A piece that runs on into the next
  // also needs its space inside the quotes, as in "more insulin. The insulin gene is on chromosome
  // " before "11:".
  static constexpr std::string_view captions[] = {
      // 1
      "Your blood glucose is rising, and this cell needs more insulin. The insulin gene is on chromosome "
      "11: find pair 11 in the top row and tap it. (The chromosomes are drawn condensed only to show where "
      "the gene is.)",
      // 2
      "On chromosome 11, the insulin gene lies at the tip of the short arm. Tap the red band at the top to "
      "zoom in on its DNA, drawn as a short model stretch that stands for the gene, not its own bases.",
      // 3
      "A transcription factor switches the gene on by binding to its promoter, which here has a TATA box "
      "25 to 30 pairs before the gene (drawn closer here). Drag the factor into the yellow frame, above "
      "the amber letters TATATAT.",
      // 4
      "The factor guides RNA polymerase to the start of the gene. Drag the polymerase into the yellow frame "
      "on the DNA, to the left of the factor.",
      // 5
      "RNA polymerase opens the DNA. Break the hydrogen bonds (the dashed lines) by tapping them, one base "
      "pair at a time: the polymerase reads the template strand from its 3' end, at the right, so it moves "
      "from right to left, toward the template's 5' end.",
      // 6
      "The polymerase holds the coding strand aside, below. Drag each RNA nucleotide under its "
      "partner on the template: U under A, A under T, C under G, G under C. (In the cell, each is linked "
      "to the chain as it pairs.)",
      // 7
      "Here you link them after pairing them all. From right to left, tap off the two spare phosphates (P) "
      "of each nucleotide but the first: the energy this frees links it to its right-hand neighbor.",
      // 8
      "RNA polymerase reads the template, the upper strand in its window, from the template's 3' end, at "
      "the right, toward its 5' end, as in the close-up; the letters below are the coding strand. Drag the "
      "polymerase to the left, toward the terminator.",
      // 9
      "RNA polymerase has reached the terminator, and the new strand, called pre-mRNA, is complete. Tap it "
      "(the violet backbone) to release its last bases from the template and the enzyme.",
      // 10
      "RNA polymerase has done its work. Tap it to release it from the DNA, so that it can transcribe "
      "another gene.",
      // 11
      "In the cell, the cap goes on the 5' end while the RNA is still being made. Here you add it now: drag "
      "the blue cap into the frame at the 5' end, and the poly-A tail into the frame at the 3' end. Both "
      "protect the RNA; the cap also helps a ribosome find it.",
      // 12
      "A different model RNA from yours, its long introns cut short at //. From the cap, right to left, its "
      "exons spell a few leading bases, the start codon AUG, then the A chain's first codons, GGC AUU. Drag "
      "the spliceosome onto the gray intron in the yellow frame.",
      // 13
      "The intron nearest the 3' end is gone, and the exons on either side are joined. Now drag the "
      "spliceosome onto the next intron, in the yellow frame.",
      // 14
      "The spliceosome cuts out this intron too, and joins the exons beside it. Then drag it onto the last "
      "intron, in the yellow frame at the right: with only exons left, the pre-mRNA becomes mRNA.",
      // 15
      "The last exons join, and the pre-mRNA becomes mRNA. Then drag it to the right, through the nuclear "
      "pore and into the cytoplasm, where a free ribosome will begin to translate it.",
      // 16
      "The mRNA has left the nucleus. A free ribosome will begin to read it, then move onto the rough ER, "
      "where the protein is built in the order that the mRNA's bases spell. You have finished the exercise.",
  };
  // The array is static, so it lives as long as the program, and a result that merely refers to it
  // stays valid after the return.
  return captions;
}

}  // namespace corvalis
