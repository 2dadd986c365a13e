// Keyed float curves and colour gradients over a time (or a 0..1 lifetime).
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class key_interp { linear, stepped, smooth };

class curve {
 public:
  struct key {
    float time = 0.0f;
    float value = 0.0f;
    // How the curve moves from this key to the next. Smooth keys use
    // tangents from the neighbouring keys (flat at the ends).
    key_interp interp = key_interp::linear;
  };

  curve() = default;
  curve(std::initializer_list<key> keys);
  static curve constant(float v) { return curve{{0.0f, v}}; }
  static curve line(float t0, float v0, float t1, float v1) { return curve{{t0, v0}, {t1, v1}}; }

  // Keys are kept sorted by time.
  void add(float time, float value, key_interp interp = key_interp::linear);
  const std::vector<key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  float start_time() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float end_time() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // Holds the first and last values outside the keys; 0 without keys.
  float evaluate(float t) const;

 private:
  void sort();
  std::vector<key> keys_;
};

class gradient {
 public:
  struct key {
    float time = 0.0f;
    color value;
  };

  gradient() = default;
  gradient(std::initializer_list<key> keys);
  static gradient constant(color c) { return gradient{{0.0f, c}}; }
  static gradient line(color a, color b) { return gradient{{0.0f, a}, {1.0f, b}}; }

  void add(float time, color c);
  const std::vector<key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  // White without keys.
  color evaluate(float t) const;

 private:
  void sort();
  std::vector<key> keys_;
};

}  // namespace engine
