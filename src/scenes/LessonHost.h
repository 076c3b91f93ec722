// Runs a topic's lesson under the Next and Prev arrows.
#pragma once

#include "scenes/Host.h"

namespace corvalis {

class LessonHost : public Host {
public:
  LessonHost(const Shell& shell, const Topic& hosted, bool isSpaced);

  void onEnter() override;

private:
  void onLearnFinish();
  void showMenuScreen() override;
  void setNextLocked(bool isLocked);
  void setEndShown(bool isShown);

  bool isSpaced_;
  Lesson* lesson_ = nullptr;  ///< None before the fade-in has finished, nor once the host has let go of it.
  Text& loading_;
  Arrow& next_;
  Image& end_;
  Arrow& prev_;
};

}  // namespace corvalis
