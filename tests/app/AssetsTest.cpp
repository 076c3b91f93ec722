// Every picture and sound that the app asks for has been built. Needs scripts/build to have run.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "learner/Walks.h"
#include "platform/Density.h"

namespace corvalis {
namespace {

TEST(Assets, AllThatTheAppAsksForIsBuilt) {
  Learner learner;
  learner.frameLength = 500;
  // These two are checked even if no frame of the walk asks for them.
  std::set<std::string> pictures{"img/Email/EmailIcon.png", "img/AppIcon.png"};
  // Gathers after each drawn frame, so a picture that is wanted only for a while is still
  // recorded.
  learner.onFrame = [&] {
    learner.app.draw();
    pictures.insert(learner.platform.readyPictures.begin(), learner.platform.readyPictures.end());
  };
  const auto sitOutBreak = [&learner](const std::string& next) {
    learner.waitForScene(breakScreen);
    learner.suspend(600);
    learner.wait(1000);
    learner.tap("img/continue.png");
    learner.waitForScene(next);
  };
  for (const Topic& topic : learner.topics) {
    openLesson(learner, topic.number, true);
    // Opens the help on the way, so that its pictures are asked for too.
    chooseFromMenuBar(learner, MenuItem::Info);
    learner.wait(500);
    learner.tap("img/backButton.png");
    finishLesson(learner);
    sitOutBreak(topic.exerciseScene());
    finishExercise(learner, topic.number);
    sitOutBreak(topic.testScene());
    finishTest(learner, topic.number);
    EXPECT_TRUE(learner.reads("100 %"));
    learner.tap("img/done.png");
  }

  // A set, so a sound that is played in several topics counts once. The exact count catches a walk
  // that has skipped a sound, which the file check alone would miss.
  std::set<std::string> files(learner.platform.soundsStarted.begin(), learner.platform.soundsStarted.end());
  EXPECT_EQ(files.size(), 3);
  for (const std::string& picture : pictures) {
    // Pictures are looked for at each density, whichever one this run would show; sounds have a
    // single file.
    for (const Density& density : densities) files.insert(density.fileFor(picture));
  }
  for (const std::string& file : files)
    EXPECT_TRUE(exists(std::filesystem::path(RELEASE_FOLDER) / file)) << file;
}

}  // namespace
}  // namespace corvalis
