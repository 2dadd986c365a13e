// Checked handles. Every scene object and component owns a life token; a
// handle keeps the token (not the object) alive and reads as empty as soon as
// the object is destroyed, so a stale handle can never reach freed memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace engine {

struct life_token {
  bool alive = true;
};

class object_base {
 public:
  object_base() : life_(std::make_shared<life_token>()) {}
  object_base(const object_base&) = delete;
  object_base& operator=(const object_base&) = delete;
  virtual ~object_base() { life_->alive = false; }

  const std::shared_ptr<life_token>& life() const { return life_; }
  bool alive() const { return life_->alive; }

 private:
  std::shared_ptr<life_token> life_;
};

template <class T>
class ref {
 public:
  ref() = default;
  ref(std::nullptr_t) {}
  ref(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
  ref(T& p) : ptr_(&p), life_(p.life()) {}

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ref(const ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->life() : nullptr) {}

  // The object, or null once it has been destroyed.
  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  // Dereferencing an empty handle is a programming error and stops the
  // process with a message rather than touching freed memory.
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }

  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  bool operator==(const ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* checked() const {
    T* p = get();
    if (!p) {
      std::fputs("engine: use of an empty or destroyed handle\n", stderr);
      std::abort();
    }
    return p;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<const life_token> life_;
};

template <class T, class U>
ref<T> ref_cast(const ref<U>& r) {
  return ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace engine
