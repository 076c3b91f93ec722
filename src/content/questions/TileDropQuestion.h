// Four tiles, one for each base of DNA, which the learner drags to the targets that accept them.
#pragma once

#include <vector>

#include "content/Question.h"

namespace corvalis {

class TileDropQuestion : public Question {
public:
  enum class Targets {
    Boxes,  ///< Each takes one tile.
    Bins,   ///< Each takes two, smaller and side by side.
  };

  struct Target {
    std::string_view accepts;  ///< The bases' letters.
    Point at;                  ///< From the screen's centre.
    std::string_view name{};
    /// A tile that lies here turns to point left, at its partner in the box beside it.
    bool pointsLeft = false;
  };

  struct Entry {
    Prompt prompt;
    Targets kind;
    std::vector<Target> targets;
    std::vector<Figure> marks{};
    double upperRow = -40;  ///< Where the tiles start, from the screen's centre. The lower row is 102 below.
  };

  TileDropQuestion(const Context& given, const Entry& entry);

private:
  struct Tile {
    char letter;
    Shape& picture;
    Shape& pointingLeft;  ///< Shown in its place once it lies in a box that `pointsLeft`.
    Point start;
    double side;  ///< Where it lies in a bin, from the middle.
    Point grabbedAt{};
    Cue glide{};
  };

  struct Place {
    std::string_view accepts;
    Shape& area;
    bool pointsLeft;
    bool isBusy = false;
  };

  void addTarget(const Target& target);
  void addTile(char letter, Point at, double side);
  static void grab(Tile& tile);
  void judge(Tile& tile);
  void glideHome(Tile& tile);

  Targets kind_;
  std::vector<Place> places_;
  std::vector<Tile> tiles_;
  std::size_t accepted_ = 0;
};

}  // namespace corvalis
