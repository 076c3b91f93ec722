// The drawing program. The build runs it to make every picture of the app.
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <thread>

#include "Pictures.h"
#include "kit/Raster.h"
#include "platform/Density.h"

namespace corvalis::art {
namespace {

constexpr std::string_view usage =
    R"(usage: draw FOLDER                        build every picture into FOLDER/img
       draw --sheet FILE PATTERN [SCALE]  lay the pictures whose names match on one PNG
)";

std::vector<Picture> allPictures() {
  Album album;
  addShell(album);
  addReplication(album);
  addTranscription(album);
  addTranslation(album);
  addQuestions(album);
  std::set<std::string> names;
  for (const Picture& picture : album.pictures()) {
    if (!names.insert(picture.name).second) throw std::runtime_error(picture.name + " is drawn twice");
  }
  return album.pictures();
}

/// Where each picture's bases lie, for the tests that check what pairs with what on the screen: a line for
/// each base, with the picture's name and size, the base's letter, root, tip and width in the picture's units
/// from its centre, and its opacity in the picture.
void writeBases(const std::vector<Picture>& pictures, const std::vector<std::vector<DrawnBase>>& bases,
                const std::filesystem::path& file) {
  std::string lines;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const auto& [name, size, draw, shownAt] = pictures[i];
    for (const DrawnBase& base : bases[i]) {
      lines += fmt::format("{} {} {} {} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.3f}\n", name, size.width,
                           size.height, base.letter, base.root.x, base.root.y, base.tip.x, base.tip.y,
                           base.width, base.opacity);
    }
  }
  std::ofstream(file) << lines;
}

/// Removes the files of pictures that are no longer drawn, which an earlier build left in the folder: the
/// site takes every picture that it finds there, and the tests would see them too.
void removeUndrawn(const std::vector<Picture>& pictures, const std::filesystem::path& folder) {
  std::set<std::filesystem::path> drawn;
  for (const Picture& picture : pictures) {
    drawn.insert(folder / "svg" / (picture.name + ".svg"));
    for (const Density& density : densities)
      drawn.insert(folder / density.fileFor("img/" + picture.name + ".png"));
  }
  for (const std::string_view kind : {"svg", "img"}) {
    if (!std::filesystem::exists(folder / kind)) continue;
    std::vector<std::filesystem::path> undrawn;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / kind)) {
      if (entry.is_regular_file() && !drawn.contains(entry.path())) undrawn.push_back(entry.path());
    }
    for (const std::filesystem::path& file : undrawn) std::filesystem::remove(file);
  }
}

bool buildAll(const std::filesystem::path& folder) {
  const std::vector<Picture> pictures = allPictures();
  std::vector<std::vector<DrawnBase>> bases(pictures.size());
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> succeeded = true;
  const auto work = [&] {
    for (std::size_t i = next++; i < pictures.size(); i = next++) {
      try {
        bases[i] = build(pictures[i], folder);
      } catch (const std::exception& error) {
        std::cerr << "draw: " + pictures[i].name + ": " + error.what() + "\n";
        succeeded = false;
      }
    }
  };
  std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();
  writeBases(pictures, bases, folder / "bases.txt");
  removeUndrawn(pictures, folder);
  return succeeded;
}

bool run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 1 && !arguments[0].starts_with('-')) return buildAll(arguments[0]);
  if (arguments.size() < 3 || arguments[0] != "--sheet") {
    std::cerr << usage;
    return false;
  }
  const std::regex pattern(arguments[2]);
  std::vector<Picture> pictures = allPictures();
  std::erase_if(pictures, [&](const Picture& picture) { return !std::regex_match(picture.name, pattern); });
  if (pictures.empty()) throw std::runtime_error("no picture matches " + arguments[2]);
  writeContactSheet(pictures, arguments.size() > 3 ? std::stod(arguments[3]) : 2, arguments[1]);
  return true;
}

}  // namespace
}  // namespace corvalis::art

int main(int argc, char** argv) {
  try {
    return corvalis::art::run({argv + 1, argv + argc}) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "draw: " << error.what() << '\n';
    return 1;
  }
}
