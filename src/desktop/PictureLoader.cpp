#include "desktop/PictureLoader.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

#include "desktop/Console.h"

namespace corvalis {
namespace {

/// Two, so that small pictures need not queue behind a backdrop.
constexpr int workerCount = 2;

}  // namespace

PictureLoader::PictureLoader(std::filesystem::path assets, Density density)
    : assets_(std::move(assets)), density_(density) {
  // Blocks of a megabyte or more go back to the system when they are freed, and do not stay with each thread.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Left to the first load, this would be a race between the workers.
  IMG_Init(IMG_INIT_PNG);
  for (int i = 0; i < workerCount; ++i) workers_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
  const std::lock_guard lock(mutex_);
  isClosing_ = true;
  changed_.notify_all();
}

void PictureLoader::keepReady(const std::vector<std::string>& paths) {
  const std::set<std::string> wanted(paths.begin(), paths.end());
  const std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const auto& entry) { return !wanted.contains(entry.first); });
  std::erase_if(queue_, [&](const std::string& path) { return !wanted.contains(path); });
  for (const std::string& path : paths) {
    if (entries_.try_emplace(path).second) queue_.push_back(path);
  }
  changed_.notify_all();
}

bool PictureLoader::await(const std::vector<std::string>& paths, Clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  for (const std::string& path : paths) {
    if (entries_.try_emplace(path).second) queue_.push_back(path);
  }
  std::stable_partition(queue_.begin(), queue_.end(), [&](const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  });
  if (!queue_.empty()) changed_.notify_all();
  return changed_.wait_until(lock, deadline, [&] {
    return std::all_of(paths.begin(), paths.end(),
                       [this](const std::string& path) { return entries_.at(path).isDone; });
  });
}

const PackedBitmap* PictureLoader::find(const std::string& path) {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(path);
  if (found == entries_.end() || !found->second.isDone) return nullptr;
  const Entry& entry = found->second;
  if (entry.picture) return &*entry.picture;
  if (reported_.insert(path).second) warn("cannot load the picture " + path + " (" + entry.failure + ")");
  return nullptr;
}

bool PictureLoader::isBusy() {
  const std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const auto& entry) { return !entry.second.isDone; });
}

void PictureLoader::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return isClosing_ || !queue_.empty(); });
    if (isClosing_) break;
    const std::string path = std::move(queue_.front());
    queue_.pop_front();

    lock.unlock();
    Entry loaded = load(path);
    lock.lock();

    // Meanwhile it may have been let go, or even asked for again and loaded by the other worker.
    if (const auto entry = entries_.find(path); entry != entries_.end() && !entry->second.isDone)
      entry->second = std::move(loaded);
    changed_.notify_all();
  }
  SDL_TLSCleanup();
}

PictureLoader::Entry PictureLoader::load(const std::string& path) const {
  const Surface surface(IMG_Load((assets_ / density_.fileFor(path)).c_str()));
  if (!surface) return {.isDone = true, .failure = IMG_GetError()};
  return {.isDone = true, .picture = PackedBitmap(*surface)};
}

}  // namespace corvalis
