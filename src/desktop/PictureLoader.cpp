/*
 * Loads pictures on worker threads while one calling thread asks for them. keepReady() and await()
 * enter paths in `entries_` and `queue_`, a worker takes a path from the front, decodes it without
 * the lock and stores the result, and find() hands it out. The one condition variable tells
 * workers of new paths or closing, and await() of finished entries. A picture that cannot be
 * loaded is finished too, so nobody waits for it for ever.
 */
#include "desktop/PictureLoader.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "desktop/Console.h"
#include "desktop/PngFile.h"

namespace corvalis {
namespace {

/// Two, so that small pictures need not queue behind a backdrop.
constexpr int workerCount = 2;

/// `wanted` first, then the others by their distance from it, the denser before the sparser.
std::vector<Density> nearestFirst(const Density& wanted) {
  std::vector<Density> order(densities.begin(), densities.end());
  // The logarithm compares ratios: with 2 wanted, 1 and 4 are equally far, and the tie goes to 4.
  const auto distance = [&](const Density& density) {
    return std::abs(std::log(density.pixelsPerUnit / wanted.pixelsPerUnit));
  };
  std::stable_sort(order.begin(), order.end(), [&](const Density& one, const Density& other) {
    return distance(one) < distance(other) ||
           (distance(one) == distance(other) && one.pixelsPerUnit > other.pixelsPerUnit);
  });
  return order;
}

}  // namespace

PictureLoader::PictureLoader(std::filesystem::path assets, Density density)
    : assets_(std::move(assets)), density_(density) {
  // Blocks of a megabyte or more go back to the system when they are freed, and do not stay with each thread.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Started last, since a worker uses the other members at once.
  for (int i = 0; i < workerCount; ++i) workers_.emplace_back([this] { work(); });
}

// The lock is let go at the end of this body. Only then is `workers_` destroyed, which joins the
// threads, so a picture being decoded is finished first, while those still queued are dropped.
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
    // A path that already has an entry, loaded or on its way, is not queued again.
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
  // Lets go of the lock while it waits. With no paths it returns true at once, and after the
  // deadline the loading goes on in the background.
  return changed_.wait_until(lock, deadline, [&] {
    return std::all_of(paths.begin(), paths.end(),
                       [this](const std::string& path) { return entries_.at(path).isDone; });
  });
}

// The pointer may be used after the lock is gone: workers write only to entries that are not done,
// and a map does not move its entries when others come or go.
const PackedBitmap* PictureLoader::find(const std::string& path) {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(path);
  if (found == entries_.end() || !found->second.isDone) return nullptr;
  const Entry& entry = found->second;
  if (!entry.failure.empty() && reported_.insert(path).second) {
    warn("cannot load the picture " + density_.fileFor(path) + " (" + entry.failure + ")" +
         (entry.picture ? ", so " + entry.standIn + " is shown in its place" : ""));
  }
  return entry.picture ? &*entry.picture : nullptr;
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
    // Runs without the lock, so that the other worker and the calling thread are not held up. It
    // reads only constant members.
    Entry loaded = load(path);
    lock.lock();

    // Meanwhile it may have been let go, or even asked for again and loaded by the other worker.
    if (const auto entry = entries_.find(path); entry != entries_.end() && !entry->second.isDone)
      entry->second = std::move(loaded);
    changed_.notify_all();
  }
  // SDL did not start this thread, so it has to be told to free what it keeps for it, such as its
  // error text.
  SDL_TLSCleanup();
}

PictureLoader::Entry PictureLoader::load(const std::string& path) const {
  Entry entry{.isDone = true};
  for (const Density& density : nearestFirst(density_)) {
    std::string failure;
    if (const Surface surface = readPng(assets_ / density.fileFor(path), failure)) {
      entry.picture.emplace(*surface);
      if (!entry.failure.empty()) entry.standIn = density.fileFor(path);
      return entry;
    }
    if (entry.failure.empty()) entry.failure = failure;
  }
  return entry;
}

}  // namespace corvalis
