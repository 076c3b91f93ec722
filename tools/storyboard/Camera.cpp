/*
 * Photographs a learner's run. Frames drawn since the last note are gathered, and at the next note
 * a few of them and the resting frame are painted, saved as single pictures and shrunk onto a
 * contact sheet. Full sheets save themselves; finishSheet has to be called at the end for one that
 * is partly filled.
 */
#include "storyboard/Camera.h"

#include <SDL_image.h>

#include <algorithm>

#include "desktop/Folders.h"
#include "learner/Walks.h"

namespace corvalis {
namespace {

constexpr int columns = 3;
constexpr int rows = 3;
constexpr int cellWidth = 640;
constexpr int gap = 6;

void save(const Surface& picture, const std::filesystem::path& file) {
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0)
    throw std::runtime_error("cannot write " + file.string());
}

/// The frame with its name in the top right corner.
Frame labelled(Frame frame, const std::string& name, const Box& visible) {
  // The frame is a copy, so the caller's own stays without a label.
  const Font font{9};
  const Box box{visible.right - font.widthOf(name) - 1, visible.top, visible.right,
                visible.top + font.lineHeight()};
  frame.marks.push_back({.box = box, .color = black.faded(0.6)});
  frame.marks.push_back({.kind = Mark::Kind::Text, .box = box, .content = name, .font = font});
  return frame;
}

}  // namespace

Camera::Camera(Size display)
    : window_(display), viewport_(display), canvas_(window_, viewport_, assetFolder()) {}

// The callbacks hold on to this camera and the learner, so both must outlive their use. A sheet
// still in progress is not reset here, so finish it before following into another folder.
void Camera::follow(Learner& learner, std::filesystem::path folder) {
  folder_ = std::move(folder);
  create_directories(folder_);
  leadUp_.clear();
  sheets_ = 0;
  learner.onFrame = [this, &learner] {
    // Frames from a change of scene are left out, so they neither lengthen the movement nor get
    // photographed.
    if (learner.app.draw() && !learner.app.navigator().isChanging())
      leadUp_.push_back(learner.platform.frame);
  };
  learner.onNote = [this, &learner](const std::string& name) {
    const Frame atRest = learner.frame();
    canvas_.keepReady(learner.platform.readyPictures);
    // One frame for a short movement, and up to four for a long one.
    const int movedFor = static_cast<int>(leadUp_.size()) * learner.frameLength;
    // 400 ms gives none, 3000 gives one, 9000 gives three, and 12000 or more gives four. The shots
    // are spread evenly: two out of 30 frames are numbers 10 and 20.
    const int count = movedFor < 500 ? 0 : std::min(4, 1 + movedFor / 4000);
    for (int i = 1; i <= count; ++i)
      shoot(leadUp_[leadUp_.size() * i / (count + 1)], name + "-mid" + std::to_string(i));
    shoot(atRest, name);
    leadUp_.clear();
  };
}

void Camera::finishSheet() {
  if (sheet_) save(sheet_, folder_ / ("sheet" + numbered(++sheets_) + ".png"));
  sheet_.reset();
  onSheet_ = 0;
}

void Camera::shoot(const Frame& frame, const std::string& name) {
  canvas_.paint(frame);
  save(window_.capture(), folder_ / (name + ".png"));

  canvas_.paint(labelled(frame, name, viewport_.visibleArea()));
  // The stretch below needs both surfaces in the same 32-bit format.
  const Surface shot(SDL_ConvertSurfaceFormat(window_.capture().get(), SDL_PIXELFORMAT_RGB888, 0));
  // Keeps the proportions: 1920 by 1080 becomes 640 by 360. The first shot fixes the sheet's size.
  const int cellHeight = cellWidth * shot->h / shot->w;
  if (!sheet_)
    sheet_.reset(SDL_CreateRGBSurfaceWithFormat(0, columns * (cellWidth + gap), rows * (cellHeight + gap), 32,
                                                SDL_PIXELFORMAT_RGB888));
  // Fills row by row: with four shots placed, the fifth goes to column 1, row 1, at 646, 366 for
  // cells 360 high.
  const SDL_Rect cell{onSheet_ % columns * (cellWidth + gap), onSheet_ / columns * (cellHeight + gap),
                      cellWidth, cellHeight};
  SDL_SoftStretchLinear(shot.get(), nullptr, sheet_.get(), &cell);
  if (++onSheet_ == columns * rows) finishSheet();
}

}  // namespace corvalis
