// How callbacks die with their owner: the owner holds a Lifetime, and whoever holds the callback a Watch.
#pragma once

#include <functional>
#include <memory>

namespace corvalis {

class Watch {
public:
  Watch() = default;
  explicit Watch(std::weak_ptr<const void> token) : token_(std::move(token)) {}

  [[nodiscard]] bool isAlive() const { return !token_.expired(); }

private:
  std::weak_ptr<const void> token_;
};

class Lifetime {
public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  [[nodiscard]] Watch watch() const { return Watch(token_); }

  void end() { token_.reset(); }

  /// Ends it for all who have watched so far, and begins anew. One that has ended stays ended.
  void renew() {
    if (token_) token_ = std::make_shared<char>();
  }

private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

using Callback = std::function<void()>;

/// A callback that does nothing once its owner is gone.
struct Listener {
  Watch owner;
  Callback callback;

  void operator()() const {
    if (owner.isAlive()) callback();
  }
};

}  // namespace corvalis
