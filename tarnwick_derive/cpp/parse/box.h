// A deep-copying owning pointer for the recursive parts of the syntax model.
// It may be empty, which is how an optional owned member is held.
#pragma once

#include <utility>

#include "token/containers.h"

namespace twk {

// Held as a sequence of at most one element: Vec already owns, copies deeply
// and accepts a type that is not yet complete, and reusing it keeps the
// core's instantiations few.
template <class T>
class Box {
 public:
  Box() = default;
  Box(const T& value) {  // NOLINT: implicit by design
    slot_.reserve(1);
    slot_.push_back(value);
  }
  Box(T&& value) {  // NOLINT
    slot_.reserve(1);
    slot_.push_back(std::move(value));
  }

  explicit operator bool() const { return !slot_.empty(); }
  bool has_value() const { return !slot_.empty(); }
  T& operator*() { return slot_[0]; }
  const T& operator*() const { return slot_[0]; }
  T* operator->() { return &slot_[0]; }
  const T* operator->() const { return &slot_[0]; }
  const T* get() const { return slot_.empty() ? nullptr : slot_.data(); }
  void reset() { slot_.clear(); }

 private:
  Vec<T> slot_;
};

}  // namespace twk
