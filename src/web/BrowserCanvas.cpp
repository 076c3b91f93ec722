#include "web/BrowserCanvas.h"

#include <algorithm>
#include <cmath>

namespace corvalis {
namespace {

Box rounded(const Box& box) {
  return {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
}

/// A browser blends an edge that falls between pixels, which shows as a seam where two marks meet. So upright
/// edges are moved onto the nearest pixel.
Box withCrispEdges(const Box& box, const Transform& toPixels) {
  const bool isUpright = toPixels.b == 0 && toPixels.c == 0;
  return isUpright ? toPixels.inverse()(rounded(toPixels(box))) : box;
}

Box enclosing(const Box& one, const Box& other) {
  if (one.isEmpty()) return other;
  if (other.isEmpty()) return one;
  return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
          std::max(one.bottom, other.bottom)};
}

/// The whole pixels that a mark may touch. A browser's letters may reach a little beyond the line that the
/// app has measured, and any edge blends into the pixel beside it.
Box pixelsUnder(const Mark& mark, const Transform& contentToPixels) {
  const double overhang = mark.kind == Mark::Kind::Text ? mark.font.size / 4 : 0;
  const Box box{mark.box.left - overhang, mark.box.top - overhang, mark.box.right + overhang,
                mark.box.bottom + overhang};
  const Box pixels = (contentToPixels * mark.transform)(box);
  constexpr double blend = 2;
  return {std::floor(pixels.left - blend), std::floor(pixels.top - blend), std::ceil(pixels.right + blend),
          std::ceil(pixels.bottom + blend)};
}

/// The pixels that differ between two frames. A mark that lies in the same place among the same neighbours in
/// both needs no painting, unless another that has changed overlaps it.
Box changedPixels(const Frame& shown, const Frame& next, const Transform& contentToPixels) {
  const auto& before = shown.marks;
  const auto& after = next.marks;
  const auto [firstBefore, firstAfter] =
      std::mismatch(before.begin(), before.end(), after.begin(), after.end());
  const std::size_t first = firstBefore - before.begin();
  std::size_t beforeEnd = before.size();
  std::size_t afterEnd = after.size();
  while (beforeEnd > first && afterEnd > first && before[beforeEnd - 1] == after[afterEnd - 1]) {
    --beforeEnd;
    --afterEnd;
  }
  // Where as many marks lie between the same ones, each can be held against its counterpart.
  const bool isPaired = beforeEnd == afterEnd;
  Box changed{};
  for (std::size_t index = first; index < std::max(beforeEnd, afterEnd); ++index) {
    if (isPaired && before[index] == after[index]) continue;
    if (index < beforeEnd) changed = enclosing(changed, pixelsUnder(before[index], contentToPixels));
    if (index < afterEnd) changed = enclosing(changed, pixelsUnder(after[index], contentToPixels));
  }
  return changed;
}

/// Whether the frame's first mark is an opaque rectangle over all of `clip`, as a scene's backdrop is, so
/// that what lay there before need not be cleared first.
bool isCoveredByFirstMark(const Frame& frame, const Box& clip, const Transform& contentToPixels) {
  if (frame.marks.empty()) return false;
  const Mark& first = frame.marks.front();
  const Transform toPixels = contentToPixels * first.transform;
  const bool isOpaqueRectangle = first.kind == Mark::Kind::Rectangle && first.color.alpha >= 1;
  const bool isUpright = toPixels.b == 0 && toPixels.c == 0;
  return isOpaqueRectangle && isUpright && rounded(toPixels(first.box)).intersection(clip) == clip;
}

}  // namespace

void BrowserCanvas::keepReady(const std::vector<std::string>& paths) {
  pictures_.call<void>("keepReady", emscripten::val::array(paths));
}

void BrowserCanvas::present(const Frame& frame) {
  if (isWaiting()) return;
  const Transform contentToPixels = viewport_.toPixels();
  const Box visibleArea = rounded(contentToPixels(viewport_.visibleArea()));
  const Size pixels = viewport_.pixels();
  const bool isWhole = !shown_ || shown_->background != frame.background;
  // The strips beside the visible area, too, are painted when the frame is painted whole.
  const Box painted = isWhole ? Box{0, 0, pixels.width, pixels.height}
                              : changedPixels(*shown_, frame, contentToPixels).intersection(visibleArea);
  shown_ = frame;
  if (painted.isEmpty()) return;

  const Box clip = painted.intersection(visibleArea);
  const Box cleared = clip == painted && isCoveredByFirstMark(frame, clip, contentToPixels) ? Box{} : painted;
  painter_.call<void>("begin", pixels, cleared, clip, frame.background);
  for (const Mark& mark : frame.marks) {
    if (!pixelsUnder(mark, contentToPixels).intersection(clip).isEmpty()) paint(mark, contentToPixels);
  }
  painter_.call<void>("end");
}

void BrowserCanvas::paint(const Mark& mark, const Transform& contentToPixels) {
  const Transform toPixels = contentToPixels * mark.transform;
  painter_.call<void>("place", toPixels);
  switch (mark.kind) {
    case Mark::Kind::Picture:
      painter_.call<void>("picture", mark.content, mark.crop, withCrispEdges(mark.box, toPixels), mark.color);
      break;
    case Mark::Kind::Rectangle:
      painter_.call<void>("rectangle", withCrispEdges(mark.box, toPixels), mark.color);
      break;
    case Mark::Kind::Ellipse:
      painter_.call<void>("ellipse", mark.box, mark.color);
      break;
    case Mark::Kind::Text:
      painter_.call<void>("text", mark.content, Point{mark.box.left, mark.box.top + mark.font.ascent()},
                          mark.font.size, mark.font.weight == Weight::Bold, mark.color);
      break;
  }
}

}  // namespace corvalis
