// The component kinds of the interface toolkit (see CM_COMPONENT_KIND in
// engine/core/object.h): the classes its per-frame walks look for, each
// found on an object by one bit instead of a dynamic_cast.
#pragma once

#include "engine/core/object.h"

namespace engine::ui::kind_bits {

inline constexpr kind_mask rect_transform = 1u << 0;
inline constexpr kind_mask graphic = 1u << 1;
inline constexpr kind_mask text = 1u << 2;
inline constexpr kind_mask image = 1u << 3;
inline constexpr kind_mask canvas = 1u << 4;
inline constexpr kind_mask canvas_scaler = 1u << 5;
inline constexpr kind_mask canvas_group = 1u << 6;
inline constexpr kind_mask rect_mask = 1u << 7;
inline constexpr kind_mask layout_group = 1u << 8;
inline constexpr kind_mask layout_element = 1u << 9;
inline constexpr kind_mask content_size_fitter = 1u << 10;
inline constexpr kind_mask shadow = 1u << 11;
inline constexpr kind_mask outline = 1u << 12;

}  // namespace engine::ui::kind_bits
