// Several nodes that are treated as one: `fadeOut({ladder, labels, helicase}, ...)`. It owns none of them.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/Node.h"

namespace corvalis {

class Nodes {
public:
  Nodes() = default;
  Nodes(Node& node) : nodes_{node} {}  // NOLINT(google-explicit-constructor)
  Nodes(std::initializer_list<Nodes> parts) {
    for (const Nodes& part : parts) nodes_.insert(nodes_.end(), part.begin(), part.end());
  }

  /// The nodes that `make(0)` to `make(count - 1)` return.
  template <typename Make>
  [[nodiscard]] static Nodes of(int count, Make make) {
    Nodes all;
    for (int i = 0; i < count; ++i) all.add(make(i));
    return all;
  }

  void add(Node& node) { nodes_.emplace_back(node); }

  [[nodiscard]] int size() const { return static_cast<int>(nodes_.size()); }
  [[nodiscard]] Node& operator[](int index) const { return nodes_.at(static_cast<std::size_t>(index)); }

  /// From index `first` up to, but without, `end`.
  [[nodiscard]] Nodes slice(int first, int end) const {
    return of(end - first, [&](int i) -> Node& { return (*this)[first + i]; });
  }

  using Iterator = std::vector<std::reference_wrapper<Node>>::const_iterator;
  [[nodiscard]] Iterator begin() const { return nodes_.begin(); }
  [[nodiscard]] Iterator end() const { return nodes_.end(); }

private:
  std::vector<std::reference_wrapper<Node>> nodes_;
};

}  // namespace corvalis
