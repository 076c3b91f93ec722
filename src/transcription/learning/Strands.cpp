// How RNA differs from DNA, and the names of the strands in the bubble.
#include "transcription/learning/Transcription.h"

namespace corvalis {

// A slide of ribose beside deoxyribose grows out of the bubble, opaque, so that nothing of the scene shows
// through it. The template's name gives way, lest it be read as the slide's title, and so do the factor,
// which the slide would cut in two, and the TATA box's name.
void Transcription::compareSugars() {
  lock();
  fadeOut({textTemplateStrand, transcriptionFactor, tataName}, {1, 500});
  show(sugarSlide);
  tweenFrom(sugarSlide, slideOrigin, {1, 1000}).then([this] {
    show(sugarBoxes);
    unlock();
  });
}

// A slide of uracil beside thymine grows over the first, as opaque.
void Transcription::compareBases() {
  lock();
  hide(sugarBoxes);
  show(baseSlide);
  tweenFrom(baseSlide, slideOrigin, {1, 1000}).then([this] {
    show(uracilBox);
    unlock();
  });
}

// The slides shrink back into the bubble, the factor shows again, and the template strand's name blinks.
void Transcription::nameTemplateStrand() {
  lock();
  hide(uracilBox);
  tween({sugarSlide, baseSlide}, slideOrigin, {1, 1000}).then([this] { hide({sugarSlide, baseSlide}); });
  fadeIn({transcriptionFactor, tataName}, {500, 500});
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
  fadeOut({transcriptionFactor, tataName}, {6000, 500});
  crossFade(textTemplateStrand, strandSlide, {6000, 500}).then(unlock);
}

// The slide shrinks away, and the bubble's outline blinks and stays lit.
void Transcription::markBubble() {
  lock();
  tween(strandSlide, {.at = fromCenter(54, -61), .scale = 0.01, .alpha = 0}, {1, 500});
  fadeIn({textTemplateStrand, transcriptionFactor, tataName}, {1, 500});
  blink(bubbleHighlight, {1, 0, 1, 0, 1, 0, 1}, {0, 500}).then(unlock);
}

}  // namespace corvalis
