// What the transcription lesson says, step by step.
#include "transcription/learning/Transcription.h"

namespace corvalis {

// Supplies the words of the lesson as 38 captions, which lead from the genome to the insulin gene,
// through the making of the RNA, to its capping, tailing, splicing and export. Each caption is one
// array element, written as several adjacent literals that the compiler joins with nothing between
// them, so every piece but the last carries its own trailing space and only a comma ends a
// caption. The order matters to the wording too: caption 6 takes up the arrow that caption 5
// mentions, and caption 33 looks back to the cap that goes on in caption 27.
Captions Transcription::captionList() {
  static constexpr std::string_view captions[] = {
      // 1
      "Nearly every cell in your body holds your genome: nearly all of its DNA (a little lies in its "
      "mitochondria) is in 46 chromosomes, drawn condensed here only to show them. 22 pairs are autosomes, "
      "and "
      "two are sex chromosomes (XX or, as here, XY).",
      // 2
      "A gene is a stretch of DNA with the instructions for one product, usually a protein. Most chromosomes "
      "carry many hundreds of genes. Three on chromosome 11 are marked in red and green.",
      // 3
      "Each protein has a gene that codes for it. The gene for the protein insulin is called INS. It lies "
      "in the red band, lit yellow here, at the tip of the short arm of chromosome 11.",
      // 4
      "DNA stays inside the nucleus, but proteins are built outside it. So the cell makes a working copy of "
      "the gene, a single strand called messenger RNA (mRNA). Making this copy is transcription. (The "
      "chromosome is drawn condensed only to show where the gene is.)",
      // 5
      "Outside the nucleus, a ribosome, a protein builder, joins amino acids into a chain in the order the "
      "mRNA spells. The arrow skips ahead: begun on a free ribosome, the chain is made on the rough ER (not "
      "drawn), folds, and is later cut into insulin's two chains.",
      // 6
      "This lesson follows the first part of that journey, the yellow arrow. You will see how the insulin "
      "gene is transcribed into mRNA, and how the mRNA is made ready to leave the nucleus, with a cap "
      "(blue) on one end and a tail (green) on the other.",
      // 7
      "The second part, in which a ribosome reads the mRNA and builds the protein, is called translation. "
      "It has a lesson of its own, which follows this one.",
      // 8
      "Insulin is a hormone that tells cells to take up glucose, a sugar, from the blood. It is made in the "
      "pancreas, by beta cells. These sit in small clusters called the islets of Langerhans.",
      // 9
      "Insulin is made of two chains of amino acids. Two disulfide bridges (S-S) join the chains; a third "
      "links the A chain to itself. The A chain (green) has 21 amino acids, the B chain (blue) 30.",
      // 10
      "One gene codes for both chains, but we will follow just the A chain. Each ball is one amino acid. "
      "Their order is set by the order of the bases in the gene, the units of DNA's code, written A, T, G "
      "and C.",
      // 11
      "After a meal, your blood glucose rises, and beta cells release the insulin they have stored. The "
      "rise also sends a signal to each beta cell's nucleus: make more, transcribe the gene (the release "
      "and the signal are not drawn).",
      // 12
      "In the nucleus, the signal activates transcription factors: proteins that bind to DNA and switch a "
      "gene on. Several work together at the insulin gene. The teal shape stands for them.",
      // 13
      "This gene is read from right to left, so its promoter, in yellow, lies just before it on its right. "
      "It is not transcribed: transcription factors bind there, and it marks where transcription starts. "
      "The DNA is a short model stretch, not the gene's own bases.",
      // 14
      "Some promoters, like this one, have a run of A-T pairs called the TATA box, 25 to 30 pairs before "
      "the gene (drawn closer here); in humans, most do not. A transcription factor settles on it.",
      // 15
      "Each A-T pair of the TATA box is held together by only two hydrogen bonds, the dotted lines in the "
      "close-up. So DNA that is rich in A-T pairs is easier to bend and pull apart.",
      // 16
      "The transcription factors guide RNA polymerase, drawn here cut open, into place. This is the enzyme "
      "that carries out transcription: it reads the gene and builds an RNA copy of it.",
      // 17
      "RNA polymerase unwinds the double helix where the gene starts. It opens the DNA by itself, breaking "
      "the hydrogen bonds between the paired bases. The factor stays on the TATA box.",
      // 18
      "Now the bases of both strands are exposed. The strands run in opposite directions, as the 5' and 3' "
      "beside each show (named for carbons of the sugar, as we will see). Only the upper one, the template "
      "strand, is read.",
      // 19
      "RNA polymerase holds on to the template strand at the start of the gene. It travels along it from "
      "the 3' end toward the 5' end, which here is from right to left.",
      // 20
      "The RNA (violet backbone) is built from RNA nucleotides, RNA's building blocks, each pairing with an "
      "exposed base. No primer is needed. Every new one joins the 3' end, so the RNA grows from 5' to 3'.",
      // 21
      "Like a DNA nucleotide, an RNA nucleotide has a phosphate, a sugar and a base. Its sugar, ribose, has "
      "an OH on carbon 2' where DNA's has only an H. A strand's 5' end has a free phosphate on carbon 5'; "
      "its 3' end, a free OH on carbon 3'.",
      // 22
      "One base is different too. RNA has uracil (U) in place of thymine (T). Wherever the DNA being read "
      "has an A, the RNA gets a U. The bases A, G and C are the same in both.",
      // 23
      "The strand being read is called the template strand because it is the pattern for the RNA. Each of "
      "its bases takes only one partner: A takes U, T takes A, G takes C, and C takes G.",
      // 24
      "The other strand is not read. It is called the coding strand, because it spells out the same code as "
      "the RNA: the same bases in the same order, except that the RNA has U for T.",
      // 25
      "The short stretch of DNA held open inside RNA polymerase, outlined in yellow, is called the "
      "transcription bubble. "
      "The RNA pairs with the template only here, inside the bubble.",
      // 26
      "RNA polymerase moves on, adding one nucleotide after another, and the bubble goes with it. Behind "
      "the newest nucleotides, the RNA leaves the template, and then the enzyme.",
      // 27
      "Behind the enzyme, the two DNA strands meet again: the hydrogen bonds between their bases form "
      "again, and the DNA winds back into a double helix. The gene is unchanged. The RNA's 5' end, out of "
      "the enzyme, is given a cap (blue).",
      // 28
      "The RNA keeps growing until RNA polymerase reaches the terminator, a stretch of DNA at the far end "
      "of the gene that is the signal to stop.",
      // 29
      "At the terminator, the new RNA strand is released and RNA polymerase leaves the DNA. The helix "
      "closes, and the enzyme is free to transcribe this gene again, or another one.",
      // 30
      "A gene need not wait for one copy to be finished. Several RNA polymerases can follow one another "
      "along it at the same time, each in its own transcription bubble. (This model gene is longer than "
      "the one before.)",
      // 31
      "So when a cell needs a lot of one protein, it transcribes the gene over and over. A beta cell holds "
      "tens of thousands of copies of the insulin mRNA.",
      // 32
      "Fresh from the gene, the new strand is called pre-mRNA: it is not yet ready to leave the nucleus. "
      "It got a cap while it was still being made. Next it gets a tail, and some parts are cut out. Its 5' "
      "end is at the right: it reads 5' to 3' from right to left.",
      // 33
      "The cap went on the 5' end soon after that end left RNA polymerase, while the RNA was still being "
      "made. It is a modified guanine nucleotide: a guanosine with an extra methyl group, linked to the "
      "strand by three phosphates.",
      // 34
      "The cap protects the strand from enzymes that would break it down. It also helps it out of the "
      "nucleus, and later shows the ribosome where to attach.",
      // 35
      "The 3' end gets a poly-A tail: a chain of about 200 adenine nucleotides. The tail protects this end, "
      "so that the message lasts long enough to be read many times.",
      // 36
      "A gene and its pre-mRNA hold exons (violet), which stay in the mRNA, and between them long introns "
      "(gray, cut short at //), not coding for protein. This is not the RNA we copied: its exons begin the "
      "mRNA a ribosome reads; the rest, up to the tail, is left out.",
      // 37
      "A spliceosome, a machine made of RNA and proteins, cuts out each intron and joins the exons "
      "together. This splicing turns the pre-mRNA into mRNA. Our model strand has three introns; the real "
      "insulin gene has two.",
      // 38
      "The mRNA leaves by a pore, cap first; here it is turned round. A ribosome's small subunit, with a "
      "tRNA carrying methionine (Met), binds at the cap and slides to the start codon, AUG; the large "
      "subunit joins. The next lesson explains tRNA and codons.",
  };
  // The array is static and its views point at string literals, so both outlast this call and the
  // result may refer to them without copying. Its length is deduced from the initializers, and the
  // numbers beside the captions are only comments, so nothing here checks one against the other.
  // Caption n sits at index n - 1. Were the comma after caption 7 lost, the code would still
  // compile, but captions 7 and 8 would become one element at index 6, caption 9 would move from
  // index 8 to 7, and 37 captions would be left.
  return captions;
}

}  // namespace corvalis
