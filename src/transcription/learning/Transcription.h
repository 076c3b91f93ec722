// The transcription lesson: its cast in drawing order, and its steps.
#pragma once

#include "content/Lesson.h"

namespace corvalis {

class Transcription : public Lesson {
public:
  explicit Transcription(const Context& given) : Lesson(given, captions, {352, 58}) {}

private:
  static constexpr std::string_view captions[] = {""};
};

}  // namespace corvalis
