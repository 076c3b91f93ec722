// A scripted learner with an app of her own on the virtual clock. She acts by touches alone, and sees what
// is drawn. The tests and the tools share her.
#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MainClass.h"
#include "learner/FakePlatform.h"

namespace corvalis {

namespace displays {
inline constexpr Size fourByThree{1024, 768};
inline constexpr Size threeByTwo{960, 640};
inline constexpr Size sixteenByNine{1280, 720};
inline constexpr std::array all{fourByThree, threeByTwo, sixteenByNine};
}  // namespace displays

/// She looked for something that is not there, or waited for something that never came.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A picture as it shows on the screen.
struct Sight {
  Box box;
  double opacity;
};

/// Something that would respond to her finger.
struct Target {
  const Node* node;
  std::string picture;  ///< Its first picture; empty for a plain shape.
  Point position;       ///< Its origin on the screen, by which a drop is judged.
  Point grip;           ///< A point at which a touch reaches it before anything else.
};

class Learner {
public:
  struct Setup {
    Size display = displays::threeByTwo;
    DeviceInfo device{};
    std::vector<Topic> topics = allTopics();
    std::uint64_t seed = 1;
    double sideInset = 0;  ///< The pixels that a notch takes from either side of the display.
  };

  explicit Learner(Setup setup);
  explicit Learner(Size display = displays::threeByTwo) : Learner(Setup{.display = display}) {}

  // Time.
  void wait(int milliseconds);
  /// Throws Stuck, naming `what`, if two minutes are not enough.
  void waitUntil(const std::string& what, const std::function<bool()>& hasHappened);
  /// Until nothing moves any more.
  void settle();
  /// Until the scene of this name has faded in.
  void waitForScene(const std::string& name);
  /// The wall clock runs on, and the app sees no frame.
  void suspend(int seconds);
  [[nodiscard]] std::int64_t now() { return app.stage().timeline().now(); }

  // Her finger. Only a drag takes time.
  void touch(TouchPhase phase, Point at);
  void press(Point at) { touch(TouchPhase::Began, at); }
  void slide(Point to) { touch(TouchPhase::Moved, to); }
  void lift(Point at) { touch(TouchPhase::Ended, at); }
  void cancel(Point at) { touch(TouchPhase::Cancelled, at); }
  void tap(Point at);
  void tap(const char* picture) { tap(placeOf(picture)); }
  void drag(Point from, Point to);
  /// Drags a piece that keeps its offset from the finger until its position is `to`.
  void carry(const Target& piece, Point to) { drag(piece.grip, piece.grip + (to - piece.position)); }

  // Her eyes.
  [[nodiscard]] const Frame& frame();
  /// From the bottom up.
  [[nodiscard]] std::vector<Sight> sightsOf(const std::string& picture);
  [[nodiscard]] bool sees(const std::string& picture) { return !sightsOf(picture).empty(); }
  /// Of the topmost such picture; 0 if there is none.
  [[nodiscard]] double opacityOf(const std::string& picture);
  /// The centre of the topmost such picture. Throws Stuck if there is none.
  [[nodiscard]] Point placeOf(const std::string& picture);
  /// All text on the screen, its lines joined by blanks.
  [[nodiscard]] std::string words();
  [[nodiscard]] bool reads(const std::string& text) { return words().find(text) != std::string::npos; }
  /// The texts on the stage that overflow their boxes.
  [[nodiscard]] std::vector<std::string> overflowingTexts();

  /// What the lesson, exercise or question offers her finger now, topmost first.
  [[nodiscard]] std::vector<Target> targets();
  /// The topmost of them, or the topmost that shows this picture. Throws Stuck if there is none.
  [[nodiscard]] Target target(const std::string& picture = {});

  /// The words with which she gives up: where she is, what she looked for, and what she saw that she could
  /// touch and that she could not.
  [[nodiscard]] Stuck givesUp(const std::string& lookedFor);

  /// The topmost node of this kind on the stage, or null.
  template <typename Kind>
  [[nodiscard]] Kind* find() {
    Kind* found = nullptr;
    app.stage().visit([&found](Node& node) {
      if (auto* match = dynamic_cast<Kind*>(&node)) found = match;
    });
    return found;
  }
  /// Of the lesson or exercise; 0 if there is none.
  [[nodiscard]] int step();
  [[nodiscard]] const Screen& screen() const { return app.screen(); }
  [[nodiscard]] const std::string& scene() const { return app.navigator().sceneName(); }

  /// Tells whoever is watching that what has just happened is worth a picture of this name.
  void note(const std::string& name) const {
    if (onNote) onNote(name);
  }

  const std::vector<Topic> topics;
  FakePlatform platform;
  MainClass app;
  int frameLength = 20;
  Callback onFrame;
  std::function<void(TouchPhase, Point)> onTouch;
  std::function<void(const std::string&)> onNote;
  /// What she last looked for, which she names if a walk gives up.
  std::string lookingFor;

private:
  /// The nodes of the lesson, exercise or question that take touches, topmost first.
  [[nodiscard]] std::vector<Node*> armedNodes();
};

}  // namespace corvalis
