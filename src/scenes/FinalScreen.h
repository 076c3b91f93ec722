// The result of a test, and the way to share it by e-mail.
#pragma once

#include "scenes/AppScene.h"

namespace corvalis {

class FinalScreen : public AppScene {
public:
  FinalScreen(const Shell& shell, const SceneParameters& parameters);

private:
  void share();

  std::string percentText_;
  bool hasSharePicture_;
};

}  // namespace corvalis
