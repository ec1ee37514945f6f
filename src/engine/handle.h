#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

// Owns a node. Only a parent keeps one for long.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> Make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

[[noreturn]] void ThrowAbsentNode();

// Refers to a node without owning it. It reads as absent once the node is gone, and using it then throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  template <std::derived_from<T> U>
  Handle(const Ref<U>& node) : life_(node), node_(node.get()) {}  // NOLINT(google-explicit-constructor)
  template <std::derived_from<T> U>
  Handle(const Handle<U>& other)
      : life_(other.life_), node_(other.Get()) {}  // NOLINT(google-explicit-constructor)

  T* Get() const { return life_.expired() ? nullptr : node_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* node = Get()) return *node;
    ThrowAbsentNode();
  }

  // Absent when the node is of another kind.
  template <class U>
  Handle<U> As() const {
    Handle<U> cast;
    cast.life_ = life_;
    cast.node_ = dynamic_cast<U*>(Get());
    return cast;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Handle;

  std::weak_ptr<const void> life_;
  T* node_ = nullptr;
};

}  // namespace engine
