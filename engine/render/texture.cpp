/*
 * Keeps texels on the CPU and mirrors them to an SDL texture on demand, with lazy PNG decoding and
 * cached derived pictures. Opening a PNG records just its size; the first reader of the texels
 * triggers the decode through settle(), and gpu() uploads when the renderer or the revision has
 * changed. Changing the texels bumps the revision and discards the derived pictures. GPU handles
 * are tagged with a renderer serial, and a registry of live serials decides whether a handle may
 * still be passed to SDL. Render textures reuse the same handle fields, but their content comes
 * from the GPU and is read back on request.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>

#include "engine/core/log.h"
#include "engine/render/detail.h"
#include "engine/render/png_memory.h"

namespace engine {

namespace render_detail {
namespace {
std::set<unsigned>& live_renderers() {
  static std::set<unsigned> s;
  return s;
}
// Starts at 1 because serial 0 marks a texture without a GPU copy.
unsigned next_serial = 1;
}  // namespace

unsigned register_renderer() {
  const unsigned s = next_serial++;
  live_renderers().insert(s);
  return s;
}
void unregister_renderer(unsigned serial) { live_renderers().erase(serial); }
bool renderer_alive(unsigned serial) { return serial != 0 && live_renderers().count(serial) != 0; }
}  // namespace render_detail

namespace {

constexpr std::uint32_t alpha_of(std::uint32_t p) { return p >> 24; }

// A stable integer hash of a texel position (the dissolve noise must be the
// same on every run and platform).
std::uint32_t hash2(std::uint32_t x, std::uint32_t y) {
  // Unsigned arithmetic wraps by definition, which is what makes the result the same everywhere.
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u;
  h ^= h >> 13;
  h *= 0x85ebca6bu;
  h ^= h >> 16;
  return h;
}

// Value noise in 0..255: bilinear blend of hashed corners of 4-texel cells,
// with a little per-texel grain so the edge of a dissolve is not smooth.
int noise_at(int x, int y) {
  constexpr int cell = 4;
  const int cx = x / cell, cy = y / cell;
  const int fx = x % cell, fy = y % cell;
  auto corner = [](int i, int j) { return static_cast<int>(hash2(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j)) & 255u); };
  const int v00 = corner(cx, cy), v10 = corner(cx + 1, cy);
  const int v01 = corner(cx, cy + 1), v11 = corner(cx + 1, cy + 1);
  // The weights are the distances to the cell's sides. Texel (5, 2) lies in cell (1, 0) with fx 1
  // and fy 2, so top is v00 * 3 + v10 * 1, and top and bottom then count 2 each. Both passes scale
  // by 4, hence the division by 16.
  const int top = v00 * (cell - fx) + v10 * fx;
  const int bottom = v01 * (cell - fx) + v11 * fx;
  const int smooth = (top * (cell - fy) + bottom * fy) / (cell * cell);
  // Shifts the noise by -16 to 15, so the sum can leave 0..255 and is clamped.
  const int grain = static_cast<int>(hash2(static_cast<std::uint32_t>(x) + 7919u, static_cast<std::uint32_t>(y)) & 31u) - 16;
  return std::clamp(smooth + grain, 0, 255);
}

}  // namespace

static std::uint64_t next_texture_id() {
  static std::atomic<std::uint64_t> next{1};
  // Atomic so that textures created on different threads get distinct ids. Relaxed order is
  // enough, since nothing else is synchronised through the counter.
  return next.fetch_add(1, std::memory_order_relaxed);
}

texture::texture(int width, int height, std::vector<std::uint32_t> pixels)
    : w_(std::max(0, width)), h_(std::max(0, height)), px_(std::move(pixels)), id_(next_texture_id()) {
  // Pads a short vector with transparent texels and cuts a long one. Readers index px_ by w_ and
  // h_ without checks, so its size must match them.
  px_.resize(static_cast<std::size_t>(w_) * h_, 0u);
}

// px_ is sized from w_ and h_, which relies on those two being declared before it in the class.
texture::texture(int width, int height, std::uint32_t fill)
    : w_(std::max(0, width)), h_(std::max(0, height)), px_(static_cast<std::size_t>(w_) * h_, fill),
      id_(next_texture_id()) {}

texture::~texture() { drop_gpu(); }

void texture::drop_gpu() const {
  // SDL frees a renderer's textures along with the renderer, so after its end the handle dangles
  // and may just be forgotten. The serial is compared, not the address, because a new renderer can
  // reuse an old address.
  if (gpu_ && render_detail::renderer_alive(gpu_serial_)) SDL_DestroyTexture(gpu_);
  gpu_ = nullptr;
  gpu_owner_ = nullptr;
  gpu_serial_ = 0;
  gpu_revision_ = 0;
}

namespace {

// The surface's texels as ARGB8888, row by row (no texel written twice).
bool surface_pixels(SDL_Surface* surface, std::vector<std::uint32_t>& out, std::string* error) {
  // A surface already in the right format is used directly and still belongs to the caller; just a
  // converted copy is freed below.
  SDL_Surface* conv = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!conv) {
    if (error) *error = std::string("cannot convert surface: ") + SDL_GetError();
    return false;
  }
  out.clear();
  out.reserve(static_cast<std::size_t>(conv->w) * conv->h);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    // Rows are stepped by pitch in bytes, which can exceed w * 4 when the surface pads its rows.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(conv->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * conv->pitch);
    out.insert(out.end(), row, row + conv->w);
  }
  SDL_UnlockSurface(conv);
  if (conv != surface) SDL_FreeSurface(conv);
  return true;
}

// The size a PNG file's header gives: the signature, then the IHDR chunk with
// width and height (big-endian). False when the file cannot be read or is no
// PNG.
bool png_size(const std::string& file, int& w, int& h, bool& is_png, std::string& error) {
  is_png = false;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    error = "cannot load image " + file + ": " + SDL_GetError();
    return false;
  }
  std::uint8_t head[24];
  const std::size_t got = SDL_RWread(rw, head, 1, sizeof head);
  SDL_RWclose(rw);
  std::uint32_t pw = 0, ph = 0;
  // No PNG header is not a failure here: the result is true with is_png still false, and
  // open_file() then hands the file to load_file().
  if (!png_header_size(head, got, pw, ph)) return true;
  // The art's pages are a few thousand texels a side at most; a header that
  // claims more is damaged (and would make a vast transparent stand-in).
  constexpr std::uint32_t max_side = 8192;
  if (pw == 0 || ph == 0 || pw > max_side || ph > max_side) {
    error = "cannot load image " + file + ": a picture of " + std::to_string(pw) + "x" + std::to_string(ph) +
            " texels is refused";
    return false;
  }
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  is_png = true;
  return true;
}

}  // namespace

std::shared_ptr<texture> texture::from_surface(SDL_Surface* surface, std::string* error) {
  if (!surface) {
    if (error) *error = "no surface";
    return nullptr;
  }
  std::vector<std::uint32_t> px;
  if (!surface_pixels(surface, px, error)) return nullptr;
  return std::make_shared<texture>(surface->w, surface->h, std::move(px));
}

std::shared_ptr<texture> texture::load_file(const std::string& file, std::string& error) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) {
    error = "cannot load image " + file + ": " + IMG_GetError();
    return nullptr;
  }
  auto t = from_surface(s, &error);
  SDL_FreeSurface(s);
  if (!t && error.empty()) error = "cannot load image " + file;
  return t;
}

// Leaves px_ empty although the size is set. This is the state in which px_ doesn't match w_ and
// h_, and it lasts until settle() runs.
texture::texture(deferred, int width, int height, std::string file)
    : w_(width), h_(height), id_(next_texture_id()), pending_file_(std::move(file)) {}

std::shared_ptr<texture> texture::open_file(const std::string& file, std::string& error) {
  int w = 0, h = 0;
  bool is_png = false;
  if (!png_size(file, w, h, is_png, error)) return nullptr;
  if (!is_png) return load_file(file, error);
  // The constructor is private, so make_shared can't reach it.
  return std::shared_ptr<texture>(new texture(deferred{}, w, h, file));
}

void texture::decode_pending() const {
  // The name is taken out before decoding, so a file is tried once even if it fails. The explicit
  // clear() is needed because a moved-from string has no specified content, and an empty name is
  // what marks the texture as decoded.
  const std::string file = std::move(pending_file_);
  pending_file_.clear();
  std::string error;
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) {
    error = std::string("cannot decode image: ") + IMG_GetError();
  } else {
    // The header's size has already been given out, for instance to check atlas regions, so a
    // picture of another size is rejected and w_ and h_ stay as they were.
    if (s->w != w_ || s->h != h_)
      error = "the picture is " + std::to_string(s->w) + "x" + std::to_string(s->h) + ", its header said " +
              std::to_string(w_) + "x" + std::to_string(h_);
    else
      surface_pixels(s, px_, &error);
    SDL_FreeSurface(s);
  }
  if (error.empty() && px_.size() == static_cast<std::size_t>(w_) * h_) return;
  CM_ENGINE_ERROR("engine.texture", file + ": " + (error.empty() ? "cannot decode image" : error) +
                                        "; drawn transparent");
  // Restores the full texel count after a failure, so later readers can index as usual.
  px_.assign(static_cast<std::size_t>(w_) * h_, 0u);
}

void texture::set_pixels(int width, int height, std::vector<std::uint32_t> pixels) {
  // Without this, a later settle() would decode the old file over the new texels.
  pending_file_.clear();
  const bool resized = width != w_ || height != h_;
  w_ = std::max(0, width);
  h_ = std::max(0, height);
  px_ = std::move(pixels);
  px_.resize(static_cast<std::size_t>(w_) * h_, 0u);
  ++revision_;
  // Destroys the derived textures, so references returned earlier by variant(), dissolve_variant()
  // or outline_variant() end here.
  variants_.clear();
  // At an unchanged size the GPU texture is kept, and gpu() refills it because the revision moved
  // on.
  if (resized) drop_gpu();
}

void texture::set_linear_filter(bool on) {
  if (linear_ == on) return;
  linear_ = on;
  if (gpu_ && render_detail::renderer_alive(gpu_serial_))
    SDL_SetTextureScaleMode(gpu_, on ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

const texture& texture::variant(texture_variant v) const {
  if (v == texture_variant::base || is_target()) return *this;
  // The first element tells the kinds apart: grey is 1 and white is 2 from the enum, dissolve uses
  // 3 and outline 4. A new enum value must not collide with those last two.
  const auto key = std::make_tuple(static_cast<int>(v), 0, 0, 0, 0, 0);
  auto it = variants_.find(key);
  if (it != variants_.end()) return *it->second;
  settle();
  std::vector<std::uint32_t> out(px_.size());
  for (std::size_t i = 0; i < px_.size(); ++i) {
    const std::uint32_t p = px_[i];
    const std::uint32_t a = p & 0xFF000000u;
    if (v == texture_variant::grey) {
      const std::uint32_t r = (p >> 16) & 255u, g = (p >> 8) & 255u, b = p & 255u;
      // The weights add up to 256 and the 128 rounds, so full white stays 255: (255 * 256 + 128)
      // >> 8.
      const std::uint32_t l = (r * 77u + g * 150u + b * 29u + 128u) >> 8;
      out[i] = a | l << 16 | l << 8 | l;
    } else {
      out[i] = a | 0x00FFFFFFu;
    }
  }
  auto t = std::make_unique<texture>(w_, h_, std::move(out));
  t->linear_ = linear_;
  // The map owns each variant through a unique_ptr, so returned references stay valid while more
  // variants are added.
  return *variants_.emplace(key, std::move(t)).first->second;
}

const texture& texture::dissolve_variant(int step, int steps) const {
  if (steps <= 0 || step <= 0 || is_target()) return *this;
  step = std::min(step, steps);
  const auto key = std::make_tuple(3, step, steps, 0, 0, 0);
  auto it = variants_.find(key);
  if (it != variants_.end()) return *it->second;
  // Step 1 of 4 gives 64. The last step gives 256, above the highest noise value of 255, so no
  // texel survives. The noise doesn't depend on the step, so with the same steps a texel once gone
  // stays gone.
  const int threshold = step * 256 / steps;
  settle();
  std::vector<std::uint32_t> out(px_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      if (noise_at(x, y) < threshold) out[static_cast<std::size_t>(y) * w_ + x] &= 0x00FFFFFFu;
    }
  }
  auto t = std::make_unique<texture>(w_, h_, std::move(out));
  t->linear_ = linear_;
  return *variants_.emplace(key, std::move(t)).first->second;
}

const texture& texture::outline_variant(const irect& region_in, int radius) const {
  irect region = region_in;
  if (region.empty()) region = {0, 0, w_, h_};
  // The origin is clamped before the size, which depends on it: on a texture 100 wide, x 90 and w
  // 20 become w 10. Clamping before the key is built also lets equivalent requests share one cache
  // entry.
  region.x = std::clamp(region.x, 0, w_);
  region.y = std::clamp(region.y, 0, h_);
  region.w = std::clamp(region.w, 0, w_ - region.x);
  region.h = std::clamp(region.h, 0, h_ - region.y);
  radius = std::clamp(radius, 0, 64);
  const auto key = std::make_tuple(4, region.x, region.y, region.w, region.h, radius);
  auto it = variants_.find(key);
  if (it != variants_.end()) return *it->second;
  const int ow = region.w + 2 * radius, oh = region.h + 2 * radius;
  // Offsets inside the disc of the radius.
  std::vector<std::pair<int, int>> disc;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius) disc.emplace_back(dx, dy);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(ow) * oh, 0u);
  settle();
  // A render target has no CPU picture to trace, so its outline stays fully transparent at the
  // enlarged size.
  if (!is_target()) {
    for (int y = 0; y < oh; ++y) {
      for (int x = 0; x < ow; ++x) {
        std::uint32_t best = 0;
        for (const auto& [dx, dy] : disc) {
          const int sx = x - radius + dx, sy = y - radius + dy;
          // Neighbours are limited to the region, not the texture, so adjoining sprites on an
          // atlas page don't leak into the outline.
          if (sx < 0 || sy < 0 || sx >= region.w || sy >= region.h) continue;
          best = std::max(best, alpha_of(px_[static_cast<std::size_t>(region.y + sy) * w_ + region.x + sx]));
          // 255 is the highest alpha, so the rest of the disc can't change the result.
          if (best == 255u) break;
        }
        out[static_cast<std::size_t>(y) * ow + x] = best << 24 | 0x00FFFFFFu;
      }
    }
  }
  auto t = std::make_unique<texture>(ow, oh, std::move(out));
  t->linear_ = linear_;
  return *variants_.emplace(key, std::move(t)).first->second;
}

SDL_Texture* texture::gpu(SDL_Renderer* r, unsigned renderer_serial) const {
  if (!r || w_ <= 0 || h_ <= 0) return nullptr;
  if (gpu_ && gpu_serial_ == renderer_serial && gpu_revision_ == revision_) return gpu_;
  // A copy from another renderer can't be used on this one. If just the revision is stale, the
  // texture is kept and updated in place; its size still fits because set_pixels() drops it on a
  // resize.
  if (gpu_ && gpu_serial_ != renderer_serial) drop_gpu();
  if (!gpu_) {
    gpu_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w_, h_);
    if (!gpu_) return nullptr;
    gpu_owner_ = r;
    gpu_serial_ = renderer_serial;
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu_, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  settle();
  SDL_UpdateTexture(gpu_, nullptr, px_.data(), w_ * 4);
  gpu_revision_ = revision_;
  return gpu_;
}

// --- render_texture -------------------------------------------------------------

render_texture::render_texture(int width, int height) : texture(width, height, 0u) {}

void render_texture::resize(int width, int height) {
  if (width == w_ && height == h_) return;
  set_pixels(width, height, {});
  drop_gpu();
  rendered_ = false;
}

SDL_Texture* render_texture::target(SDL_Renderer* r, unsigned renderer_serial) const {
  if (!r || w_ <= 0 || h_ <= 0) return nullptr;
  if (gpu_ && gpu_serial_ == renderer_serial) return gpu_;
  drop_gpu();
  gpu_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
  if (!gpu_) return nullptr;
  gpu_owner_ = r;
  gpu_serial_ = renderer_serial;
  // Marks the target as current so that gpu() returns it as it is, instead of uploading the blank
  // CPU texels over the rendered picture.
  gpu_revision_ = revision_;
  // A newly created target holds no picture yet, so read_pixels() returns nothing until this flag
  // is set again.
  rendered_ = false;
  SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(gpu_, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return gpu_;
}

std::vector<std::uint32_t> render_texture::read_pixels() const {
  std::vector<std::uint32_t> out;
  if (!gpu_ || !rendered_ || !render_detail::renderer_alive(gpu_serial_)) return out;
  // SDL reads from the current render target, so this texture is bound for the read and the
  // previous target is put back even when the read fails.
  SDL_Texture* prev = SDL_GetRenderTarget(gpu_owner_);
  if (SDL_SetRenderTarget(gpu_owner_, gpu_) != 0) return out;
  out.resize(static_cast<std::size_t>(w_) * h_);
  if (SDL_RenderReadPixels(gpu_owner_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w_ * 4) != 0) out.clear();
  SDL_SetRenderTarget(gpu_owner_, prev);
  return out;
}

}  // namespace engine
