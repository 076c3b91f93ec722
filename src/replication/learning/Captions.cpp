// What the DNA replication lesson says, step by step.
#include "replication/learning/Replication.h"

namespace corvalis {

// Supplies the lesson's text as one ordered table, built at compile time and handed over whole,
// with no logic that picks or alters a caption. The position of an entry is its only key: the
// numbers beside the entries are comments that the compiler ignores, so they have to be renumbered
// by hand when an entry is added or removed. The texts also lean on their order. Caption 19 ends
// in a comma and 20 finishes its sentence, as 34 does for 33, and 17 promises that primase is met
// later, which 25 does. Nothing can be put between such pairs or moved across them without
// rewording.
Captions Replication::captionList() {
  // Static, so that the array outlives the call: a string_view owns no characters, and a plain
  // local array would be gone once the function returned. The compiler counts the entries, so no
  // size needs changing with them. Only a comma ends an entry; neighbouring literals without one
  // are joined into a single string. Were the comma after caption 7 lost, 7 and 8 would silently
  // become one entry, 33 would be left instead of 34, and each caption from 9 on would move up one
  // place. Joining adds no space either, so a literal that continues on the next line carries its
  // own at the end.
  static constexpr std::string_view captions[] = {
      // 1
      "You grow and heal because your cells divide. Each new cell needs a full set of instructions, so "
      "before a cell divides it copies all of its DNA. This copying is called DNA replication. Here a cell "
      "divides by mitosis; below it, each stage is named, then the two new cells.",
      // 2
      "While a cell divides, its DNA is packed tightly into chromosomes, so that it can be moved without "
      "tangling. The two halves of this one, its sister chromatids, are identical copies.",
      // 3
      "Between divisions, chromosomes unwind into thin threads called chromatin. Chromatin is DNA wrapped "
      "around proteins, like thread around spools. Each spool with its DNA is a nucleosome.",
      // 4
      "Look closer, and DNA itself is made of two strands. They twist around each other in a shape called a "
      "double helix.",
      // 5
      "Untwist the helix and it looks like a ladder. Each strand is a long chain of small units called "
      "nucleotides. The yellow frame marks one of them.",
      // 6
      "Every nucleotide has three parts: a phosphate group, a sugar called deoxyribose, and a nitrogenous "
      "base. The sugar's carbon atoms are numbered from 1' (\"one prime\") to 5'.",
      // 7
      "DNA has four bases, and each fits only one partner. Adenine (A) pairs with thymine (T), and guanine "
      "(G) pairs with cytosine (C). This is called complementary base pairing.",
      // 8
      "Cytosine and thymine are pyrimidines: bases with a single ring. So is uracil (U), which takes the "
      "place of thymine in RNA, a nucleic acid closely related to DNA.",
      // 9
      "Adenine and guanine are purines. They are the larger bases, each made of two rings joined together.",
      // 10
      "Paired bases hold on to each other by weak attractions called hydrogen bonds. Adenine and thymine "
      "are held together by two hydrogen bonds.",
      // 11
      "Guanine and cytosine are held together by three hydrogen bonds. Every pair is one purine and one "
      "pyrimidine, so the double helix is the same width all along.",
      // 12
      "Each strand has a 5' end and a 3' end, and the two strands run in opposite directions. To copy "
      "them, the enzyme helicase (orange) will part them, starting at a site called an origin.",
      // 13
      "Helicase breaks the hydrogen bonds between the bases, one pair after another, like opening a zipper, "
      "but does not cut the strands. Their ends lie off the screen: at 5', a free phosphate (P) on carbon 5' "
      "of the last sugar; at 3', a free OH.",
      // 14
      "Where helicase parts the strands, they form a Y: a replication fork. The origin (dashed line) opens "
      "two forks that move apart, now off the screen (arrows); we follow the left one. Each parent strand is "
      "a template for a new strand: one called leading, the other lagging.",
      // 15
      "The separated strands are still complementary. Left alone, their bases would pair up again and the "
      "DNA would zip shut before it could be copied. So single-strand binding proteins (SSB, green) arrive.",
      // 16
      "The SSBs cling to the separated strands and keep them apart, so that their bases stay free to be "
      "read. Each lets go again as a polymerase copies its strand.",
      // 17
      "DNA polymerase III can start a new strand only from an RNA primer (violet; 5 to 10 nucleotides, "
      "drawn shorter), laid by primase (met later), then adds each nucleotide to its 3' end. These are the "
      "bacterial enzymes; human cells have their own.",
      // 18
      "Up close, where polymerase III builds, free nucleotides with three phosphates arrive one at a time. "
      "Each pairs with its partner on the template, A with T and G with C, held by hydrogen bonds, and is "
      "joined to the "
      "strand before the next arrives.",
      // 19
      "A nucleotide in DNA has one phosphate (P), but a free nucleotide has three. As each "
      "nucleotide was joined, its two extra phosphates split off (ringed in yellow), and splitting them off "
      "released energy,",
      // 20
      "and polymerase III used that energy to join each nucleotide to the 3' end of the strand by a link "
      "(yellow): the first to the primer, the next to the first, and so on.",
      // 21
      "Each link is a strong phosphodiester bond, from a nucleotide's phosphate to the sugar of the one "
      "before it. Together they make the new strand's sugar-phosphate backbone. The split-off phosphates "
      "drift away.",
      // 22
      "Polymerase III can add nucleotides only to a 3' end, so a new strand always grows in the 5' to 3' "
      "direction. The new strand, shown in red, is antiparallel to its template.",
      // 23
      "This new strand grows toward the moving fork, so it can be built continuously, in one long piece. It "
      "is called the leading strand.",
      // 24
      "The other template runs the opposite way, so polymerase III cannot follow the fork along it: it can "
      "build only away from the fork. Its copy is made in short pieces, each begun behind the fork: this is "
      "the lagging strand.",
      // 25
      "So on our fork's lagging template, primase lays an RNA primer for each piece; the one by the origin "
      "will start the other fork's leading strand. Our leading strand needed just one. In the cell both "
      "strands are made at once, as the fork opens.",
      // 26
      "A polymerase III lands at the 3' end of each RNA primer. Without one it could not start: it can only "
      "add nucleotides to a strand that is already there.",
      // 27
      "Each polymerase III builds 5' to 3': the left one a lagging piece, away from our fork; the right one, "
      "the other fork's leading strand. Two more, from primers off the screen, make the far-left and upper "
      "pieces. The three are Okazaki fragments; one joint is ringed.",
      // 28
      "DNA polymerase I removes each RNA primer and fills its place with DNA, growing from the 3' end of the "
      "fragment beside it. Above, the leading strand's primer is filled in from the 3' end of the upper "
      "piece, the other fork's first Okazaki fragment.",
      // 29
      "A small break, or nick, is left in the backbone between one Okazaki fragment and the next. The enzyme "
      "ligase seals it with a phosphodiester bond, joining them into one strand. Ligase seals the two nicks "
      "by "
      "the origin in the same way, one after the other.",
      // 30
      "Polymerases III and I also proofread. As each adds a nucleotide, it checks that it pairs; a wrong one "
      "it removes at once and replaces with the right one, before it builds on (not drawn). So the copy "
      "has very few mistakes.",
      // 31
      "A human chromosome is too long to be copied from one origin, so replication starts at many. Each "
      "opens into a replication bubble, with a fork at either end, where the cell's own polymerases (blue, "
      "drawn as before) work.",
      // 32
      "The bubbles grow in both directions until they meet and merge. The result is two identical DNA "
      "molecules, one for each new cell.",
      // 33
      "Replication is called semi-conservative (\"half kept\") because each of the two DNA molecules keeps "
      "one strand of the parent DNA, shown in dark blue,",
      // 34
      "and pairs it with one newly made strand, shown in red.",
  };
  // The array turns into the returned Captions here, by an implicit conversion. Entries count from
  // zero in the array but from one in the comments, so caption 1 is at index 0 and caption 34 at
  // index 33. Each call hands over the same array, which is constant and so cannot differ from one
  // call to the next.
  return captions;
}

}  // namespace corvalis
