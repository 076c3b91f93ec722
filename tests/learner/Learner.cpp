/*
 * Runs an app against the fake platform by advancing a virtual clock and handing in touches, then
 * reads the outcome from the drawn frame or from the nodes on the stage. The waiting methods and
 * `drag` all pass time through `wait`, which moves the wall clock and the app together, frame by
 * frame. What she can touch is found by probing the stage with `gripOn`, so a node counts as a
 * target only where a touch would reach it first. A search or wait that fails throws the `Stuck`
 * that `givesUp` composes from the present state.
 */
#include "learner/Learner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace corvalis {
namespace {

/// The point nearest the middle of one of the node's shapes at which a touch reaches the node first.
std::optional<Point> gripOn(Node& node, Stage& stage) {
  std::optional<Point> grip;
  node.visit([&](Node& part) {
    const auto* shape = dynamic_cast<const Shape*>(&part);
    // The visit goes on after a grip is found, so this test turns the remaining visits into
    // no-ops.
    if (grip || shape == nullptr || !shape->isShown()) return;
    const Box box = shape->toContent()(shape->bounds()).intersection(stage.visibleArea());
    // Tries up to 25 points from the middle outwards, so a partly covered shape can still be
    // gripped where it is free. Offsets are fractions of the clipped box: one 100 wide and centred
    // on 200 is probed at x = 200, 180, 220, 160 and 240, which keeps clear of its edges.
    for (const double across : {0.0, -0.2, 0.2, -0.4, 0.4}) {
      for (const double down : {0.0, -0.2, 0.2, -0.4, 0.4}) {
        if (grip || box.isEmpty()) return;
        const Point point = box.center() + Point{across * box.width(), down * box.height()};
        const std::vector<Node*> takers = stage.touches().takersAt(point);
        if (!takers.empty() && takers.front() == &node) grip = point;
      }
    }
  });
  return grip;
}

std::string firstPictureOf(Node& node) {
  std::string path;
  node.visit([&path](Node& part) {
    if (const auto* image = dynamic_cast<const Image*>(&part); image != nullptr && path.empty())
      path = image->path;
  });
  return path;
}

// Climbs the parents, so a node at any depth below a `Content` counts, as does the `Content`
// itself.
bool belongsToContent(const Node& node) {
  return dynamic_cast<const Content*>(&node) != nullptr ||
         (node.parent() != nullptr && belongsToContent(*node.parent()));
}

}  // namespace

Learner::Learner(Setup setup)
    : topics(std::move(setup.topics)),
      platform(setup.display, std::move(setup.device), setup.sideInset),
      app(platform.parts(), setup.seed, topics) {}

void Learner::wait(int milliseconds) {
  // The last frame is cut short so that exactly the requested time passes: at a frame length of
  // 20, 50 milliseconds become 20, 20 and 10. The frame length must be above 0, or the loop would
  // not end.
  for (int left = milliseconds; left > 0; left -= frameLength) {
    const int elapsed = std::min(left, frameLength);
    platform.wallMilliseconds += elapsed;
    app.advance(elapsed);
    if (onFrame) onFrame();
  }
}

void Learner::waitUntil(const std::string& what, const std::function<bool()>& hasHappened) {
  // The condition is tested before the first wait, so something already true costs no time.
  for (const std::int64_t limit = now() + 120'000; !hasHappened(); wait(frameLength)) {
    if (now() > limit) throw givesUp(what + ", waiting two minutes");
  }
}

void Learner::settle() {
  waitUntil("things to stop moving", [this] { return app.stage().timeline().isIdle(); });
}

void Learner::waitForScene(const std::string& name) {
  // To the millisecond, so that she is there before the scene's content starts.
  const int usualLength = std::exchange(frameLength, 1);
  waitUntil(name, [&] { return scene() == name && !app.navigator().isChanging(); });
  frameLength = usualLength;
}

void Learner::suspend(int seconds) {
  // As on a phone: the finger may be lifted while the app is away, and it never hears of that.
  app.cancelTouch();
  app.onSystemEvent(SystemEvent::Suspend);
  // Widened before multiplying, so that a long absence does not overflow an int.
  platform.wallMilliseconds += std::int64_t{1000} * seconds;
  app.onSystemEvent(SystemEvent::Resume);
}

