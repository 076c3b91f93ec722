// What the DNA replication exercise asks, step by step.
#include "replication/interact/ReplicationInteract.h"

namespace corvalis {

// The wording leans on places and pictures set elsewhere, so moving or recolouring those means
// rewording here. "Top right" is where `ForkPlaces` puts `supply` and `polymeraseHome`, and the
// left and right primers are its `primers`, at -126 and 139 from the centre. The two polymerases
// off the screen in caption 14 are the one 265 left of the left primer's, at about -391 where at
// most 285 is visible, and the other fork's, which starts 22 beyond the right edge.
Captions ReplicationInteract::captionList() {
  // Shown twice, as captions 16 and 18, for the primer at the nick and then for the lower one by
  // the origin. It therefore names no primer and no side, only polymerase I, which by then sits on
  // the right one. A change that fits just one of the two sites needs a text of its own.
  static constexpr std::string_view replacePrimer =
      "Polymerase I removes the primer's RNA and builds DNA in its place, one nucleotide at a time. Drag "
      "the red piece of DNA from the top right onto polymerase I: it stands for the DNA that it builds.";
  // Shared by the nine strips between the first, `bubbles[0]`, which caption 22 introduces, and
  // the last, `bubbles[10]`, which comes with caption 32. Caption 22 + n thus goes with strip n:
  // strip 1 with 23, strip 9 with 31. Within this function the name hides the method
  // `growBubbles`.
  static constexpr std::string_view growBubbles =
      "Tap the DNA to move the forks along. Each bubble grows in both directions until it meets its "
      "neighbors and merges with them.";

  // A caption's place in the list is its step, counted from 1 in the comments, so index 0 holds
  // caption 1. The array takes its length from the list: adding or dropping an entry shifts all
  // that follow. Neighbouring literals join into one, so a comma lost between two captions merges
  // them without an error, and each piece needs its own space at the seam. Captions also count on
  // one another: the three nicks of 19 are the one sealed in 20 and the two in 22.
  static constexpr std::string_view captions[] = {
      // 1
      "DNA must be opened before it can be copied. This starts at a site called an origin of replication. "
      "Drag helicase, the orange ring, onto the yellow circle.",
      // 2
      "Helicase breaks the hydrogen bonds that hold the strands together. Tap the dashed bonds of each pair, "
      "from right to left. The strands' ends lie off the screen: at 5', a free phosphate on carbon 5' of the "
      "last sugar; at 3', a free OH on carbon 3'.",
      // 3
      "Drag helicase to the left to unzip more DNA. Where it parts the strands they form a Y, a replication "
      "fork. The origin opens two forks that move apart, each with its own helicase; we follow the left one. "
      "Each strand is a template "
      "for a new one.",
      // 4
      "Single-strand binding proteins (SSB) stop the strands from pairing up again. Drag a green SSB from "
      "the top right onto the middle of each yellow circle.",
      // 5
      "DNA polymerase III (Pol III) reads a template 3' to 5'. It cannot start a strand, only extend an RNA "
      "primer, like the violet one (drawn short) from the enzyme primase. Drag Pol III from the "
      "top right onto it. These are bacterial enzymes; human cells have their own.",
      // 6
      "Polymerase III is in place. Tap it to see up close how it builds the leading strand. In the cell "
      "both new strands are made at once, as the fork opens; here we build them one after the other.",
      // 7
      "Drag each free nucleotide under its partner, A with T and G with C, leftwards from the violet primer: "
      "a new strand grows only at its 3' end. Each pairs as it arrives (faint hydrogen bonds). In the cell "
      "each is linked in before the next comes; you link them next.",
      // 8
      "Splitting off a nucleotide's two extra phosphates (P) releases the energy that links it into the "
      "backbone, the first to the primer. Tap the two that hang under each nucleotide, from right to left.",
      // 9
      "Hydrogen bonds hold each base to its partner: two between A and T, three between G and C. They "
      "began to form as each base arrived. Tap the yellow circle at each pair to show them in full.",
      // 10
      "The leading strand is built continuously, following the fork, which helicase has moved off to the "
      "left. Drag polymerase III to the left to make it longer.",
      // 11
      "The lagging strand is built in short Okazaki fragments, each begun on a primer made by primase. Drag "
      "a "
      "pink primase onto each yellow circle: the left one primes a fragment; the one by the origin, the "
      "other "
      "fork's leading strand.",
      // 12
      "Primase builds a primer, 5 to 10 RNA nucleotides (drawn shorter here), one at a time; polymerase III "
      "starts from it. Drag a violet primer from the top right onto each primase: it stands for the one "
      "that primase builds there.",
      // 13
      "The primases leave their primers behind. Drag a polymerase III from the top right onto the primer in "
      "each yellow circle.",
      // 14
      "Drag either polymerase III to the right. Each builds 5' to 3': the left one to the right primer; "
      "the right one past the origin, as the other fork's leading strand. Two more build from primers off "
      "the screen: at the far left below, and above, right of the origin.",
      // 15
      "Each Okazaki fragment has grown up to the next primer. The RNA primers must now be replaced with "
      "DNA. That is the job of DNA polymerase I (Pol I). Drag it from the top right onto the violet primer "
      "in the yellow circle.",
      // 16
      replacePrimer,
      // 17
      "Two primers remain by the origin. Polymerase I lets go of the DNA and binds again at the lower one, "
      "which began the other fork's leading strand: drag it onto that primer, in the yellow circle.",
      // 18
      replacePrimer,
      // 19
      "Polymerase I also replaces the leading strand's primer, extending the other fork's first Okazaki "
      "fragment into the primer's place. Three nicks are left where new pieces meet. Drag ligase from the "
      "top right onto the yellow circle.",
      // 20
      "Ligase adds no nucleotide: it only makes the one missing phosphodiester bond. Tap the yellow circle "
      "to seal the nick.",
      // 21
      "The nick is sealed: the two fragments are now one unbroken strand. Ligase lets go of the DNA where "
      "it worked. Drag it up, off the DNA.",
      // 22
      "Ligase seals the two nicks by the origin in the same way, and this stretch of both strands is copied! "
      "A long chromosome like ours has many origins (a bacterium's circle has one), each opening into a "
      "replication bubble. Tap the DNA to go on.",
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
  // The array and the text it points to are static, so they outlive this call even if the result
  // only refers to them. A plain local array would be gone by then.
  return captions;
}

}  // namespace corvalis
