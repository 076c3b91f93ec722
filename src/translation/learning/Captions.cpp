// What the translation lesson says, step by step.
#include "translation/learning/Translation.h"

namespace corvalis {

// The array is static, so the captions outlive the call that returns them. Their order is what
// ties them to the lesson: the numbers in the comments count from 1, so caption 1 is at index 0
// and caption 42 at index 41, and an entry put in or taken out shifts all that follow. Adjacent
// literals join into one caption with nothing between them, so a piece that runs on must end in
// its own space, and only the comma ends a caption: drop one, and two captions merge without an
// error, leaving 41 entries.
Captions Translation::captionList() {
  // clang-format off
  static constexpr std::string_view captions[] = {
      // 1
      "Messenger RNA (mRNA) carries the instructions of a gene. In translation, the cell reads the bases "
      "of the mRNA and builds a protein from them.",
      // 2
      "A protein is made of small molecules called amino acids, linked in chains like beads on a string. "
      "This protein, insulin, has two chains.",
      // 3
      "Cells build their proteins from 20 standard amino acids. The order of the amino acids makes each "
      "protein different.",
      // 4
      "All amino acids share one structure: a central carbon atom that holds a hydrogen atom, an amino "
      "group and a carboxyl group. These two are the linking groups, by which amino acids join.",
      // 5
      "The fourth part is the side chain, or R group. It is the only part that differs, and it gives each "
      "amino acid its own size, charge and chemistry.",
      // 6
      "Two free amino acids can join by dehydration synthesis: they link and give off a molecule of "
      "water. This is the net reaction; the cell joins them another way, in a ribosome, as we will see.",
      // 7
      "The carboxyl group of one amino acid joins the amino group of the other. In the net reaction (what "
      "goes in and what comes out), the first gives up an OH and the second an H, both marked in yellow.",
      // 8
      "In that net reaction, the OH and the H make water. The new bond between carbon (C) and nitrogen (N) "
      "is called a peptide bond.",
      // 9
      "More amino acids are added one at a time, each by a peptide bond. A chain of many amino acids is "
      "called a polypeptide. Here we show only the net result, insulin's finished A chain; in the cell, a "
      "ribosome adds them, starting with a Met that is later cut off.",
      // 10
      "Side chains along a polypeptide can attract or bond to each other. These two belong to cysteine "
      "(Cys), and each ends in SH: a sulfur atom (S) with a hydrogen (H).",
      // 11
      "Such links hold the folded chain in its shape. Here each sulfur atom loses its hydrogen, and the two "
      "form a strong bond called a disulfide bridge.",
      // 12
      "A protein's shape decides what it can do. Insulin's shape fits receptors, "
      "proteins on the surface of your cells, and tells the cells to take in glucose, the sugar in your blood. "
      "From here on, insulin is drawn as small teal dots, as at its receptor.",
      // 13
      "Insulin is made in the pancreas, in small clusters of cells called islets. We will follow a simple "
      "model of how they build its shorter chain, the A chain.",
      // 14
      "The islets' beta cells make insulin. The nucleus of a beta cell holds 23 pairs of chromosomes. The "
      "insulin gene, INS, lies near the tip of the short arm of chromosome 11, drawn condensed here only so "
      "that it can be seen.",
      // 15
      "Rising blood glucose is a signal to make more insulin. In the nucleus, the insulin gene has been "
      "transcribed into mRNA, and the mRNA processed: it has a cap and a poly-A tail. Its cap lies at a "
      "nuclear pore.",
      // 16
      "The finished mRNA leaves the nucleus by a nuclear pore for the rough endoplasmic reticulum (rough "
      "ER), where insulin is made. The dots on the rough ER are ribosomes; the lens shows one enlarged, "
      "reading the mRNA as its chain goes into the ER.",
      // 17
      "Ribosomes are the cell's protein builders. Translation has three stages. In the first, initiation, a "
      "ribosome assembles on the mRNA, in the cytoplasm; it docks on the ER later, so we leave the ER out.",
      // 18
      "A ribosome has two subunits, made of RNA and protein. The small one reads the mRNA, and the large "
      "one links the amino acids. E, P and A mark where transfer RNAs (tRNAs) sit. The small one brings "
      "the first tRNA in its P site.",
      // 19
      "The small subunit binds first, at the cap on the 5' end, and slides along the mRNA to where the "
      "instructions start. It carries the first tRNA with it, above the mRNA.",
      // 20
      "From there, the bases of the mRNA are read three at a time. Each group of three bases is called a "
      "codon.",
      // 21
      "Each codon stands for one amino acid or for stop: the framed AUU stands for isoleucine. Of the 64 "
      "possible codons, 61 stand for amino acids and three mean stop, so most amino acids have more than one "
      "codon.",
      // 22
      "Translation begins at the start codon, AUG. It stands for the amino acid methionine (Met), so a "
      "new chain begins with Met.",
      // 23
      "A tRNA brings an amino acid to the ribosome. Each tRNA is a folded strand of RNA with one particular "
      "amino acid bonded to its 3' end, and an anticodon in the loop at the far end of its folded shape.",
      // 24
      "The anticodon is three bases of the tRNA that can pair with a matching codon on the mRNA.",
      // 25
      "A pairs with U and G with C, and codon and anticodon run in opposite directions. So Met's tRNA has the "
      "anticodon 3'-UAC-5', which pairs with the codon 5'-AUG-3'.",
      // 26
      "This first tRNA binds the start codon. Hydrogen bonds hold each base of the anticodon to its "
      "partner in the codon.",
      // 27
      "The large subunit joins and completes the ribosome. Its three sites for tRNA span both subunits. "
      "From the 5' side they are E (exit), P (for the peptide chain) and A (where amino acids arrive).",
      // 28
      "The tRNA with Met sits in the middle, in the P site, which holds the growing chain. The A site is "
      "empty. Initiation is complete.",
      // 29
      "The second stage, elongation, makes the chain longer. A second tRNA, carrying glycine (Gly), "
      "is about to enter the A site.",
      // 30
      "A tRNA can stay in the A site only if its anticodon matches the codon there. This one does: "
      "3'-CCG-5' pairs with 5'-GGC-3'.",
      // 31
      "Met's bond to the tRNA in the P site breaks as a peptide bond joins Met to Gly, in the A site: no "
      "water is made here. Between views of the ribosome, a close-up shows the net reaction of two free "
      "amino acids: what goes in and what comes out.",
      // 32
      "The ribosome moves one codon along the mRNA, and then the view moves with it. The tRNA that holds the chain is now in the P site, "
      "the empty tRNA in the E site, and the A site is free again for the next tRNA, which brings isoleucine "
      "(Ile).",
      // 33
      "The ribosome moves this way, one codon at a time, from the 5' end toward the 3' end. From now on we "
      "keep it in view, so the mRNA slides through it.",
      // 34
      "The empty tRNA leaves the ribosome from the E site. It will pick up another Met and be used again.",
      // 35
      "The cycle repeats: a tRNA arrives, the chain passes to the new tRNA's amino acid, and the ribosome "
      "moves on. "
      "Our model adds the A chain's 21 amino acids after Met. The growing chain leaves the ribosome through "
      "its large subunit.",
      // 36
      "Elongation goes on until a stop codon reaches the A site. Here it is UAG; the other two are UAA and "
      "UGA. Now the last stage begins: termination.",
      // 37
      "No tRNA matches a stop codon, so no amino acid is added. Instead, a protein called a release factor "
      "enters the A site.",
      // 38
      "The release factor recognizes the stop codon; next, it makes the ribosome cut the chain from the last "
      "tRNA.",
      // 39
      "Termination sets the polypeptide free. The two subunits, the tRNA, the release factor and the mRNA "
      "come apart, and all can be used again.",
      // 40
      "Many ribosomes can read one mRNA at once, each building its own chain. The energy to bring each "
      "tRNA and to move the ribosome comes from GTP (not drawn), a small molecule that carries energy in "
      "the cell.",
      // 41
      "Met is cut off, and the A chain keeps its 21 amino acids. Two disulfide bridges join it to the B "
      "chain; a third holds its own fold. A real cell makes both chains as one polypeptide, then cuts it.",
      // 42
      "A beta cell stores insulin in vesicles, which open at its membrane to let it out. It enters the "
      "blood in the islet's capillaries. The instructions in a gene have become a working protein.",
  };
  // clang-format on
  return captions;
}

}  // namespace corvalis
