// The rehearsal: the scripted learner goes through one topic with spaced learning, and writes down what she
// does and sees, so that the browser tests can play it again. Each cue is one line of JSON, with its time in
// milliseconds and its places in pixels.
//
// With "pictures" it writes down instead every picture that the topic's screens keep ready, one a line, in
// the order in which she first needs them, so that the site can fetch a topic's pictures together.
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <utility>

#include "learner/Walks.h"

namespace corvalis {
namespace {

const std::map<std::string, DeviceInfo> devices{
    {"Android", {.platformName = "Android", .model = ""}},
    {"iPhone", {.platformName = "iPhone OS", .model = "iPhone", .isApple = true}},
    {"iPad", {.platformName = "iPhone OS", .model = "iPad", .isApple = true}}};

std::ostream& operator<<(std::ostream& out, Point point) {
  return out << R"("x":)" << point.x << R"(,"y":)" << point.y;
}

std::ostream& beginCue(Learner& learner) {
  return std::cout << R"({"time":)" << learner.now() << ',';
}

void writeTouch(Learner& learner, TouchPhase phase, Point at) {
  constexpr std::array names{"touchStart", "touchMove", "touchEnd", "touchCancel"};
  beginCue(learner) << R"("touch":)" << std::quoted(names.at(static_cast<std::size_t>(phase))) << ','
                    << learner.platform.viewport().toPixels()(at) << "}\n";
}

/// The middle of each picture, and all the text.
void writeSight(Learner& learner, const std::string& name) {
  // A browser rounds and drops a finger's moves, so what a drag sets off may come to rest a little later
  // there.
  learner.wait(200);
  beginCue(learner) << R"("sight":)" << std::quoted(learner.scene() + "-" + name) << R"(,"pictures":[)";
  const char* comma = "";
  for (const Mark& mark : learner.frame().marks) {
    if (mark.kind != Mark::Kind::Picture) continue;
    const Point middle = (learner.platform.viewport().toPixels() * mark.transform)(mark.box.center());
    std::cout << std::exchange(comma, ",") << R"({"path":)" << std::quoted(mark.content) << ',' << middle
              << '}';
  }
  std::cout << R"(],"words":)" << std::quoted(learner.words()) << "}\n";
}

void takeBreak(Learner& learner) {
  constexpr int seconds = 600;
  learner.waitForScene(breakScreen);
  // The break's clock counts the wall clock's whole seconds, and the browser's first frame after the break
  // may come a frame sooner than the rehearsal's: leave the device a fifth of a second into a second, so
  // that no frame of either falls on the other side of a whole second.
  learner.wait(static_cast<int>((1200 - learner.platform.wallMilliseconds % 1000) % 1000));
  beginCue(learner) << R"("hideFor":)" << seconds * 1000 << "}\n";
  learner.suspend(seconds);
  learner.wait(3000);
  learner.note("over");
  learner.tap("img/continue.png");
}

void study(Learner& learner, const Topic& topic) {
  learner.waitForScene(topicScreen);
  learner.note("entered");
  openMenu(learner, topic.number);
  learner.note("opened");
  learner.tap("img/learnButton.png");
  learner.waitForScene(instructionScreen);
  learner.tap("img/YES.png");
  learner.waitForScene(topic.lessonScene());
  finishLesson(learner);
  takeBreak(learner);
  learner.waitForScene(topic.exerciseScene());
  finishExercise(learner, topic.number);
  takeBreak(learner);
  learner.waitForScene(topic.testScene());
  finishTest(learner, topic.number);
  learner.note("score");
}

void run(const std::vector<std::string>& arguments) {
  Learner learner({.display = {std::stod(arguments[2]), std::stod(arguments[3])},
                   .device = devices.at(arguments[1]),
                   .seed = std::stoul(arguments[5]),
                   .sideInset = std::stod(arguments[4])});
  learner.onTouch = [&learner](TouchPhase phase, Point at) { writeTouch(learner, phase, at); };
  learner.onNote = [&learner](const std::string& name) { writeSight(learner, name); };
  study(learner, topicOf(learner, std::stoi(arguments[0])));
}

void listPictures(int topic) {
  Learner learner;
  std::vector<std::string> pictures;
  learner.platform.onKeepReady = [&pictures](const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      if (std::find(pictures.begin(), pictures.end(), path) == pictures.end()) pictures.push_back(path);
    }
  };
  // The rehearsal's own cues are not wanted here.
  std::ostringstream cues;
  std::streambuf* const out = std::cout.rdbuf(cues.rdbuf());
  study(learner, topicOf(learner, topic));
  std::cout.rdbuf(out);
  for (const std::string& path : pictures) std::cout << path << '\n';
}

}  // namespace
}  // namespace corvalis

int main(int argc, char** argv) {
  const bool isListing = argc == 3 && std::string_view(argv[1]) == "pictures";
  if (argc != 7 && !isListing) {
    std::cerr << "usage: rehearse TOPIC Android|iPhone|iPad WIDTH HEIGHT SIDE_INSET SEED\n"
                 "       rehearse pictures TOPIC\n";
    return 1;
  }
  try {
    if (isListing) {
      corvalis::listPictures(std::stoi(argv[2]));
    } else {
      corvalis::run({argv + 1, argv + argc});
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "rehearse: " << error.what() << '\n';
    return 1;
  }
}
