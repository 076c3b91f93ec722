// Pictures with several frames, of which one shows. Frames are numbered from 1.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Shapes.h"

namespace corvalis {

/// Equal frames side by side in one file, each with a name.
class Sprite : public Image {
public:
  Sprite(std::string sheet, Size frameSize, Point at, std::vector<std::string> sequences)
      : Image(std::move(sheet), frameSize, at),
        sequences_(std::move(sequences)),
        sequence_(sequences_.front()) {}

  void setSequence(std::string name) { sequence_ = std::move(name); }

protected:
  [[nodiscard]] Box source() const override {
    const auto before = std::find(sequences_.begin(), sequences_.end(), sequence_) - sequences_.begin();
    const double share = 1.0 / static_cast<double>(sequences_.size());
    return {share * static_cast<double>(before), 0, share * static_cast<double>(before + 1), 1};
  }

private:
  std::vector<std::string> sequences_;
  std::string sequence_;
};

/// A file for each frame. It takes touches over the frame that shows.
class FrameClip : public Group {
public:
  FrameClip(const std::vector<std::string>& paths, Size size, Point at) : Group(at) {
    for (const std::string& path : paths) add<Image>(path, size);
    showFrame(1);
  }

  void showFrame(int frame) {
    int number = 0;
    for (const auto& picture : children()) picture->isVisible = ++number == frame;
  }
};

}  // namespace corvalis
