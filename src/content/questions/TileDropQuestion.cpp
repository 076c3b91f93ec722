/*
 * Sets out targets and tiles, then judges each drop against the first target area that contains
 * the tile's position. An accepted tile is disarmed and counted, and the last one solves the
 * question; any other tile glides home. The glide's cue is stored in the tile so that the next
 * grab can cancel it.
 */
#include "content/questions/TileDropQuestion.h"

namespace corvalis {
namespace {

constexpr Size tileSize{102, 84};
constexpr Size binSize{193, 100};

}  // namespace

TileDropQuestion::TileDropQuestion(const Context& given, const Entry& entry)
    : Question(given, entry.prompt, Ladder::FourStep), kind_(entry.kind) {
  for (const Target& target : entry.targets) addTarget(target);
  for (const Figure& mark : entry.marks) figure(mark);
  addTile('C', {-185, entry.upperRow}, -40);
  addTile('T', {-65, entry.upperRow}, 40);
  addTile('A', {-185, entry.upperRow + 102}, -40);
  addTile('G', {-65, entry.upperRow + 102}, 40);
  // The handlers refer to elements of `tiles_`, so all tiles must be added before this loop: a
  // later one could move them in memory.
  for (Tile& tile : tiles_) {
    onDrag(tile.picture, {.comesToFront = true,
                          .onGrab = [&tile] { grab(tile); },
                          .onDrop = [this, &tile](Point) { judge(tile); }});
  }
}

void TileDropQuestion::addTarget(const Target& target) {
  const bool isBin = kind_ == Targets::Bins;
  Shape& area = figure({"img/black_area.png", isBin ? binSize : tileSize, target.at});
  places_.push_back({target.accepts, area, target.pointsLeft});
  if (!isBin) return;
  set(area, {.scale = 0.9});
  set(add<Text>(target.name, area.position() - Point{0, 27}, TextStyle{}), {.alpha = 0.75});
}

void TileDropQuestion::addTile(char letter, Point at, double side) {
  const std::string name = std::string("img/") + letter + "Rectangle";
  Shape& picture = figure({name + ".png", tileSize, at});
  Shape& pointingLeft = figure({name + "Left.png", tileSize, at, 0});
  tiles_.push_back({letter, picture, pointingLeft, placeOf(at), side});
}

// A tap is no answer: a tile that was caught on its way back just goes on home.
void TileDropQuestion::judge(Tile& tile) {
  if (tile.picture.position() == tile.grabbedAt) return glideHome(tile);
  for (Place& target : places_) {
    const Point center = target.area.position();
    if (!isWithin(tile.picture.position(), center, target.area.size)) continue;
    // The tile is placed before its letter is checked, so a refused one also snaps to the target
    // before it glides home and regains its full size.
    const bool isBin = kind_ == Targets::Bins;
    set(tile.picture,
        isBin ? Change{.at = center + Point{tile.side, 10}, .scale = 0.7} : Change{.at = center});

    // A wrong letter counts as a mistake, even on a box that is taken. A right letter on a taken
    // box costs nothing and just goes home.
    if (target.accepts.find(tile.letter) == std::string_view::npos) {
      countMistake();
    } else if (!target.isBusy) {
      // Bins never become busy. One that accepts "CT" takes both tiles, C lying 40 left of the
      // middle and T 40 right of it.
      target.isBusy = !isBin;
      disarm(tile.picture);
      if (target.pointsLeft) {
        bringToFront(tile.pointingLeft);
        set(tile.pointingLeft, {.at = center, .alpha = 1});
        hide(tile.picture);
      }
      if (++accepted_ == tiles_.size()) solve();
      return;
    }
    break;
  }
  glideHome(tile);
}

// It stops gliding back, shrinking included.
void TileDropQuestion::grab(Tile& tile) {
  tile.glide.cancel();
  // Read after the glide is cancelled, so that a touch without movement leaves the position equal
  // to this and is recognised as a tap.
  tile.grabbedAt = tile.picture.position();
}

void TileDropQuestion::glideHome(Tile& tile) {
  tile.glide = tween(tile.picture, {.at = tile.start, .scale = 1}, {500, 500});
}

}  // namespace corvalis
