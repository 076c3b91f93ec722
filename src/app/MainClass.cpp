/*
 * Wires the app together: it builds the shared services and the stage, registers a factory for
 * each scene with the navigator, and then goes to the topic screen. Scenes are made by those
 * factories, which carry the shell of shared objects along with them. System events and keys from
 * the platform are handled here too.
 */
#include "app/MainClass.h"

#include <array>

#include "scenes/BreakScreen.h"
#include "scenes/ExerciseHost.h"
#include "scenes/FinalScreen.h"
#include "scenes/InstructionScreen.h"
#include "scenes/LessonHost.h"
#include "scenes/TestHost.h"
#include "scenes/TopicMenu.h"
#include "scenes/TopicScreen.h"

namespace corvalis {

// The members are initialised in the order of their declaration, and navigator_ needs a stage_
// that already exists. The scenes are defined before the first gotoScene, which names one of them.
MainClass::MainClass(const Platform& platform, std::uint64_t seed, std::vector<Topic> topics)
    : screen_(platform.device.viewport()),
      random_(seed),
      services_(platform, builtSettings()),
      topics_(std::move(topics)),
      stage_(platform.canvas, platform.device.viewport().visibleArea()),
      navigator_(stage_.add<SceneManager>(stage_)) {
  platform.device.hideStatusBar();
  stage_.background = defaultBackground;
  defineScenes();
  navigator_.gotoScene(topicScreen, 400);
}

void MainClass::onSystemEvent(SystemEvent event) {
  // Indexed by the event's numeric value, so the order here must match that of SystemEvent.
  constexpr std::array names{"application start", "application suspend", "application resume",
                             "application exit"};
  services_.platform.device.log(names.at(static_cast<std::size_t>(event)));
  if (event == SystemEvent::Resume) services_.platform.device.releaseKeyboardFocus();
}

bool MainClass::onKey(const KeyEvent& key) {
  // Only the release of the back key counts as handled; its press returns false like other keys.
  const bool isSwallowed = services_.G_isAndroid && key.name == "back" && key.isRelease;
  if (isSwallowed) services_.platform.device.log("back key ignored");
  return isSwallowed;
}

void MainClass::defineScenes() {
  using std::make_unique;
  using Given = const SceneParameters&;
  // The factories outlive this function, so they capture the shell by value.
  const Shell shell{{stage_, screen_, random_}, services_, navigator_, topics_};

  navigator_.define(topicScreen, [shell](Given) { return make_unique<TopicScreen>(shell); });
  navigator_.define(instructionScreen,
                    [shell](Given given) { return make_unique<InstructionScreen>(shell, given); });
  navigator_.define(breakScreen, [shell](Given given) { return make_unique<BreakScreen>(shell, given); });
  navigator_.define(finalScreen, [shell](Given given) { return make_unique<FinalScreen>(shell, given); });
  // Each factory refers to its topic inside topics_, so that vector must not grow, shrink or be
  // replaced afterwards. Three topics give twelve scenes besides the four shared ones.
  for (const Topic& topic : topics_) {
    navigator_.define(topic.menuScene(),
                      [shell, &topic](Given) { return make_unique<TopicMenu>(shell, topic); });
    navigator_.define(topic.lessonScene(), [shell, &topic](Given given) {
      return make_unique<LessonHost>(shell, topic, given.data);
    });
    navigator_.define(topic.exerciseScene(), [shell, &topic](Given given) {
      return make_unique<ExerciseHost>(shell, topic, given.data);
    });
    navigator_.define(topic.testScene(),
                      [shell, &topic](Given) { return make_unique<TestHost>(shell, topic); });
  }
}

}  // namespace corvalis
