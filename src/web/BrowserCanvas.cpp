#include "web/BrowserCanvas.h"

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

}  // namespace

void BrowserCanvas::keepReady(const std::vector<std::string>& paths) {
  pictures_.call<void>("keepReady", emscripten::val::array(paths));
}

void BrowserCanvas::present(const Frame& frame) {
  if (isWaiting()) return;
  const Transform contentToPixels = viewport_.toPixels();
  painter_.call<void>("begin", viewport_.pixels(), rounded(contentToPixels(viewport_.visibleArea())),
                      frame.background);
  for (const Mark& mark : frame.marks) {
    const Transform toPixels = contentToPixels * mark.transform;
    painter_.call<void>("place", toPixels);
    switch (mark.kind) {
      case Mark::Kind::Picture:
        painter_.call<void>("picture", mark.content, mark.crop, withCrispEdges(mark.box, toPixels),
                            mark.color);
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
  painter_.call<void>("end");
}

}  // namespace corvalis
