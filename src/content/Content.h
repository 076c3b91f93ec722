// What lessons, exercises, questions and panels have in common: a cast of pictures, drags, and a memory.
#pragma once

#include <string>
#include <vector>

#include "content/Colors.h"
#include "content/Drag.h"
#include "content/Screen.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Shapes.h"

namespace corvalis {

/// What a host hands to its content, and content to its panels.
struct Context {
  Stage& stage;
  const Screen& screen;
  Random& random;
};

/// All that content ever tells its host.
enum class ContentEvent {
  UNLOCKNEXT,
  LOCKNEXT,
  UNLOCKPREV,
  LOCKPREV,
  SHOWENDBUTTON,
  HIDEENDBUTTON,
  LEARNFINISH
};

/// The widths of the windows through which pictures are uncovered. Each puts its edge under its enzyme.
namespace masks {
inline constexpr double mask = 576;
inline constexpr double openDna = 612;
inline constexpr double mask2b = 1752;
inline constexpr double circlemask = 230;
}  // namespace masks

class Content : public Animator {
public:
  explicit Content(const Context& given) : Animator(given.stage), context(given), screen(given.screen) {}

  /// Callbacks that put the remembered variables back to what they are now.
  [[nodiscard]] std::vector<Callback> saveMemory() const;

protected:
  static constexpr Change shown{.alpha = 1};

  // The cast. Each goes on top of those before it, and waits at opacity 0 unless `look` says otherwise.
  Image& picture(std::string path, Size size, Point at, const Change& look = {});
  Image& maskedPicture(std::string path, Size size, Point at, double window, const Change& look);
  Rectangle& rectangle(Size size, Point at, Color fill, const Change& look = {});
  /// An empty rectangle with a stroke 3 wide.
  Rectangle& outline(Size size, Point at, Color stroke, const Change& look = {});
  Circle& circle(double radius, Point at, Color fill, const Change& look = {});
  Line& line(Point from, Point to, double width, Color color, const Change& look = {});
  Group& group(Point at = {}, const Change& look = {});
  /// A panel or a layout that is built from the context and `arguments`.
  template <typename Panel, typename... Arguments>
  Panel& panel(Arguments&&... arguments) {
    return waiting(add<Panel>(context, std::forward<Arguments>(arguments)...), {});
  }

  [[nodiscard]] Point fromCenter(double dx, double dy) const { return screen.fromCenter(dx, dy); }

  /// Lets the learner drag `piece` during this turn. Grabbing it stops any glide. A finger that slides onto
  /// it picks it up too, unless that finger is busy with something else.
  void onDrag(Node& piece, Drag drag);
  /// What `onDrag` does for a piece that goes wherever the finger takes it, for a drag that moves its piece
  /// itself: wherever the drop or a cancelled touch leaves it out of sight or out of reach, it glides home.
  void keepWithinReach(Node& piece, Drag& drag);

  /// Has going back restore `variable`, a member of this object, along with the pictures.
  template <typename Value>
  void remember(Value& variable) {
    memory_.emplace_back([&variable] { return [&variable, value = variable] { variable = value; }; });
  }

  const Context context;
  const Screen& screen;

private:
  template <typename Kind>
  static Kind& waiting(Kind& node, const Change& look) {
    return with(with(node, {.alpha = 0}), look);
  }

  /// Whether what is drawn in `box` shows whole and can be touched: it lies within the safe area, and
  /// nothing that the host shows over the content covers any of it.
  [[nodiscard]] bool isInReach(const Box& box) const;

  std::vector<std::function<Callback()>> memory_;
};

}  // namespace corvalis
