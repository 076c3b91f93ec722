// What the DNA replication exercise asks, step by step.
#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

Captions ReplicationInteract::captionList() {
  static constexpr std::string_view replacePrimer =
      "Polymerase I removes the RNA primer and puts DNA in its place. Drag the red piece of DNA from the top "
      "right onto polymerase I.";
  static constexpr std::string_view growBubbles =
      "Tap the DNA to move the forks along. Each bubble grows in both directions until it meets its "
      "neighbors and merges with them.";

  static constexpr std::string_view captions[] = {
      // 1
      "DNA must be opened before it can be copied. This starts at a site called an origin of replication. "
      "Drag helicase, the orange ring, onto the yellow circle.",
      // 2
      "Helicase breaks the hydrogen bonds that hold the two strands together. Tap the dashed bonds between "
      "each pair of bases, working from right to left.",
      // 3
      "Now drag helicase to the left to unzip more of the DNA. Where it parts the strands, they form a Y: "
      "the replication fork. Each separated strand will be the template for a new one.",
      // 4
      "Single-strand binding proteins (SSB) stop the strands from pairing up again. Drag a green SSB from "
      "the top right onto the middle of each yellow circle.",
      // 5
      "DNA polymerase III (Pol III) builds the new strand, reading its template from 3' to 5'. Drag it from "
      "the top right onto the yellow circle at the right end of the upper strand, its 3' end.",
      // 6
      "Polymerase III is in place. Tap it to see up close how it builds the first of the two new strands, "
      "the leading strand.",
      // 7
      "Drag the free nucleotides into the slots under their partners: A pairs with T, and G with C. Work "
      "from right to left, because the new strand grows from 5' to 3'.",
      // 8
      "Splitting off a nucleotide's two extra phosphates (P) releases the energy that links it into the "
      "backbone. Tap the two that hang under each nucleotide, working from right to left.",
      // 9
      "Hydrogen bonds hold the new strand to its template: two between A and T, three between G and C. Tap "
      "the yellow circle at each pair to form them.",
      // 10
      "The leading strand is built continuously, following the fork, which helicase has moved off to the "
      "left. Drag polymerase III to the left to make it longer.",
      // 11
      "The other new strand, the lagging strand, is built in short pieces. Each piece needs a primer, made "
      "by primase. Drag a pink primase from the top right onto each yellow circle.",
      // 12
      "A primer is a short piece of RNA that gives polymerase III a place to start. Drag a violet primer "
      "from the top right onto each of the two primases.",
      // 13
      "Polymerase III can add DNA nucleotides to the end of a primer. Drag a polymerase III from the top "
      "right onto the primer in each yellow circle.",
      // 14
      "Drag either polymerase III to the left. Each extends its primer with a short stretch of DNA, an "
      "Okazaki fragment. (This is simplified: in a cell they move to the right, away from the fork.)",
      // 15
      "The RNA primers must now be replaced with DNA. That is the job of DNA polymerase I (Pol I). Drag it "
      "from the top right onto the violet primer in the yellow circle.",
      // 16
      replacePrimer,
      // 17
      "One RNA primer is left. Drag polymerase I along to it, in the yellow circle on the right.",
      // 18
      replacePrimer,
      // 19
      "A small break, or nick, is left in the backbone where two Okazaki fragments meet. The enzyme ligase "
      "can seal it. Drag ligase from the top right onto the yellow circle.",
      // 20
      "Ligase adds no nucleotide: it only makes the one missing phosphodiester bond. Tap the yellow circle "
      "to seal the nick.",
      // 21
      "Drag ligase to the right along the lagging strand. It seals every nick it finds, joining the "
      "fragments into one unbroken strand.",
      // 22
      "Both strands are copied! On a long chromosome this happens at many origins at once, and each opens "
      "into a replication bubble. Tap the DNA to go on.",
      // 23 to 31
      growBubbles,
      growBubbles,
      growBubbles,
      growBubbles,
      growBubbles,
      growBubbles,
      growBubbles,
      growBubbles,
      growBubbles,
      // 32
      "Well done! There are now two identical DNA molecules. Each has one parent strand (dark blue) and one "
      "new strand (red): replication is semi-conservative.",
  };
  return captions;
}

}  // namespace corvalis
