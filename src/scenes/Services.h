// What every screen may use for the whole run: device flags, music and click, analytics, the share picture.
#pragma once

#include <optional>
#include <string>

#include "platform/Platform.h"

namespace corvalis {

/// Fixed when the app is built.
struct Settings {
  std::string makerAddress;
  std::string trackingIdIOS;
  std::string trackingIdOther;
};

/// The app's one way to send a usage event.
class UsageLog {
public:
  UsageLog(const Platform& platform, const std::string& trackingId);

  /// The label is joined to the action; the value goes to the console only.
  void logEventFunc(const std::string& category, const std::string& action,
                    const std::optional<std::string>& label = {},
                    const std::optional<std::string>& value = {});

private:
  Platform platform_;
};

class Services {
public:
  static constexpr int MUSIC_CHANNEL = 1;
  static constexpr int SOUND_CHANNEL = 2;
  static constexpr const char* sharePicture = "Icon.png";

  /// Starts the music, paused.
  Services(const Platform& given, Settings built);

  void setMusicVolume();
  void pauseMusic();
  /// Goes on where it was paused, or starts again if it was stopped.
  void resumeMusic();
  void stopAllSounds();
  void G_playClick();

  /// Writes the share picture to the documents folder. Returns whether it did.
  [[nodiscard]] bool G_saveIcon();

  const Platform platform;
  const Settings settings;
  const bool G_isAndroid;
  const bool G_isIOS;
  const bool G_isIPad;
  UsageLog G_analytics;
  bool musicOn = true;
  bool soundOn = true;

private:
  bool isMusicStopped_ = true;
};

}  // namespace corvalis
