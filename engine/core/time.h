// Clocks and frame time. The runtime reads its clock once per frame; tests
// inject a manual_clock and advance it themselves.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class clock_source {
 public:
  virtual ~clock_source() = default;
  // Monotonic seconds since an arbitrary origin.
  virtual double seconds() const = 0;
};

class steady_clock_source final : public clock_source {
 public:
  double seconds() const override;
};

class manual_clock final : public clock_source {
 public:
  explicit manual_clock(double start = 0.0) : now_(start) {}
  double seconds() const override { return now_; }
  void advance(double dt) { now_ += dt; }
  void set(double t) { now_ = t; }

 private:
  double now_;
};

// The local wall clock (calendar time); replaceable in tests.
using wall_clock_fn = std::function<std::chrono::system_clock::time_point()>;

struct frame_time {
  float delta_time = 0.0f;           // scaled by time_scale
  float unscaled_delta_time = 0.0f;  // real frame time, capped at maximum_delta_time
  float time_scale = 1.0f;           // 0 stops scaled time
  double time = 0.0;                 // sum of scaled frame times
  double unscaled_time = 0.0;        // sum of unscaled frame times
  double realtime_since_startup = 0.0;
  std::uint64_t frame_count = 0;
  int target_frame_rate = 60;        // the main loop paces to this; <= 0 runs unpaced
  float maximum_delta_time = 1.0f / 3.0f;
};

}  // namespace engine
