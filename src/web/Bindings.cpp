// What the page sees of the C++. Structures cross over as plain objects.
#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Density.h"
#include "web/Browser.h"

namespace corvalis {
namespace {

using emscripten::value_object;

struct PictureSet {
  std::string listing;  ///< The file that lists the pictures of one density.
  /// The size at which the screen shows them, as a share of their own: they are decoded to it, so that they
  /// are painted pixel for pixel.
  double share = 1;
  /// The suffixes of the other densities that the site holds, nearest first, the denser before the sparser:
  /// they stand in for a picture whose own file is missing or damaged.
  emscripten::val standIns = emscripten::val::array();
};

/// A browser stops short of the densest pictures, which are made for 4K displays: they would double the
/// download, and on a phone's or a tablet's screen no eye could tell. The next are shown a little enlarged.
PictureSet pictureSetFor(Size screenPixels) {
  const double scale = Viewport(screenPixels).scale();
  const double limit = std::nextafter(densities.back().fromScale, 0.0);
  const Density density = densityFor(std::min(scale, limit));
  PictureSet set{density.fileFor("img/pictures.json"), scale / density.pixelsPerUnit};

  std::vector<Density> others(densities.begin(), densities.end() - 1);
  std::erase_if(others, [&](const Density& other) { return other.suffix == density.suffix; });
  const auto distance = [&](const Density& other) {
    return std::abs(std::log(other.pixelsPerUnit / density.pixelsPerUnit));
  };
  std::stable_sort(others.begin(), others.end(), [&](const Density& one, const Density& other) {
    return distance(one) < distance(other) ||
           (distance(one) == distance(other) && one.pixelsPerUnit > other.pixelsPerUnit);
  });
  for (const Density& other : others) set.standIns.call<void>("push", std::string(other.suffix));
  return set;
}

void bindGeometry() {
  value_object<Point>("Point").field("x", &Point::x).field("y", &Point::y);
  value_object<Size>("Size").field("width", &Size::width).field("height", &Size::height);
  value_object<Box>("Box")
      .field("left", &Box::left)
      .field("top", &Box::top)
      .field("right", &Box::right)
      .field("bottom", &Box::bottom);
  value_object<Transform>("Transform")
      .field("a", &Transform::a)
      .field("b", &Transform::b)
      .field("c", &Transform::c)
      .field("d", &Transform::d)
      .field("tx", &Transform::tx)
      .field("ty", &Transform::ty);
}

void bindPlatform() {
  value_object<Color>("Color")
      .field("red", &Color::red)
      .field("green", &Color::green)
      .field("blue", &Color::blue)
      .field("alpha", &Color::alpha);
  value_object<Playback>("Playback")
      .field("channel", &Playback::channel)
      .field("repeats", &Playback::repeats)
      .field("fadeIn", &Playback::fadeIn);
  value_object<DeviceInfo>("DeviceInfo")
      .field("platformName", &DeviceInfo::platformName)
      .field("model", &DeviceInfo::model)
      .field("isApple", &DeviceInfo::isApple);
  emscripten::enum_<TouchPhase>("TouchPhase")
      .value("Began", TouchPhase::Began)
      .value("Moved", TouchPhase::Moved)
      .value("Ended", TouchPhase::Ended)
      .value("Cancelled", TouchPhase::Cancelled);
  emscripten::enum_<SystemEvent>("SystemEvent")
      .value("Start", SystemEvent::Start)
      .value("Suspend", SystemEvent::Suspend)
      .value("Resume", SystemEvent::Resume)
      .value("Exit", SystemEvent::Exit);
}

void bindApp() {
  value_object<PictureSet>("PictureSet")
      .field("listing", &PictureSet::listing)
      .field("share", &PictureSet::share)
      .field("standIns", &PictureSet::standIns);
  emscripten::function("pictureSetFor", pictureSetFor);
  emscripten::class_<Browser>("Browser")
      .constructor<emscripten::val, std::uint32_t>()
      .function("onFrame", &Browser::onFrame)
      .function("onTouch", &Browser::onTouch)
      .function("onSystemEvent", &Browser::onSystemEvent)
      .function("onBackKey", &Browser::onBackKey)
      .function("onResize", &Browser::onResize)
      .function("invalidate", &Browser::invalidate);
}

EMSCRIPTEN_BINDINGS(corvalis) {
  bindGeometry();
  bindPlatform();
  bindApp();
}

}  // namespace
}  // namespace corvalis
