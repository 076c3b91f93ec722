// The storyboard: a scripted learner plays the app, and each screen and step is saved as a PNG.
#include <iostream>
#include <regex>
#include <utility>

#include "learner/Walks.h"
#include "storyboard/Camera.h"

namespace corvalis {
namespace {

// Turns the command line into a set of named reels and plays them one after another through a
// single Camera. Each reel is a function that drives a Learner. The run loop gives every reel a
// new Learner, points the camera at it and calls play, and the notes made during play become
// pictures in a folder named after the reel. A reel that throws Stuck ends there, but the next one
// still plays and the exit code becomes 1.
struct Reel {
  std::string name;
  std::function<void(Learner&)> play;
};

void tourScreens(Learner& learner) {
  const auto arriveAt = [&learner](const std::string& scene, const std::string& name) {
    learner.waitForScene(scene);
    learner.note(name);
  };
  // Empties both callbacks during the walk, so its notes and frames reach nobody, then puts them
  // back for the steps that follow.
  const auto offCamera = [&learner](const Callback& walk) {
    const auto camera = std::pair(std::exchange(learner.onNote, {}), std::exchange(learner.onFrame, {}));
    walk();
    std::tie(learner.onNote, learner.onFrame) = camera;
  };
  arriveAt(topicScreen, "topics");
  learner.tap("img/musicOn.png");
  // The button is still held when the note is taken; the press then ends with cancel instead of
  // lift.
  learner.press(learner.placeOf("img/transcriptionButton.png"));
  learner.note("topics-pressed");
  learner.cancel({});
  for (const Topic& topic : learner.topics) {
    openMenu(learner, topic.number);
    learner.note("menu" + topic.category);
    // Only translation is left through the learn button, towards the instruction screen awaited
    // below, so the loop relies on it being the last topic.
    learner.tap(topic.number == translation ? "img/learnButton.png" : "img/backButton.png");
  }
  arriveAt(instructionScreen, "spaced-learning");
  learner.tap("img/YES.png");
  learner.wait(440);
  learner.note("loading");
  offCamera([&] {
    learner.waitForScene(topicOf(learner, translation).lessonScene());
    finishLesson(learner);
  });
  arriveAt(breakScreen, "break");
  learner.suspend(600);
  learner.wait(5000);
  learner.note("break-over");
  learner.tap("img/continue.png");
  offCamera([&] {
    learner.waitForScene(topicOf(learner, translation).exerciseScene());
    learner.settle();
  });
  learner.tap("img/mainMenuButton.png");
  learner.settle();
  const Point info = learner.placeOf("img/menu.png");
  learner.press(info);
  learner.note("menu-bar");
  learner.lift(info);
  learner.settle();
  learner.note("help");
  learner.tap("img/backButton.png");
  offCamera([&] {
    learner.settle();
    chooseFromMenuBar(learner, MenuItem::Exit);
    openTest(learner, translation);
    finishTest(learner, translation);
  });
  learner.note("results");
}

/// One row of the contact sheet for each question: as asked, after a mistake, and solved.
void sitTest(Learner& learner, int topic) {
  learner.onFrame = {};
  // The capture copies the present handler before the assignment replaces it. Names without a
  // hyphen are dropped, so "stuck", which run notes after a failure, has to be let through by
  // name.
  learner.onNote = [shoot = learner.onNote](const std::string& name) {
    if (name == "stuck" || name.find('-') != std::string::npos) shoot(name);
  };
  openTest(learner, topic);
  finishTest(learner, topic, 1, 1);
}

std::vector<Reel> allReels() {
  std::vector<Reel> reels{{"screens", tourScreens}};
  for (const auto& [word, number] : {std::pair<std::string, int>{"replication", replication},
                                     {"transcription", transcription},
                                     {"translation", translation}}) {
    // The topic is copied into the closure because number belongs to a list that is gone by the
    // time the reel plays.
    reels.push_back({word + "-lesson", [topic = number](Learner& learner) {
                       openLesson(learner, topic);
                       finishLesson(learner);
                     }});
    reels.push_back({word + "-exercise", [topic = number](Learner& learner) {
                       openExercise(learner, topic);
                       finishExercise(learner, topic);
                     }});
    reels.push_back({word + "-test", [topic = number](Learner& learner) { sitTest(learner, topic); }});
  }
  return reels;
}

bool run(const std::vector<std::string>& arguments) {
  Size display{1200, 800};
  std::vector<Reel> reels = allReels();
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    // Each side takes two to four digits with no leading zero, so 10 to 9999. "1200x800" sets the
    // display, while "5x800" is taken as a reel name, matches none and leads to the usage text.
    if (std::smatch size;
        std::regex_match(arguments[i], size, std::regex("([1-9][0-9]{1,3})x([1-9][0-9]{1,3})"))) {
      display = {std::stod(size[1]), std::stod(size[2])};
    } else {
      // Filters add up: "trans" keeps six reels, and a further "translation-test" leaves one.
      std::erase_if(reels, [&](const Reel& reel) { return !reel.name.starts_with(arguments[i]); });
    }
  }
  // The check for no arguments comes first because the next one reads arguments[0].
  if (arguments.empty() || arguments[0].starts_with('-') || reels.empty()) {
    std::cerr << "usage: storyboard FOLDER [ACTIVITY] [WIDTHxHEIGHT]\nACTIVITY is one of these, or its "
                 "beginning:\n";
    for (const Reel& reel : allReels()) std::cerr << "  " << reel.name << '\n';
    return false;
  }

  Camera camera(display);
  bool hasFinished = true;
  for (const Reel& reel : reels) {
    Learner learner(display);
    camera.follow(learner, std::filesystem::path(arguments[0]) / reel.name);
    try {
      reel.play(learner);
    } catch (const Stuck& stuck) {
      std::cerr << "storyboard: " << stuck.what() << '\n';
      // Noted before finishSheet, so that the picture can still join this reel's sheet.
      learner.note("stuck");
      hasFinished = false;
    }
    camera.finishSheet();
  }
  return hasFinished;
}

}  // namespace
}  // namespace corvalis

int main(int argc, char** argv) {
  try {
    // Starts at argv + 1 to skip the program name, which makes the folder arguments[0] in run.
    return corvalis::run({argv + 1, argv + argc}) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "storyboard: " << error.what() << '\n';
    return 1;
  }
}
