// The core's own sequence (Vec), optional value (Opt) and shared pointer
// (Rc), in place of std::vector, std::optional and std::shared_ptr. Compiling the core is part of
// every clean build of a crate that uses it, and at -O0 the standard ones emit a chain of small
// functions for every element type (base classes, allocator traits, payload layers, iterator
// wrappers): with these flat ones the whole core compiles in about half the time. They offer only
// what the core uses.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

namespace twk {

// The empty optional, as in `Opt<T> x = none;`.
struct None {};
inline constexpr None none{};

// An optional value. The value is always constructed (default-constructed
// when empty), which keeps every operation a plain member access; every
// element type the core uses is cheap to default-construct.
template <class T>
class Opt {
 public:
  Opt() = default;
  Opt(None) {}                                  // NOLINT: implicit by design, as none
  Opt(const T& v) : v_(v), has_(true) {}        // NOLINT
  Opt(T&& v) : v_(std::move(v)), has_(true) {}  // NOLINT
  // From anything T is built from, such as a string literal for Opt<std::string>.
  template <class U,
            class = std::enable_if_t<
                std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, Opt> &&
                !std::is_same_v<std::decay_t<U>, None> && !std::is_same_v<std::decay_t<U>, T>>>
  Opt(U&& v) : v_(std::forward<U>(v)), has_(true) {}  // NOLINT

  Opt& operator=(None) {
    reset();
    return *this;
  }
  void reset() {
    if (has_) {
      v_ = T();
      has_ = false;
    }
  }
  template <class... A>
  T& emplace(A&&... a) {
    v_ = T(std::forward<A>(a)...);
    has_ = true;
    return v_;
  }

  explicit operator bool() const { return has_; }
  bool has_value() const { return has_; }
  T& operator*() { return v_; }
  const T& operator*() const { return v_; }
  T* operator->() { return &v_; }
  const T* operator->() const { return &v_; }
  template <class U>
  T value_or(U&& fallback) const {
    return has_ ? v_ : T(std::forward<U>(fallback));
  }

  bool operator==(const Opt& o) const { return has_ == o.has_ && (!has_ || v_ == o.v_); }
  bool operator!=(const Opt& o) const { return !(*this == o); }

 private:
  T v_{};
  bool has_ = false;
};

template <class T>
bool operator==(const Opt<T>& a, None) {
  return !a;
}
template <class T>
bool operator!=(const Opt<T>& a, None) {
  return bool(a);
}
// An optional equals a plain value when it holds one equal to it.
template <class T, class U, class = std::enable_if_t<!std::is_same_v<U, None>>>
bool operator==(const Opt<T>& a, const U& b) {
  return a && *a == b;
}
template <class T, class U, class = std::enable_if_t<!std::is_same_v<U, None>>>
bool operator!=(const Opt<T>& a, const U& b) {
  return !(a == b);
}

// A growable array that owns its elements. Its storage is raw memory in
// which elements are constructed in place, as in any vector; element moves
// must not throw (true of every type the core stores).
template <class T>
class Vec {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  Vec() = default;
  // Each constructor that copies delegates to the empty one first, so a
  // throwing copy still destroys what was built.
  Vec(std::initializer_list<T> items) : Vec() {
    reserve(items.size());
    for (const T& v : items) push_back(v);
  }
  template <class It, class = decltype(*std::declval<It&>()),
            class = decltype(++std::declval<It&>())>
  Vec(It first, It last) : Vec() {
    for (; first != last; ++first) push_back(*first);
  }
  Vec(const Vec& o) : Vec() {
    reserve(o.n_);
    for (std::size_t i = 0; i < o.n_; ++i) push_back(o.p_[i]);
  }
  Vec(Vec&& o) noexcept : p_(o.p_), n_(o.n_), cap_(o.cap_) {
    o.p_ = nullptr;
    o.n_ = o.cap_ = 0;
  }
  Vec& operator=(const Vec& o) {
    if (this != &o) {
      Vec copy(o);
      swap(copy);
    }
    return *this;
  }
  Vec& operator=(Vec&& o) noexcept {
    if (this != &o) {
      Vec taken(std::move(o));
      swap(taken);
    }
    return *this;
  }
  ~Vec() {
    clear();
    std::free(p_);
  }
  void swap(Vec& o) noexcept {
    std::swap(p_, o.p_);
    std::swap(n_, o.n_);
    std::swap(cap_, o.cap_);
  }

  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  T* begin() { return p_; }
  T* end() { return p_ + n_; }
  const T* begin() const { return p_; }
  const T* end() const { return p_ + n_; }
  T* data() { return p_; }
  const T* data() const { return p_; }
  T& operator[](std::size_t i) { return p_[i]; }
  const T& operator[](std::size_t i) const { return p_[i]; }
  T& front() { return p_[0]; }
  const T& front() const { return p_[0]; }
  T& back() { return p_[n_ - 1]; }
  const T& back() const { return p_[n_ - 1]; }

