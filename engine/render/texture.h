// Textures: CPU pixels (ARGB8888, straight alpha) plus a GPU copy that is made
// lazily by whichever renderer first draws them. A texture can therefore be
// loaded or built before any renderer exists (headless tools, tests), and it
// survives a renderer being recreated (window mode switch): it is simply
// uploaded again.
//
// Pixel rectangles on a texture (`irect`) use image conventions: origin at
// the top-left texel, y down, in texels.
//
// Material variants (grey, white silhouette, outline, dissolve steps) are
// derived from the CPU pixels once, on first use, and cached on the texture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/resources.h"

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Integer rectangle in texels (or target pixels): origin top-left, y down.
struct irect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr bool operator==(const irect&) const = default;
};

enum class blend_mode {
  normal,    // straight alpha: dst = src*a + dst*(1-a)
  additive,  // dst = src*a + dst
  multiply,  // dst = src*dst (colour modulate)
  none,      // copy, alpha included
};

// Derived pixel sets of one texture, built once from its pixels.
enum class texture_variant : std::uint8_t {
  base,
  grey,     // luminance in r, g and b; alpha kept
  white,    // white silhouette: rgb = 255, alpha kept (for tint / flash passes)
};

class texture : public resource {
 public:
  // Pixels are ARGB8888 (0xAARRGGBB per texel, straight alpha), row-major.
  texture(int width, int height, std::vector<std::uint32_t> pixels);
  texture(int width, int height, std::uint32_t fill = 0);
  ~texture() override;
  texture(const texture&) = delete;
  texture& operator=(const texture&) = delete;

  // Loads a PNG (or any format SDL_image reads); null with `error` set.
  static std::shared_ptr<texture> load_file(const std::string& file, std::string& error);
  // Opens a PNG whose pixels are decoded when they are first needed (drawn,
  // read or derived from): its header gives the size at once, so an atlas of
  // many pages costs nothing until a page is used. A file that is missing or
  // is no PNG is refused here (null, `error` set); a file whose picture turns
  // out damaged on decoding logs an error then and stays transparent. Other
  // image formats are decoded at once, as by load_file.
  static std::shared_ptr<texture> open_file(const std::string& file, std::string& error);
  // False while an opened file still waits to be decoded.
  bool decoded() const { return pending_file_.empty(); }
  // Copies any SDL surface (converted to ARGB8888). Null on bad input.
  static std::shared_ptr<texture> from_surface(SDL_Surface* surface, std::string* error = nullptr);

  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<std::uint32_t>& pixels() const {
    settle();
    return px_;
  }
  std::uint32_t pixel(int x, int y) const {
    settle();
    return px_[static_cast<std::size_t>(y) * w_ + x];
  }

  // Replaces the pixels (same size or a new one); drops the GPU copy and all
  // derived variants. For text and other textures built at run time.
  void set_pixels(int width, int height, std::vector<std::uint32_t> pixels);

  // Linear filtering when scaled (default: linear, as the art is painted).
  void set_linear_filter(bool on);
  bool linear_filter() const { return linear_; }

  // A derived texture (same size as this one); `this` for texture_variant::base.
  const texture& variant(texture_variant v) const;
  // The alpha-dissolve variant for `step` of `steps` (texels whose noise value
  // is below step/steps become transparent). step 0 is this texture.
  const texture& dissolve_variant(int step, int steps) const;
  // A white silhouette of the region, dilated by `radius` texels; its size is
  // region + 2*radius each way. For outlines drawn behind a sprite.
  const texture& outline_variant(const irect& region, int radius) const;

  // True for textures a camera renders into (see render_texture).
  virtual bool is_target() const { return false; }

  // --- renderer side (used by the renderer; not needed by drawing code) ----
  // The GPU texture on `r`, uploading when needed. Null on failure.
  SDL_Texture* gpu(SDL_Renderer* r, unsigned renderer_serial) const;
  // Bumped whenever the pixels change.
  unsigned long long revision() const { return revision_; }
  // A number no other texture of the process has (caches key on it, never
  // on an address that a later texture may reuse).
  std::uint64_t id() const { return id_; }

 protected:
  void drop_gpu() const;
  // Decodes the opened file when it has not been yet (every reader of px_
  // goes through it).
  void settle() const {
    if (!pending_file_.empty()) decode_pending();
  }

  int w_ = 0;
  int h_ = 0;
  mutable std::vector<std::uint32_t> px_;
  bool linear_ = true;
  unsigned long long revision_ = 1;
  std::uint64_t id_ = 0;

  mutable SDL_Texture* gpu_ = nullptr;
  mutable SDL_Renderer* gpu_owner_ = nullptr;
  mutable unsigned gpu_serial_ = 0;
  mutable unsigned long long gpu_revision_ = 0;

 private:
  struct deferred {};
  texture(deferred, int width, int height, std::string file);
  void decode_pending() const;

  // The file still to decode; empty once decoded (or never opened lazily).
  mutable std::string pending_file_;
  mutable std::map<std::tuple<int, int, int, int, int, int>, std::unique_ptr<texture>> variants_;
};

// A texture cameras render into; its content lives on the GPU only and is
// redrawn every frame by the camera that targets it. Its CPU pixels stay
// empty-transparent (variants of a render texture are not available).
class render_texture final : public texture {
 public:
  render_texture(int width, int height);
  bool is_target() const override { return true; }
  // Changes the size (the next frame renders at the new size).
  void resize(int width, int height);
  // Reads the current content back (ARGB8888). Empty when never rendered.
  std::vector<std::uint32_t> read_pixels() const;

  // renderer side
  SDL_Texture* target(SDL_Renderer* r, unsigned renderer_serial) const;

 private:
  friend class renderer;
  mutable bool rendered_ = false;
};

}  // namespace engine
