// Frame-stepped routines on C++20 coroutines.
//
//   engine::routine blink(my_comp* self) {
//     for (int i = 0; i < 3; ++i) {
//       self->toggle();
//       co_await engine::wait_seconds(0.5f);   // scaled time
//     }
//     co_await other_routine();                 // runs a nested routine to its end
//   }
//   start_routine(blink(this));
//
// A routine runs synchronously up to its first wait when started. Waits:
// next_frame(), wait_frames(n), wait_seconds(s) on scaled time,
// wait_realtime(s) on unscaled real time, wait_until(pred), wait_while(pred).
// A routine owned by a component ends when the component is destroyed or its
// object leaves the active hierarchy. Coroutine lambdas must not capture
// locals by reference: pass what they need as parameters.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/recycled_blocks.h"

namespace engine {

struct routine_wait {
  enum class kind { none, frames, seconds, realtime, until, while_true };
  kind k = kind::none;
  long long frames = 0;
  double seconds = 0.0;
  std::function<bool()> pred;
  // Set by the scheduler when the wait begins.
  bool armed = false;
  double target = 0.0;
  unsigned long long since_frame = 0;
};

struct wait_frames {
  long long n;
  explicit wait_frames(long long frames) : n(frames < 1 ? 1 : frames) {}
};
inline wait_frames next_frame() { return wait_frames(1); }
struct wait_seconds {
  double s;
  explicit wait_seconds(double sec) : s(sec) {}
};
struct wait_realtime {
  double s;
  explicit wait_realtime(double sec) : s(sec) {}
};
struct wait_until {
  std::function<bool()> pred;
  explicit wait_until(std::function<bool()> p) : pred(std::move(p)) {}
};
struct wait_while {
  std::function<bool()> pred;
  explicit wait_while(std::function<bool()> p) : pred(std::move(p)) {}
};

class routine {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  struct promise_type {
    routine_wait wait;
    handle_type child;   // a nested routine this one waits for
    std::exception_ptr error;

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    // A nested routine handed over by co_await but never taken onto the
    // scheduler's stack (the routine was stopped in that same step) is owned here.
    ~promise_type() {
      if (child) child.destroy();
    }

    // Frames come from recycled storage: routines start and end all the time.
    static void* operator new(std::size_t bytes) {
      return bytes <= recycled_blocks::k_largest ? recycled_blocks::take(bytes) : ::operator new(bytes);
    }
    static void operator delete(void* frame, std::size_t bytes) noexcept {
      if (bytes <= recycled_blocks::k_largest)
        recycled_blocks::give(frame, bytes);
      else
        ::operator delete(frame);
    }

    routine get_return_object() { return routine(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct suspend_with {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    suspend_with await_transform(wait_frames w);
    suspend_with await_transform(wait_seconds w);
    suspend_with await_transform(wait_realtime w);
    suspend_with await_transform(wait_until w);
    suspend_with await_transform(wait_while w);
    suspend_with await_transform(routine&& r);
  };

  routine() = default;
  routine(routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  routine& operator=(routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  routine(const routine&) = delete;
  routine& operator=(const routine&) = delete;
  ~routine() { reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  handle_type release() { return std::exchange(h_, {}); }

 private:
  explicit routine(handle_type h) : h_(h) {}
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  handle_type h_;
};

}  // namespace engine
