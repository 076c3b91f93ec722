/*
 * Wraps the platform's audio, analytics and storage for the screens. Music lives on its own
 * channel, and isMusicStopped_ records whether resuming must start it afresh or can continue. The
 * click obeys soundOn, while musicOn takes effect only when setMusicVolume is called.
 */
#include "scenes/Services.h"

#include <utility>

namespace corvalis {
namespace {

constexpr const char* music = "sound/bkgsound.mp3";
constexpr const char* click = "sound/buttonsound.wav";

}  // namespace

UsageLog::UsageLog(const Platform& platform, const std::string& trackingId) : platform_(platform) {
  platform_.analytics.init(
      {.testTrackingId = trackingId, .productionTrackingId = trackingId, .isLive = false, .debug = false});
}

void UsageLog::logEventFunc(const std::string& category, const std::string& action,
                            const std::optional<std::string>& label,
                            const std::optional<std::string>& value) {
  platform_.device.log("Analytics: " + category + " --> " + action + " --> " + label.value_or("nil") +
                       " --> " + value.value_or("nil"));
  // Action "Learn" with label "Done" is sent as "Learn_Done"; without a label the action goes
  // alone.
  platform_.analytics.send(category, label ? action + "_" + *label : action);
}

// Members initialize in declaration order: G_analytics needs settings and G_isIOS, so both must
// stay ahead of it. `built` has been moved from by then.
Services::Services(const Platform& given, Settings built)
    : platform(given),
      settings(std::move(built)),
      G_isAndroid(given.device.info().platformName == "Android"),
      G_isIOS(given.device.info().platformName == "iPhone OS"),
      G_isIPad(given.device.info().model == "iPad"),
      G_analytics(given, G_isIOS ? settings.trackingIdIOS : settings.trackingIdOther) {
  platform.audio.load(music);
  // Playing and pausing at once clears isMusicStopped_, so the next resumeMusic continues this
  // playback.
  resumeMusic();
  pauseMusic();
  platform.audio.load(click);
}

// Turning music off only mutes the channel; playback goes on.
void Services::setMusicVolume() {
  platform.audio.setVolume(MUSIC_CHANNEL, musicOn ? 1 : 0);
}

void Services::pauseMusic() {
  platform.audio.pause(MUSIC_CHANNEL);
}

void Services::resumeMusic() {
  if (std::exchange(isMusicStopped_, false)) {
    platform.audio.play(music, {.channel = MUSIC_CHANNEL, .repeats = Playback::forever, .fadeIn = 1000});
  } else {
    platform.audio.resume(MUSIC_CHANNEL);
  }
}

void Services::stopAllSounds() {
  platform.audio.stopAll();
  // The channel has nothing left to resume, so the next resumeMusic must call play.
  isMusicStopped_ = true;
}

void Services::G_playClick() {
  if (!soundOn) return;
  if (G_isAndroid) {
    platform.audio.playEventSound(click);
  } else {
    platform.audio.play(click, {.channel = SOUND_CHANNEL});
  }
}

bool Services::G_saveIcon() {
  return platform.device.saveToDocuments("img/Email/EmailIcon.png", sharePicture);
}

}  // namespace corvalis
