/*
 * Renders pictures to PNG by way of their SVG documents: a picture's function fills an Svg, and
 * librsvg draws the resulting text on a cairo surface that is then saved. One entry point makes a
 * picture in every density and uses the stored SVG to tell whether its PNGs are still current. The
 * other puts many pictures on a single surface, each in its own box. Failures to parse, render or
 * write are thrown as runtime errors.
 */
#include "kit/Raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/Density.h"

namespace corvalis::art {
namespace {

namespace fs = std::filesystem;

/// Pixels that SVG documents are drawn on.
class Sheet {
public:
  explicit Sheet(Size pixels)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.width),
                                            static_cast<int>(pixels.height)),
                 cairo_surface_destroy),
        context_(cairo_create(surface_.get()), cairo_destroy) {}

  void draw(const std::string& document, const Box& into) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(static_cast<const guint8*>(static_cast<const void*>(document.data())),
                                  document.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{into.left, into.top, into.width(), into.height()};
    // Cairo intersects each new clip with the one before. Without the reset, the second picture of
    // a contact sheet would be clipped to the first one's box and vanish.
    cairo_reset_clip(context_.get());
    cairo_rectangle(context_.get(), into.left, into.top, into.width(), into.height());
    cairo_clip(context_.get());
    // A failed parse leaves the handle null and sets `error`, so the check below covers both
    // steps.
    if (handle) rsvg_handle_render_document(handle.get(), context_.get(), &viewport, &error);
    if (error != nullptr) throw std::runtime_error(error->message);
  }

  void save(const fs::path& file) const {
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(file).parent_path());
    if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }

private:
  // Must be declared before the context, which is created from it.
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

Svg drawn(const Picture& picture) {
  Svg svg(picture.size);
  picture.draw(svg);
  return svg;
}

Size pixelsFor(Size size, double scale) {
  // Rounds up to whole pixels: 10.5 units at scale 1.5 give 16, not 15.75. The document is
  // stretched over that slight excess, as it does not preserve its aspect ratio.
  return {std::ceil(size.width * scale), std::ceil(size.height * scale)};
}

std::string contentsOf(const fs::path& file) {
  std::ostringstream contents;
  // A missing file reads as empty text, which never equals a document, so the picture counts as
  // changed.
  contents << std::ifstream(file).rdbuf();
  return contents.str();
}

}  // namespace

std::vector<DrawnBase> build(const Picture& picture, const fs::path& folder) {
  const Svg svg = drawn(picture);
  // The scale affects the pixels but not the drawing, so it is noted in the text; otherwise a new
  // `shownAt` alone would leave old PNGs in place.
  const std::string document = svg.document() + "<!-- shown at " + std::to_string(picture.shownAt) + " -->\n";
  const fs::path source = folder / "svg" / (picture.name + ".svg");
  const bool isUnchanged = contentsOf(source) == document;
  for (const Density& density : densities) {
    const fs::path file = folder / density.fileFor("img/" + picture.name + ".png");
    // Checked for each file, so that a PNG missing from an unchanged picture is still made.
    if (isUnchanged && fs::exists(file)) continue;
    const Size pixels = pixelsFor(picture.size, density.pixelsPerUnit * picture.shownAt);
    Sheet sheet(pixels);
    sheet.draw(document, {0, 0, pixels.width, pixels.height});
    sheet.save(file);
  }
  fs::create_directories(source.parent_path());
  // Written after the PNGs: if one of them fails, the old SVG stays and the next run draws the
  // picture again.
  if (!isUnchanged) std::ofstream(source) << document;
  return svg.bases();
}

void writeContactSheet(const std::vector<Picture>& pictures, double scale, const fs::path& file) {
  constexpr double gap = 12;
  constexpr Lettering nameLettering{.size = 13, .align = Align::Left, .weight = Weight::Regular};
  double width = 1500;
  for (const Picture& picture : pictures)
    width = std::max(width, pixelsFor(picture.size, scale).width + 2 * gap);

  std::vector<Box> places;
  Point next{gap, gap};
  double height = 0;
  for (const Picture& picture : pictures) {
    const Size pixels = pixelsFor(picture.size, scale);
    const double room = std::ceil(std::max(pixels.width, widthOf(picture.name, nameLettering))) + gap;
    // `height` already lies below the lowest picture so far and its name, so a new row starts
    // there.
    if (next.x + room > width) next = {gap, height};
    places.push_back({next.x, next.y, next.x + pixels.width, next.y + pixels.height});
    height = std::max(height, places.back().bottom + 2.5 * gap);
    next.x += room;
  }

  Svg ground({width, height});
  ground.fill(Path::rectangle(ground.bounds()), Color::hex(0xD5DCE6));
  // An Svg has its origin in the centre, while the places count from the top left corner.
  ground.placed({-width / 2, -height / 2}, 1, [&] {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      ground.fill(Path::rectangle(places[i]), white);
      ground.text({places[i].left, places[i].bottom + 10}, pictures[i].name, nameLettering);
    }
  });
  Sheet sheet({width, height});
  sheet.draw(ground.document(), {0, 0, width, height});
  // Drawn after the ground, whose white cards would otherwise cover the pictures.
  for (std::size_t i = 0; i < pictures.size(); ++i) sheet.draw(drawn(pictures[i]).document(), places[i]);
  sheet.save(file);
}

}  // namespace corvalis::art
