// Decodes pictures ahead of their showing, on threads of its own. Its operations are for one thread only.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "desktop/PackedBitmap.h"
#include "platform/Density.h"

namespace corvalis {

class PictureLoader {
public:
  using Clock = std::chrono::steady_clock;

  PictureLoader(std::filesystem::path assets, Density density);
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;
  ~PictureLoader();

  /// Loads these, in this order, and lets all others go.
  void keepReady(const std::vector<std::string>& paths);

  /// Loads these before all others. Returns whether they were done by the deadline.
  [[nodiscard]] bool await(const std::vector<std::string>& paths, Clock::time_point deadline);

  /// Null while it is being loaded, and if it cannot be, which is reported once. Where the file of the
  /// density asked for is missing or damaged, the nearest density that can be read stands in, which is
  /// reported once too. Valid until `keepReady`.
  [[nodiscard]] const PackedBitmap* find(const std::string& path);

  [[nodiscard]] bool isBusy();

private:
  struct Entry {
    bool isDone = false;
    std::optional<PackedBitmap> picture{};
    std::string failure{};  ///< Why the file of the density asked for cannot be read.
    std::string standIn{};  ///< The file that is shown in its place.
  };

  void work();
  [[nodiscard]] Entry load(const std::string& path) const;

  const std::filesystem::path assets_;
  const Density density_;
  std::set<std::string> reported_;

  std::mutex mutex_;  ///< Guards the next four.
  std::condition_variable changed_;
  std::map<std::string, Entry> entries_;
  std::deque<std::string> queue_;  ///< The entries that no worker has taken up yet.
  bool isClosing_ = false;

  std::vector<std::jthread> workers_;
};

}  // namespace corvalis
