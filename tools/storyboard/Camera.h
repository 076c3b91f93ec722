// Follows the learner and saves what she sees, through the real renderer.
#pragma once

#include <filesystem>
#include <vector>

#include "desktop/SdlCanvas.h"
#include "learner/Learner.h"

namespace corvalis {

class Camera {
public:
  explicit Camera(Size display);

  /// From now on each of her notes is saved as `folder`/NAME.png, after a few frames of what led up to it.
  void follow(Learner& learner, std::filesystem::path folder);

  /// Saves the contact sheet that is being filled.
  void finishSheet();

private:
  void shoot(const Frame& frame, const std::string& name);

  Window window_;
  Viewport viewport_;
  SdlCanvas canvas_;
  std::filesystem::path folder_;
  std::vector<Frame> leadUp_;
  Surface sheet_;
  int onSheet_ = 0;
  int sheets_ = 0;
};

}  // namespace corvalis