  void clear() {
    while (n_ > 0) p_[--n_].~T();
  }
  void pop_back() { p_[--n_].~T(); }
  void reserve(std::size_t cap) {
    static_assert(std::is_nothrow_move_constructible_v<T>,
                  "elements are moved when the vector grows");
    if (cap <= cap_) return;
    if (cap > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    T* q = static_cast<T*>(std::malloc(cap * sizeof(T)));
    if (q == nullptr) throw std::bad_alloc();
    for (std::size_t i = 0; i < n_; ++i) {
      new (q + i) T(std::move(p_[i]));
      p_[i].~T();
    }
    std::free(p_);
    p_ = q;
    cap_ = cap;
  }
  void push_back(const T& v) {
    if (n_ == cap_) {
      push_back(T(v));
      return;
    }
    new (p_ + n_) T(v);
    ++n_;
  }
  void push_back(T&& v) {
    if (n_ == cap_) {
      T taken(std::move(v));  // `v` may live in this vector
      reserve(cap_ ? 2 * cap_ : 4);
      new (p_ + n_) T(std::move(taken));
    } else {
      new (p_ + n_) T(std::move(v));
    }
    ++n_;
  }
  template <class... A>
  T& emplace_back(A&&... a) {
    push_back(T(std::forward<A>(a)...));
    return back();
  }
  // Inserts [first, last) before `pos`.
  template <class It>
  void insert(const T* pos, It first, It last) {
    std::size_t at = static_cast<std::size_t>(pos - p_);
    Vec out;
    for (std::size_t i = 0; i < at; ++i) out.push_back(std::move(p_[i]));
    for (; first != last; ++first) out.push_back(*first);
    for (std::size_t i = at; i < n_; ++i) out.push_back(std::move(p_[i]));
    swap(out);
  }

  bool operator==(const Vec& o) const {
    if (n_ != o.n_) return false;
    for (std::size_t i = 0; i < n_; ++i)
      if (!(p_[i] == o.p_[i])) return false;
    return true;
  }
  bool operator!=(const Vec& o) const { return !(*this == o); }

 private:
  T* p_ = nullptr;
  std::size_t n_ = 0;
  std::size_t cap_ = 0;
};

// A shared immutable value with a count of its owners, for token streams
// that are copied often and never changed. The count is not atomic: no
// value is shared between threads.
template <class T>
class Rc {
 public:
  Rc() = default;
  explicit Rc(T&& value) {
    void* memory = std::malloc(sizeof(Node));
    if (memory == nullptr) throw std::bad_alloc();
    node_ = new (memory) Node{1, std::move(value)};
  }
  Rc(const Rc& o) noexcept : node_(o.node_) {
    if (node_ != nullptr) ++node_->owners;
  }
  Rc(Rc&& o) noexcept : node_(o.node_) { o.node_ = nullptr; }
  Rc& operator=(Rc o) noexcept {
    std::swap(node_, o.node_);
    return *this;
  }
  ~Rc() {
    if (node_ != nullptr && --node_->owners == 0) {
      node_->~Node();
      std::free(node_);
    }
  }

  explicit operator bool() const { return node_ != nullptr; }
  const T& operator*() const { return node_->value; }
  const T* operator->() const { return &node_->value; }

 private:
  struct Node {
    std::size_t owners;
    T value;
  };
  Node* node_ = nullptr;
};

}  // namespace twk
