// What every screen of the app is handed, and the furniture that several of them share.
#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "scenes/Navigator.h"
#include "scenes/Services.h"
#include "scenes/Topic.h"

namespace corvalis {

struct Shell {
  Context context;
  Services& services;
  Navigator& navigator;
  const std::vector<Topic>& topics;
};

class AppScene : public Scene {
public:
  void onDestroy() override { services.platform.device.log(navigator.sceneName() + " destroyed"); }

protected:
  explicit AppScene(const Shell& shell);

  [[nodiscard]] const Topic& topicNumbered(int number) const {
    return topics.at(static_cast<std::size_t>(number - 1));
  }

  void addBackdrop(std::string path, Size size = backdropSize) {
    add<Image>(std::move(path), size, screen.center());
  }

  /// Clicks when it is pressed and acts when the finger is lifted on it.
  Button& addButton(const ButtonLook& look, Point at, Callback action);

  /// Clicks when it is pressed and acts however the touch ends.
  Button& addEagerButton(const ButtonLook& look, Point at, Callback action);

  /// Silences every button, and changes scene when the one just released has been seen to spring back.
  void leaveShortly(const std::string& scene, int fade, const SceneParameters& parameters = {});

  const Context context;
  const Screen& screen;
  Services& services;
  Navigator& navigator;
  const std::vector<Topic>& topics;
};

}  // namespace corvalis
