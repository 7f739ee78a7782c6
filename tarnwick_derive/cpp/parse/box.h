// An owning pointer for the recursive parts of the syntax model, with the
// meaning of a value: copies share the value until one of them is changed,
// and changing one never shows in another. A type keeps some of its parts
// in two places (a tuple's contents are also its wraps), so copying by
// sharing is what keeps a type of n nested levels at n parts, not 2^n.
// It may be empty, which is how an optional owned member is held.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace twk {

template <class T>
class Box {
 public:
  Box() = default;
  Box(const T& value) : node_(make(value)) {}        // NOLINT: implicit by design
  Box(T&& value) : node_(make(std::move(value))) {}  // NOLINT
  Box(const Box& o) noexcept : node_(o.node_) {
    if (node_ != nullptr) ++node_->owners;
  }
  Box(Box&& o) noexcept : node_(o.node_) { o.node_ = nullptr; }
  Box& operator=(Box o) noexcept {
    std::swap(node_, o.node_);
    return *this;
  }
  ~Box() { release(); }

  explicit operator bool() const { return node_ != nullptr; }
  bool has_value() const { return node_ != nullptr; }
  const T& operator*() const { return node_->value; }
  const T* operator->() const { return &node_->value; }
  // Access that may change the value first gives this box a value of its own.
  T& operator*() { return own(); }
  T* operator->() { return &own(); }
  const T* get() const { return node_ == nullptr ? nullptr : &node_->value; }
  void reset() {
    release();
    node_ = nullptr;
  }

 private:
  struct Node {
    std::size_t owners;
    T value;
  };

  template <class V>
  static Node* make(V&& value) {
    void* memory = std::malloc(sizeof(Node));
    if (memory == nullptr) throw std::bad_alloc();
    try {
      return new (memory) Node{1, std::forward<V>(value)};
    } catch (...) {
      std::free(memory);
      throw;
    }
  }

  T& own() {
    if (node_->owners > 1) {
      Node* copy = make(static_cast<const T&>(node_->value));
      --node_->owners;
      node_ = copy;
    }
    return node_->value;
  }

  void release() {
    if (node_ != nullptr && --node_->owners == 0) {
      node_->~Node();
      std::free(node_);
    }
  }

  Node* node_ = nullptr;
};

}  // namespace twk
