// The translation lesson: its cast in drawing order, and its steps.
#pragma once

#include "content/Lesson.h"

namespace corvalis {

class Translation : public Lesson {
public:
  explicit Translation(const Context& given) : Lesson(given, captions, {352, 58}) {}

private:
  static constexpr std::string_view captions[] = {""};
};

}  // namespace corvalis
