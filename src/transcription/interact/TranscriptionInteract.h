// The transcription exercise: its cast in drawing order, and its steps.
#pragma once

#include "content/Exercise.h"

namespace corvalis {

class TranscriptionInteract : public Exercise {
public:
  explicit TranscriptionInteract(const Context& given) : Exercise(given, captions, {352, 58}) {}

private:
  static constexpr std::string_view captions[] = {""};
};

}  // namespace corvalis
