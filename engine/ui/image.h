// Images: a sprite (or a plain colour) in an element's rectangle, drawn
// simple, nine-sliced, or filled (gauges and cooldown wipes).
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class image_type { simple, sliced, filled };
enum class fill_method { horizontal, vertical, radial_90, radial_180, radial_360 };

// Fill origins, by method (the value of image::fill_origin):
enum class origin_horizontal { left = 0, right = 1 };
enum class origin_vertical { bottom = 0, top = 1 };
enum class origin_90 { bottom_left = 0, top_left = 1, top_right = 2, bottom_right = 3 };
enum class origin_180 { bottom = 0, left = 1, top = 2, right = 3 };
enum class origin_360 { bottom = 0, right = 1, top = 2, left = 3 };

class image : public graphic {
 public:
  CM_COMPONENT_KIND(image, kind_bits::image);
  image() { add_kinds(kind); }

  const std::shared_ptr<const sprite>& get_sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<const sprite> s);

  image_type type() const { return type_; }
  void set_type(image_type t);
  bool preserve_aspect() const { return preserve_aspect_; }
  void set_preserve_aspect(bool on);
  // Sliced: draw the centre part.
  bool fill_center() const { return fill_center_; }
  void set_fill_center(bool on);
  // Texels per interface unit for the sliced borders, times this.
  float pixels_per_unit_multiplier() const { return ppu_multiplier_; }
  void set_pixels_per_unit_multiplier(float m);

  fill_method method() const { return fill_method_; }
  void set_fill_method(fill_method m);
  int fill_origin() const { return fill_origin_; }
  void set_fill_origin(int o);
  template <class E>
  void set_fill_origin(E o) { set_fill_origin(static_cast<int>(o)); }
  float fill_amount() const { return fill_amount_; }
  void set_fill_amount(float a);
  bool fill_clockwise() const { return fill_clockwise_; }
  void set_fill_clockwise(bool on);

  // Effects as on world sprites (engine::material, drawn through the
  // texture's made-once variants). A simple image (or a sliced one whose
  // sprite has no borders) draws through sprite drawing and gets every
  // effect, outline and hologram lines included; sliced and filled images
  // draw their mesh with the effects a mesh takes (no outline; hologram
  // lines follow the mesh's vertex rows).
  const engine::material& material() const { return material_; }
  void set_material(const engine::material& m) { material_ = m; }
  void clear_material() { material_ = {}; }
  // Hologram lines scroll by this many lines per second of scaled time.
  float hologram_speed = 2.0f;

  // Texture scroll and repeat for simple images (see engine::sprite_draw):
  // the sprite's region repeats `tiling` times over the rectangle, sampling
  // `uv_offset` regions further on (x right, y up). Sliced and filled images ignore
  // them.
  vec2 uv_offset() const { return uv_offset_; }
  void set_uv_offset(vec2 o) { uv_offset_ = o; }
  vec2 tiling() const { return tiling_; }
  void set_tiling(vec2 t) { tiling_ = t; }

  void submit(graphic_draw& ctx) override;

  // Sizes the rectangle to the sprite's pixel size.
  void set_native_size();

  const texture* main_texture() const override { return sprite_ ? sprite_->tex() : nullptr; }
  float preferred_width() const override;
  float preferred_height() const override;

 protected:
  void populate_mesh(mesh& m) override;

 private:
  void populate_simple(mesh& m, const rect& r);
  void populate_sliced(mesh& m, const rect& r, const rect* clip = nullptr);
  void populate_filled(mesh& m, const rect& r);
  // The sprite's texture rectangle as normalized uv: top-left and bottom-right.
  void sprite_uv(vec2& tl, vec2& br) const;
  rect aspect_fitted(const rect& r) const;

  std::shared_ptr<const sprite> sprite_;
  image_type type_ = image_type::simple;
  bool preserve_aspect_ = false;
  bool fill_center_ = true;
  float ppu_multiplier_ = 1.0f;
  fill_method fill_method_ = fill_method::radial_360;
  int fill_origin_ = 0;
  float fill_amount_ = 1.0f;
  bool fill_clockwise_ = true;
  engine::material material_;
  vec2 uv_offset_{0.0f, 0.0f};
  vec2 tiling_{1.0f, 1.0f};
};

}  // namespace engine::ui