void Learner::touch(TouchPhase phase, Point at) {
  // The watcher hears of the touch first, while the app is still as it was before it.
  if (onTouch) onTouch(phase, at);
  app.onTouch(phase, at);
}

void Learner::tap(Point at) {
  press(at);
  lift(at);
}

// Slides in eight equal parts, 40 milliseconds apart, so a drag takes 320 in all. The end is
// clamped to the visible area, and the last slide already reaches it, so lifting adds no movement.
void Learner::drag(Point from, Point to) {
  constexpr int samples = 8;
  const Box visible = app.stage().visibleArea();
  const Point end{std::clamp(to.x, visible.left, visible.right),
                  std::clamp(to.y, visible.top, visible.bottom)};
  press(from);
  for (int sample = 1; sample <= samples; ++sample) {
    wait(40);
    slide(between(from, end, static_cast<double>(sample) / samples));
  }
  lift(end);
}

// Draws anew on each call. The reference is to the platform's single stored frame, so copy what
// must survive the next draw.
const Frame& Learner::frame() {
  app.draw();
  return platform.frame;
}

std::vector<Sight> Learner::sightsOf(const std::string& picture) {
  std::vector<Sight> sights;
  for (const Mark& mark : frame().marks) {
    if (mark.kind == Mark::Kind::Picture && mark.content == picture)
      sights.push_back({mark.transform(mark.box), mark.color.alpha});
  }
  return sights;
}

double Learner::opacityOf(const std::string& picture) {
  return sees(picture) ? sightsOf(picture).back().opacity : 0;
}

Point Learner::placeOf(const std::string& picture) {
  lookingFor = picture;
  if (!sees(picture)) throw givesUp(picture + " on the screen");
  return sightsOf(picture).back().box.center();
}

std::string Learner::words() {
  std::string all;
  for (const Mark& mark : frame().marks) {
    if (mark.kind == Mark::Kind::Text) all += (all.empty() ? "" : " ") + mark.content;
  }
  return all;
}

std::vector<std::string> Learner::overflowingTexts() {
  std::vector<std::string> texts;
  app.stage().visit([&texts](Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node); text != nullptr && !text->fits())
      texts.push_back(text->text());
  });
  return texts;
}

std::vector<Node*> Learner::armedNodes() {
  std::vector<Node*> armed;
  app.stage().visit([&armed](Node& node) {
    // The visit runs from the bottom up, so inserting at the front leaves the topmost node first.
    if (node.takesTouches() && belongsToContent(node)) armed.insert(armed.begin(), &node);
  });
  return armed;
}

std::vector<Target> Learner::targets() {
  std::vector<Target> live;
  for (Node* node : armedNodes()) {
    // Nodes that are covered or off the screen have no grip and are left out here; `givesUp` lists
    // them as out of reach.
    if (const auto grip = gripOn(*node, app.stage()))
      live.push_back({node, firstPictureOf(*node), node->toContent()(Point{}), *grip});
  }
  return live;
}

Target Learner::target(const std::string& picture) {
  // Recorded before the search, so the name is there for a later give-up message even when this
  // search succeeds.
  lookingFor = picture.empty() ? "something to touch" : picture;
  for (const Target& each : targets()) {
    if (picture.empty() || each.picture == picture) return each;
  }
  throw givesUp(lookingFor);
}

Stuck Learner::givesUp(const std::string& lookedFor) {
  const auto named = [](const Node& node, const std::string& picture) {
    const Point at = node.toContent()(Point{});
    return (picture.empty() ? "a shape" : picture) + " at (" + std::to_string(std::lround(at.x)) + ", " +
           std::to_string(std::lround(at.y)) + ")";
  };
  std::string touchable;
  std::string outOfReach;
  for (Node* node : armedNodes()) {
    std::string& list = gripOn(*node, app.stage()) ? touchable : outOfReach;
    list += (list.empty() ? "" : ", ") + named(*node, firstPictureOf(*node));
  }
  return Stuck{"in " + scene() + ", step " + std::to_string(step()) + ", she looked for " + lookedFor +
               "; she could touch " + (touchable.empty() ? "nothing" : touchable) +
               (outOfReach.empty() ? "" : "; she could not reach " + outOfReach)};
}

int Learner::step() {
  const Activity* activity = find<Activity>();
  return activity != nullptr ? activity->getStep() : 0;
}

}  // namespace corvalis
