/*
 * Shows a test's percentage under the topic's title, with one button to mail it and one to return
 * to the topic screen. The constructor formats the score and saves the share picture up front, so
 * share only has to put the message together.
 */
#include "scenes/FinalScreen.h"

namespace corvalis {

// The cast drops the fraction, so 86.67 is shown and mailed as "86 %".
FinalScreen::FinalScreen(const Shell& shell, const SceneParameters& parameters)
    : AppScene(shell),
      percentText_(std::to_string(static_cast<int>(parameters.dataPercents)) + " %"),
      hasSharePicture_(services.G_saveIcon()) {
  addBackdrop("img/menuScreen.png");
  add<Text>(topicNumbered(parameters.dataKindOfTopic).testTitle,
            Point{screen.centerX, screen.top + (services.G_isIPad ? 18 : 10)},
            TextStyle{.font = {19}, .anchor = {0.5, 0}});
  add<Text>(percentText_, screen.center(), TextStyle{.font = {120}, .color = {0, 0.4, 0.6}});

  const double row = screen.bottom - (services.G_isIPad ? 12 : 3) - 24;
  add<Image>("img/QLMLogoWhite.png", Size{58, 48}, Point{screen.left + 39, row});
  const auto& label = add<Text>("Share your results:", Point{screen.left + 98, row},
                                TextStyle{.font = {16}, .anchor = {0, 0.5}});
  // The label is anchored at its left edge, so x plus its width is where the text ends; the
  // button's centre sits 30 beyond that.
  addEagerButton({"email", "img/emailBase.png", "img/emailDown.png", {40, 38}},
                 {label.x + label.size.width + 30, row}, [this] { share(); });
  addEagerButton({"done", "img/done.png", "img/donePushed.png", {78, 38}}, {screen.right - 49, row},
                 [this] { leaveShortly(topicScreen, 200); });
}

void FinalScreen::share() {
  const std::string sentence =
      "I just scored " + percentText_ + " on the QLM Biology: Corvalis! Download for iPhone & Android ";
  // Without a saved picture the message is still composed, just with no attachment.
  services.platform.mail.compose({
      .to = "",
      .subject = "QLM Biology - Download for iPhone & Android",
      .htmlBody = "<html><body>" + sentence + "at<BR>" + services.settings.makerAddress + "</body></html>",
      .attachedPicture = hasSharePicture_ ? std::optional<std::string>(Services::sharePicture) : std::nullopt,
  });
}

}  // namespace corvalis
