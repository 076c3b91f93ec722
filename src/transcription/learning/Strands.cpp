// How RNA differs from DNA, and the names of the strands in the bubble.
#include "transcription/learning/Transcription.h"

namespace corvalis {

// A slide shows ribose beside deoxyribose. The template's name gives way, lest it be read as the slide's
// title.
void Transcription::compareSugars() {
  lock();
  show(sugarBoxes);
  crossFade(textTemplateStrand, sugarSlide, {1, 1000}).then(unlock);
}

// A slide shows uracil beside thymine.
void Transcription::compareBases() {
  lock();
  hide(sugarBoxes);
  show(uracilBox);
  fadeIn(baseSlide, {1, 1000}).then(unlock);
}

// The slides go, and the template strand's name blinks.
void Transcription::nameTemplateStrand() {
  lock();
  hide(uracilBox);
  fadeOut({sugarSlide, baseSlide}, {1, 1000});
  show(textTemplateStrand);
  blinkThrice(slideTextTemplate, 0).then(unlock);
}

// The coding strand's name blinks, and a slide of all three strands grows out of the new pairs.
void Transcription::nameCodingStrand() {
  lock();
  show(textCodingStrand);
  blinkThrice(slideTextCoding, 0);
  blinkThrice(pairsBox, 3000);
  tweenFrom(strandSlide, {.at = fromCenter(54, -61), .scale = 0.01}, {6000, 500});
  crossFade(textTemplateStrand, strandSlide, {6000, 500}).then(unlock);
}

// The slide shrinks away, and the bubble's outline blinks and stays lit.
void Transcription::markBubble() {
  lock();
  tween(strandSlide, {.at = fromCenter(54, -61), .scale = 0.01, .alpha = 0}, {1, 500});
  fadeIn(textTemplateStrand, {1, 500});
  blink(bubbleHighlight, {1, 0, 1, 0, 1, 0, 1}, {0, 500}).then(unlock);
}

}  // namespace corvalis
