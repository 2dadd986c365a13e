// Orthographic 2D cameras.
//
// A camera looks at the world around its object's position (its rotation
// turns the view; its scale is ignored). `orthographic_size` is half the
// visible height in world units; the visible width follows from the
// viewport's aspect ratio.
//
// Spaces:
//   world     units, x right, y up
//   screen    pixels of the camera's target (the screen, or its render
//             texture) from the lower-left corner, y up; z passes through
//   viewport  normalized over the camera's viewport rectangle: (0,0)
//             lower-left, (1,1) upper-right; z passes through
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {

enum class clear_flags {
  solid_color,  // fill the viewport with the background colour first
  depth_only,   // draw over what is there (2D: same as nothing)
  nothing,
};

class camera final : public component {
 public:
  camera();
  ~camera() override;

  float orthographic_size = 5.0f;
  // Normalized viewport on the target, from its lower-left corner.
  rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
  // Bit n set: objects on engine layer n are drawn.
  std::uint32_t culling_mask = 0xFFFFFFFFu;
  clear_flags clear = clear_flags::solid_color;
  color background{0.0f, 0.0f, 0.0f, 1.0f};
  // Cameras draw in ascending depth (ties: creation order).
  float depth = 0.0f;
  // Null: the screen. Otherwise the camera renders into this texture.
  std::shared_ptr<render_texture> target_texture;

  bool sees_layer(int layer) const {
    return layer >= 0 && layer < 32 && (culling_mask >> static_cast<unsigned>(layer) & 1u) != 0;
  }

  // Size of the target in pixels: the render texture's, else the screen's
  // (from the installed renderer; 1280x720 when there is none).
  vec2 target_size() const;
  // The viewport in target pixels, from the lower-left corner.
  rect pixel_rect() const;
  float aspect() const;
  // World units per target pixel.
  float units_per_pixel() const;

  // World -> target pixels (y down, top-left origin): what drawing uses.
  mat2d world_to_pixel_matrix() const;

  vec3 world_to_screen_point(vec3 world) const;
  vec3 screen_to_world_point(vec3 screen) const;
  vec3 world_to_viewport_point(vec3 world) const;
  vec3 viewport_to_world_point(vec3 viewport_point) const;
  vec3 screen_to_viewport_point(vec3 screen) const;
  vec3 viewport_to_screen_point(vec3 viewport_point) const;
  // World-space rectangle the camera sees (axis-aligned bounds when rotated).
  rect world_view_bounds() const;

  std::uint32_t serial() const { return serial_; }
  // Every live camera of the process (main thread only), in no set order.
  static const std::vector<camera*>& all();
  // The first enabled camera of the runtime tagged "MainCamera", else the
  // enabled one with the lowest depth drawing to the screen; null if none.
  static camera* main(const runtime& rt);

 private:
  std::uint32_t serial_ = 0;
  std::size_t slot_ = 0;
};

}  // namespace engine
