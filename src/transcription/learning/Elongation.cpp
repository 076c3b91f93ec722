// The polymerase travels to the end of the gene, and others follow it.
#include "transcription/learning/Transcription.h"

namespace corvalis {

// The polymerase moves on with its bubble and eight nucleotides join inside it; behind the newest six the RNA
// leaves the template, and the oldest ones leave from the enzyme's back, where the DNA has closed again.
void Transcription::elongate() {
  lock();
  hide({textTemplateStrand, textCodingStrand, threePrime, fivePrime, lowerThreePrime, lowerFivePrime,
        threeFiveText});
  fadeOut(bubbleHighlight, {1, 500});
  transcribe(3, 11, 2001);
  after(6502).then(unlock);
}

// The polymerase moves on by one more base. Behind its back the two strands have met again and the DNA is a
// helix once more, right up to the wall, so that nothing open is ever seen outside the enzyme. The learner
// need not wait for that.
void Transcription::closeHelixBehind() {
  transcribe(11, 12, 0);
}

// The polymerase reaches the terminator, and the last nucleotide joins.
void Transcription::reachTerminator() {
  lock();
  fadeIn(terminator, {1, 500});
  transcribe(12, 13, 3000).then(unlock);
}

// The new RNA lets go of the template and rises out of the polymerase; the open strands behind it pair
// again there, so that the helix runs on whole through the enzyme's window, and the polymerase lets go of the
// closed DNA and flies off, leaving the new RNA over the gene, its ends named.
void Transcription::releaseRna() {
  lock();
  rna.straighten(0, {1000, 1000});
  fadeIn(rna.threePrimeEnd, {2000, 500});
  tween(rna, {.y = -20}, {1000, 1000});
  fadeOut(unwoundDna, {1400, 600});
  // Its body, right of its place, goes wholly past the screen's corner.
  const Point offScreen{screen.left - openDna::wideBodyMiddle - 145, screen.top - 99};
  // The terminator is named below the helix once the polymerase, flying off, has left it, lest the name be
  // seen cut short by the enzyme's walls through its window as the open strands there close.
  fadeIn(terminatorName, {2500, 500});
  moveTo(boundPolymerase, offScreen, {2000, 1000}).then(unlock).then([this] { hide(boundPolymerase); });
}

// From afar, two polymerases work on the same gene, each in its own bubble, which opens ahead of it and
// closes behind it, and each grows its RNA as it goes: the one further along carries the longer.
void Transcription::showSeveralPolymerases() {
  lock();
  fadeOut({dna, terminator, terminatorName, transcriptionFactor, tataName}, {1, 1000});
  crossFade({rna.sticks, rna.cap, rna.threePrimeEnd}, distantDna, {1, 1000});
  constexpr int startsMade = leadingMade - farStrideMade;
  constexpr int followerStartsMade = followingMade - farStrideMade;
  leftEnzyme.standAt(startsMade);
  rightEnzyme.standAt(followerStartsMade);
  fadeIn({rightEnzyme, leftEnzyme}, {1000, 1});
  // Each reads its bases one by one from the third second on, the last landing at the fourth.
  constexpr int interval = 1000 / farStrideMade;
  constexpr int firstLands = 4000 - interval * (farStrideMade - 1);
  leftEnzyme.transcribe(startsMade, leadingMade, firstLands - 1000, interval);
  rightEnzyme.transcribe(followerStartsMade, followingMade, firstLands - 1000, interval);
  after(4000).then(unlock);
}

Cue Transcription::movePolymeraseTo(int index, Timing timing) {
  const double to = rnaStart.x - modelGene::pitch * index - modelGene::readingX;
  tween(unwoundDna, {.maskX = openDna::maskFor(to, unwoundDna, openDna::wideBodyMiddle)}, timing);
  rna.follow(to, timing);
  for (int name = 0; name < strandNames.size(); ++name) {
    const double nameX = strandNamesAtFirstBase[static_cast<std::size_t>(name)] - (bindsAt - to);
    tween(strandNames[name], {.x = nameX}, timing);
  }
  return tween(boundPolymerase, {.x = to}, timing);
}

Cue Transcription::transcribe(int first, int end, int delay) {
  // Each flies for a second, and the next sets out half a second after it.
  for (int index = first; index < end; ++index)
    movePolymeraseTo(index, {delay + 500 * (index - first + 1), 500});
  return rna.grow(first, end, delay);
}

}  // namespace corvalis
