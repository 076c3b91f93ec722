// The list of all pictures, each with its name, its size and how it is drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/Svg.h"

namespace corvalis::art {

struct Picture {
  std::string name;  ///< "DNA" is built as img/DNA.png.
  Size size;
  std::function<void(Svg&)> draw;
  double shownAt = 1;  ///< The largest scale at which the app holds it still, and so must have pixels for.
};

class Album {
public:
  void add(std::string name, Size size, std::function<void(Svg&)> draw, double shownAt = 1) {
    pictures_.push_back({std::move(name), size, std::move(draw), shownAt});
  }

  [[nodiscard]] const std::vector<Picture>& pictures() const { return pictures_; }

private:
  std::vector<Picture> pictures_;
};

}  // namespace corvalis::art
