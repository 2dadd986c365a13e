// Easing functions: map a time fraction in [0, 1] to a progress fraction.
// Every ease gives 0 at 0 and 1 at 1; back and elastic overshoot between.
#pragma once

#include <string_view>

namespace engine {

enum class ease {
  linear,
  in_sine, out_sine, in_out_sine,
  in_quad, out_quad, in_out_quad,
  in_cubic, out_cubic, in_out_cubic,
  in_quart, out_quart, in_out_quart,
  in_quint, out_quint, in_out_quint,
  in_expo, out_expo, in_out_expo,
  in_circ, out_circ, in_out_circ,
  in_back, out_back, in_out_back,
  in_elastic, out_elastic, in_out_elastic,
  in_bounce, out_bounce, in_out_bounce,
};

// The overshoot of the back eases (about 10 % past the end for out_back).
constexpr float k_back_overshoot = 1.70158f;

// `overshoot` only affects the back eases.
float evaluate_ease(ease e, float t, float overshoot = k_back_overshoot);

// "out_quad" -> ease::out_quad; false for an unknown name.
bool parse_ease(std::string_view name, ease& out);
std::string_view ease_name(ease e);

}  // namespace engine
