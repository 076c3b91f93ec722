// A push button made of a normal and a pressed picture.
#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Shapes.h"

namespace corvalis {

struct ButtonLook {
  std::string id;
  std::string normal;
  std::string pressed;  ///< May be empty.
  Size size;
};

struct ButtonActions {
  Callback onPress = [] {};
  Callback onRelease = [] {};
  /// Whether it acts however the touch ends. Otherwise it acts only if the finger is lifted on it.
  bool actsAnywhere = false;
};

class Button : public Animator {
public:
  Button(Stage& stage, const ButtonLook& look, Point at, ButtonActions actions);

  const std::string id;

private:
  void follow(const Touch& touch);

  ButtonActions actions_;
  Image& normal_;
  Image* pressed_ = nullptr;
  int heldBy_ = 0;
};

}  // namespace corvalis
