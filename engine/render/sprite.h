// Sprites and atlases.
//
// A sprite is a region of a texture with a pivot, nine-slice borders and a
// pixels-per-unit scale. Atlases are the baked index files under
// `<assets>/atlas/` (see scripts/bake/atlas/atlas.h for the format):
//   "atlas/common_new"            -> atlas/common_new.json + its pages
// Resource paths (register_render_loaders installs the loaders):
//   load<texture>("atlas/bg/game_type_1")      a PNG file (".png" added)
//   load<atlas>("atlas/common_new")            an atlas index
//   load<sprite>("atlas/common_new/test_a")    sprite "test_a" of that atlas
//   load<sprite>("some/picture")               a whole PNG as one sprite
// A sprite path is tried as an atlas sprite first (everything before the last
// '/' is the atlas), then as a plain PNG.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace engine {

// Nine-slice borders in texels.
struct borders {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
  constexpr bool any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
  constexpr bool operator==(const borders&) const = default;
};

class sprite final : public resource {
 public:
  static constexpr float k_default_pixels_per_unit = 100.0f;

  sprite() = default;
  // The whole texture (or a region of it). Pivot: normalized, from the
  // region's lower-left corner, y up (0.5, 0.5 is the centre).
  explicit sprite(std::shared_ptr<const texture> tex, std::string name = {});
  sprite(std::shared_ptr<const texture> tex, irect region, vec2 pivot = {0.5f, 0.5f}, borders border = {},
         float pixels_per_unit = k_default_pixels_per_unit, std::string name = {});

  const std::string& name() const { return name_; }
  const texture* tex() const { return tex_.get(); }
  const std::shared_ptr<const texture>& texture_ptr() const { return tex_; }
  const irect& region() const { return region_; }
  vec2 pivot() const { return pivot_; }
  const borders& border() const { return border_; }
  float pixels_per_unit() const { return ppu_; }

  // Size in texels and in world units (texels / pixels per unit).
  vec2 pixel_size() const { return {static_cast<float>(region_.w), static_cast<float>(region_.h)}; }
  vec2 world_size() const { return pixel_size() / ppu_; }
  // The sprite's rectangle in its local space (world units, pivot at 0,0).
  rect local_bounds() const;

  void set_pivot(vec2 p) { pivot_ = p; }
  void set_border(const borders& b) { border_ = b; }
  void set_pixels_per_unit(float ppu) { ppu_ = ppu > 0.0f ? ppu : k_default_pixels_per_unit; }

 private:
  std::shared_ptr<const texture> tex_;
  irect region_;
  vec2 pivot_{0.5f, 0.5f};
  borders border_;
  float ppu_ = k_default_pixels_per_unit;
  std::string name_;
};

class atlas final : public resource {
 public:
  // Parses an index (the baked JSON). Page files are loaded relative to
  // `folder`. Null with `error` set on bad input.
  static std::shared_ptr<atlas> parse(const std::string& json_text, const std::string& folder, std::string& error);

  const std::string& name() const { return name_; }
  // A sprite by name, null when missing.
  std::shared_ptr<sprite> find(const std::string& sprite_name) const;
  std::vector<std::string> sprite_names() const;
  std::size_t page_count() const { return pages_.size(); }
  const std::shared_ptr<texture>& page(std::size_t i) const { return pages_[i]; }

  // Every sprite of this atlas uses this scale (default 100 texels per unit).
  void set_pixels_per_unit(float ppu);

 private:
  std::string name_;
  std::vector<std::shared_ptr<texture>> pages_;
  std::map<std::string, std::shared_ptr<sprite>> sprites_;
};

// Installs the texture, atlas and sprite loaders on a cache. The renderer
// does this when installed; tools without a renderer can call it directly.
void register_render_loaders(resource_cache& cache);

}  // namespace engine
