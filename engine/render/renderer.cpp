#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "engine/core/hash.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/detail.h"
#include "engine/render/software_raster.h"

namespace engine {

// The draw list's pixel vertices are handed to SDL as they are.
static_assert(sizeof(draw_list::pixel_vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(draw_list::pixel_vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(draw_list::pixel_vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(draw_list::pixel_vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// The runtime service that owns an installed renderer. A slot rather than the
// renderer itself, so a failed install leaves the installed one in place and
// nothing outside this file can replace the renderer behind its system's back.
struct renderer_slot {
  std::shared_ptr<renderer> r;
  int system_id = 0;
  ~renderer_slot() {
    // find() answers null while the renderer is going away.
    auto dying = std::move(r);
  }
};

SDL_BlendMode sdl_blend(blend_mode b) {
  switch (b) {
    case blend_mode::normal: return SDL_BLENDMODE_BLEND;
    case blend_mode::additive: return SDL_BLENDMODE_ADD;
    case blend_mode::multiply: return SDL_BLENDMODE_MOD;
    case blend_mode::none: return SDL_BLENDMODE_NONE;
  }
  return SDL_BLENDMODE_BLEND;
}

std::uint8_t to_u8(float c) { return static_cast<std::uint8_t>(std::lround(clamp01(c) * 255.0f)); }

// True when a and b share a pixel (what intersect_rects(a, b) is not empty for).
bool overlaps(const irect& a, const irect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

irect intersect_rects(const irect& a, const irect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A camera's viewport in target pixels (y down), within the target.
irect viewport_pixels(const camera& cam, int tw, int th) {
  const rect pr = cam.pixel_rect();
  const int x0 = static_cast<int>(std::lround(pr.x)), x1 = static_cast<int>(std::lround(pr.x + pr.w));
  const int y0 = static_cast<int>(std::lround(th - (pr.y + pr.h))), y1 = static_cast<int>(std::lround(th - pr.y));
  irect vp{std::max(x0, 0), std::max(y0, 0), 0, 0};
  vp.w = std::min(x1, tw) - vp.x;
  vp.h = std::min(y1, th) - vp.y;
  return vp;
}

}  // namespace

renderer::renderer(const renderer_config& cfg) : cfg_(cfg) {
  if (cfg_.width <= 0 || cfg_.height <= 0) {
    error_ = "renderer size must be positive";
    return;
  }
  fullscreen_ = cfg_.fullscreen;
  if (cfg_.mode == renderer_config::backend::surface) {
    create_surface_renderer(cfg_.width, cfg_.height);
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("cannot start SDL video: ") + SDL_GetError();
    return;
  }
  video_init_ = true;
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (cfg_.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (cfg_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(cfg_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cfg_.width,
                             cfg_.height, flags);
  if (!window_) {
    error_ = std::string("cannot create window: ") + SDL_GetError();
    return;
  }
  int index = -1;
  if (cfg_.force_software) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "software") index = i;
    }
  }
  Uint32 rflags = cfg_.force_software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (cfg_.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
  rflags |= SDL_RENDERER_TARGETTEXTURE;
  sdl_renderer_ = SDL_CreateRenderer(window_, index, rflags);
  if (!sdl_renderer_) sdl_renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!sdl_renderer_) {
    error_ = std::string("cannot create renderer: ") + SDL_GetError();
    return;
  }
  serial_ = render_detail::register_renderer();
  software_ = driver_name() == "software";
}

bool renderer::create_surface_renderer(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error_ = std::string("cannot create surface: ") + SDL_GetError();
    return false;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    error_ = std::string("cannot create software renderer: ") + SDL_GetError();
    SDL_FreeSurface(s);
    return false;
  }
  destroy_sdl();
  surface_ = s;
  sdl_renderer_ = r;
  raster_ = std::make_unique<software_raster>(s->pixels, s->w, s->h, s->pitch);
  if (!raster_->ok()) raster_.reset();
  last_frame_valid_ = false;
  stale_ = true;
  serial_ = render_detail::register_renderer();
  software_ = true;
  error_.clear();
  return true;
}

void renderer::destroy_sdl() {
  raster_.reset();
  sdl_pending_ = false;
  if (sdl_renderer_) {
    render_detail::unregister_renderer(serial_);
    SDL_DestroyRenderer(sdl_renderer_);
    sdl_renderer_ = nullptr;
  }
  if (surface_) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
}

renderer::~renderer() {
  destroy_sdl();
  if (window_) SDL_DestroyWindow(window_);
  if (video_init_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

renderer* renderer::install(runtime& rt, const renderer_config& cfg, std::string* error) {
  auto r = std::make_shared<renderer>(cfg);
  if (!r->ok()) {
    if (error) *error = r->error();
    return nullptr;
  }
  auto* slot = rt.service<renderer_slot>();
  if (!slot) slot = &rt.emplace_service<renderer_slot>();
  if (slot->r) {
    rt.remove_system(slot->system_id);
    auto old = std::move(slot->r);  // find() no longer answers the old one while it goes
  }
  register_render_loaders(rt.resources());
  r->installed_ = &rt;
  slot->r = r;
  // The system only borrows the renderer: the slot owns it. Holding it for
  // the length of a frame keeps it alive should something replace it meanwhile.
  std::weak_ptr<renderer> weak = r;
  slot->system_id = rt.add_system(phase::render, 0, [weak](runtime& run) {
    if (auto self = weak.lock()) self->on_frame(run);
  });
  return r.get();
}

renderer* renderer::find(const runtime& rt) {
  const auto* slot = rt.service<renderer_slot>();
  return slot ? slot->r.get() : nullptr;
}

std::string renderer::driver_name() const {
  SDL_RendererInfo info;
  if (!sdl_renderer_ || SDL_GetRendererInfo(sdl_renderer_, &info) != 0) return {};
  return info.name;
}

int renderer::width() const {
  if (surface_) return surface_->w;
  int w = 0, h = 0;
  if (sdl_renderer_) SDL_GetRendererOutputSize(sdl_renderer_, &w, &h);
  return w;
}

int renderer::height() const {
  if (surface_) return surface_->h;
  int w = 0, h = 0;
  if (sdl_renderer_) SDL_GetRendererOutputSize(sdl_renderer_, &w, &h);
  return h;
}

void renderer::set_size(int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (window_) {
    if (fullscreen_) set_fullscreen(false);
    SDL_SetWindowSize(window_, w, h);
  } else if (surface_ && (surface_->w != w || surface_->h != h)) {
    // A new surface needs a new software renderer; textures upload again.
    create_surface_renderer(w, h);
  }
  cfg_.width = w;
  cfg_.height = h;
}

void renderer::set_layout(window_layout layout) {
  if (layout == window_layout::portrait)
    set_size(720, 1280);
  else
    set_size(1280, 720);
}

void renderer::set_fullscreen(bool on) {
  fullscreen_ = on;
  if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// --- frame ---------------------------------------------------------------------------

void renderer::on_frame(runtime& rt) {
  if (draws_on_request()) {
    const unsigned long long frame = rt.time().frame_count;
    const bool due = draw_requested_ || (draw_every_ > 0 && frame % static_cast<unsigned long long>(draw_every_) == 0);
    if (!due) {
      stale_ = true;
      return;
    }
  }
  render(rt);
  present();
}

bool renderer::ensure_drawn() {
  if (!sdl_renderer_) return false;
  if (stale_ && installed_) render(*installed_);
  return !stale_;
}

void renderer::flush_sdl() {
  if (sdl_pending_) {
    SDL_RenderFlush(sdl_renderer_);
    sdl_pending_ = false;
  }
}

void renderer::render(runtime& rt) {
  stats_ = {};
  if (!sdl_renderer_) return;
  draw_requested_ = false;
  ++frames_drawn_;
  if (&rt == installed_) stale_ = false;
  SDL_SetRenderTarget(sdl_renderer_, nullptr);
  current_target_ = nullptr;
  SDL_RenderSetClipRect(sdl_renderer_, nullptr);
  // The lists below are kept from frame to frame (a frame allocates none).
  std::vector<camera*>& cams = cams_;
  cams.clear();
  for (camera* c : camera::all())
    if (c->is_active_and_enabled() && &c->rt() == &rt) cams.push_back(c);
  if (!raster_) {
    SDL_SetRenderDrawBlendMode(sdl_renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_renderer_, to_u8(screen_clear.r), to_u8(screen_clear.g), to_u8(screen_clear.b),
                           to_u8(screen_clear.a));
    SDL_RenderClear(sdl_renderer_);
  }

  // Cameras that fill render textures go first, so screen cameras can show
  // this frame's picture; each group in ascending depth.
  std::sort(cams.begin(), cams.end(), [](const camera* a, const camera* b) {
    const bool ta = a->target_texture != nullptr, tb = b->target_texture != nullptr;
    if (ta != tb) return ta;
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->serial() < b->serial();
  });

  std::vector<drawable*>& world = world_;
  std::vector<drawable*>& overlay = overlay_;
  world.clear();
  overlay.clear();
  for (drawable* d : drawable::all()) {
    if (!d->is_active_and_enabled() || &d->rt() != &rt) continue;
    (d->space() == draw_space::screen_overlay ? overlay : world).push_back(d);
  }
  // Stable visiting order: creation order.
  auto by_serial = [](const drawable* a, const drawable* b) { return a->serial() < b->serial(); };
  std::sort(world.begin(), world.end(), by_serial);
  std::sort(overlay.begin(), overlay.end(), by_serial);

  if (raster_) {
    for (camera* c : cams)
      if (c->target_texture) draw_camera(rt, *c, world);
    draw_screen(rt, cams, world, overlay);
  } else {
    for (camera* c : cams) draw_camera(rt, *c, world);
    if (!overlay.empty()) {
      SDL_SetRenderTarget(sdl_renderer_, nullptr);
      current_target_ = nullptr;
      const int w = width(), h = height();
      mat2d view;
      view.d = -1.0f;
      view.ty = static_cast<float>(h);
      list_.clear();
      list_.begin(view, w, h, {0, 0, w, h});
      list_.set_camera(nullptr);
      list_.time = rt.time().time;
      for (drawable* d : overlay) {
        list_.set_sort(d->default_sort_key());
        d->draw(list_);
      }
      execute(list_);
    }
  }
  SDL_SetRenderTarget(sdl_renderer_, nullptr);
  current_target_ = nullptr;
  SDL_RenderSetClipRect(sdl_renderer_, nullptr);
  if (surface_) SDL_RenderFlush(sdl_renderer_);
  sdl_pending_ = false;
  if (raster_) {
    raster_->end_frame();
    stats_.cache_bytes = raster_->cache_bytes();
  }
}

// --- headless screen: drawn where it changed ---------------------------------------------

namespace {

// Everything that decides an item's pixels: its texture and that texture's
// content, blend, flash, clip and geometry. A render texture's picture may
// change every frame, so an item showing one never matches the last frame.
std::uint64_t item_hash(const draw_list& list, const draw_list::item& it, unsigned long long frame) {
  hasher h;
  if (it.tex) {
    h.add(it.tex->id());
    h.add(it.tex->revision());
    h.add(it.tex->linear_filter() ? 1u : 0u);
    if (it.tex->is_target()) h.add(frame);
  }
  h.add(static_cast<std::uint64_t>(it.blend) | static_cast<std::uint64_t>(it.quad) << 8 |
        static_cast<std::uint64_t>(it.flash) << 16);
  h.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(it.clip.x)) << 32 | static_cast<std::uint32_t>(it.clip.y));
  h.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(it.clip.w)) << 32 | static_cast<std::uint32_t>(it.clip.h));
  h.add(static_cast<std::uint64_t>(it.vertex_count) << 32 | it.index_count);
  h.add_bytes(list.vertices().data() + it.first_vertex, it.vertex_count * sizeof(draw_list::pixel_vertex));
  h.add_bytes(list.indices().data() + it.first_index, it.index_count * sizeof(int));
  return h.h;
}

// The pixels an item may touch: its vertices' box, a pixel wider each way,
// within its clip.
irect item_bounds(const draw_list& list, const draw_list::item& it) {
  const auto* v = list.vertices().data() + it.first_vertex;
  if (it.vertex_count == 0) return {};
  float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
  for (std::uint32_t k = 1; k < it.vertex_count; ++k) {
    x0 = std::min(x0, v[k].x);
    x1 = std::max(x1, v[k].x);
    y0 = std::min(y0, v[k].y);
    y1 = std::max(y1, v[k].y);
  }
  if (!(x0 == x0) || !(x1 == x1) || !(y0 == y0) || !(y1 == y1)) return it.clip;  // NaN: assume anywhere
  auto to_i = [](float f) { return static_cast<int>(std::clamp(f, -1.0e8f, 1.0e8f)); };
  const int ix0 = to_i(std::floor(x0)) - 1, iy0 = to_i(std::floor(y0)) - 1;
  const int ix1 = to_i(std::ceil(x1)) + 1, iy1 = to_i(std::ceil(y1)) + 1;
  return intersect_rects({ix0, iy0, ix1 - ix0, iy1 - iy0}, it.clip);
}

std::uint32_t argb_of(const color& c) {
  return static_cast<std::uint32_t>(to_u8(c.a)) << 24 | static_cast<std::uint32_t>(to_u8(c.r)) << 16 |
         static_cast<std::uint32_t>(to_u8(c.g)) << 8 | to_u8(c.b);
}

}  // namespace

void renderer::draw_screen(runtime& rt, const std::vector<camera*>& cams, const std::vector<drawable*>& world,
                           const std::vector<drawable*>& overlay) {
  SDL_SetRenderTarget(sdl_renderer_, nullptr);
  current_target_ = nullptr;
  const int w = surface_->w, h = surface_->h;
  const irect screen{0, 0, w, h};
  // Every screen list is made first: what changed since the last drawn
  // frame decides what is drawn.
  std::size_t n = 0;
  auto next_pass = [&]() -> screen_pass& {
    if (passes_.size() <= n) passes_.push_back(std::make_unique<screen_pass>());
    screen_pass& p = *passes_[n++];
    p.list.clear();
    return p;
  };
  bool screen_covered = false;
  for (camera* c : cams) {
    if (c->target_texture) continue;
    ++stats_.cameras;
    const irect vp = viewport_pixels(*c, w, h);
    if (vp.w <= 0 || vp.h <= 0) continue;
    screen_pass& p = next_pass();
    p.vp = vp;
    p.clear = c->clear == clear_flags::solid_color;
    p.clear_argb = argb_of(c->background);
    p.list.begin(c->world_to_pixel_matrix(), w, h, vp);
    p.list.set_camera(c);
    p.list.time = rt.time().time;
    for (drawable* d : world) {
      if (!c->sees_layer(d->owner().layer())) {
        ++stats_.culled;
        continue;
      }
      p.list.set_sort(d->default_sort_key());
      d->draw(p.list);
    }
    p.list.sort_items();
    // Nothing to clear under an opaque picture that fills the viewport.
    const auto& items = p.list.items();
    p.covered = p.clear && !items.empty() && raster_->covers(p.list, items.front(), vp);
    // A camera that clears the whole screen replaces whatever the screen
    // clear would leave.
    if (p.clear && vp == screen) screen_covered = true;
  }
  if (!overlay.empty()) {
    screen_pass& p = next_pass();
    mat2d view;
    view.d = -1.0f;
    view.ty = static_cast<float>(h);
    p.vp = screen;
    p.clear = false;
    p.covered = false;
    p.list.begin(view, w, h, screen);
    p.list.set_camera(nullptr);
    p.list.time = rt.time().time;
    for (drawable* d : overlay) {
      p.list.set_sort(d->default_sort_key());
      d->draw(p.list);
    }
    p.list.sort_items();
  }
  const std::uint32_t screen_argb = argb_of(screen_clear);
  record_frame(n, screen_covered, screen_argb);
  const int changed = find_damage(damage_);

  for (const irect& r : damage_) {
    raster_->set_limit(r);
    stats_.redrawn_pixels += static_cast<long long>(r.w) * r.h;
    ++stats_.redrawn_rects;
    flush_sdl();
    if (!screen_covered) {
      stats_.cleared_pixels += static_cast<long long>(r.w) * r.h;
      raster_->fill(r, screen_argb);
    }
    for (std::size_t k = 0; k < n; ++k) {
      screen_pass& p = *passes_[k];
      if (p.clear && !p.covered) {
        const irect c = intersect_rects(p.vp, r);
        if (!c.empty()) {
          flush_sdl();
          stats_.cleared_pixels += static_cast<long long>(c.w) * c.h;
          raster_->fill(c, p.clear_argb);
        }
      }
      execute_raster(p.list, &p.bounds, &r);
    }
  }
  raster_->clear_limit();
  int items = 0;
  for (std::size_t k = 0; k < n; ++k) items += static_cast<int>(passes_[k]->list.items().size());
  stats_.items += items;
  stats_.changed_items = changed >= 0 ? changed : items;
  std::swap(last_frame_, this_frame_);
  last_frame_valid_ = damage_tracking_;
  last_frame_w_ = w;
  last_frame_h_ = h;
}

void renderer::record_frame(std::size_t passes, bool screen_covered, std::uint32_t screen_argb) {
  const irect screen{0, 0, surface_->w, surface_->h};
  this_frame_.clear();
  if (!screen_covered) {
    hasher h;
    h.add(1);
    h.add(screen_argb);
    this_frame_.push_back({h.h, screen});
  }
  for (std::size_t k = 0; k < passes; ++k) {
    screen_pass& p = *passes_[k];
    if (p.clear && !p.covered) {
      hasher h;
      h.add(2);
      h.add(p.clear_argb);
      h.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.vp.x)) << 32 | static_cast<std::uint32_t>(p.vp.y));
      h.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.vp.w)) << 32 | static_cast<std::uint32_t>(p.vp.h));
      this_frame_.push_back({h.h, p.vp});
    }
    const auto& items = p.list.items();
    p.bounds.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto& it = items[i];
      p.bounds[i] = it.clip.empty() ? irect{} : intersect_rects(item_bounds(p.list, it), screen);
      // Drawing every frame whole, nothing is compared with the next frame.
      if (p.bounds[i].empty() || !damage_tracking_) continue;
      this_frame_.push_back({item_hash(p.list, it, frames_drawn_), p.bounds[i]});
    }
  }
}

namespace {

irect bounding_rect(const irect& a, const irect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

long long area_of(const irect& r) { return static_cast<long long>(r.w) * r.h; }

// What one more rectangle to draw again costs, in pixels drawn (a pass over
// the items it meets, and their set-up once more).
constexpr long long k_rect_pixels = 64 * 64 * 4;

// Every rectangle drawn again costs a pass over the items it meets besides
// its pixels: two rectangles become their bounding box wherever the box
// costs no more than the two apart (each rectangle counted as
// k_rect_pixels more pixels). Overlaps are drawn twice apart, so they join
// readily. Drawing a rectangle repaints it whole, so the boxes may overlap.
void merge_damage(std::vector<irect>& rects) {
  bool merged = true;
  while (merged && rects.size() > 1) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const irect box = bounding_rect(rects[i], rects[j]);
        if (area_of(box) > area_of(rects[i]) + area_of(rects[j]) + k_rect_pixels) continue;
        rects[i] = box;
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
  }
}

}  // namespace

namespace {

// An entry's hash with its bounds mixed in (the hash is already well mixed).
template <class Entry>
std::uint64_t entry_key(const Entry& e) {
  const std::uint64_t at = static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.bounds.x)) << 32 |
                           static_cast<std::uint32_t>(e.bounds.y);
  const std::uint64_t size = static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.bounds.w)) << 32 |
                             static_cast<std::uint32_t>(e.bounds.h);
  const std::uint64_t k = e.hash ^ at * 0x9E3779B97F4A7C15ull ^ size * 0xC2B2AE3D27D4EB4Full;
  return k ^ k >> 29;
}

template <class Entry>
bool same_entry(const Entry& a, const Entry& b) {
  return a.hash == b.hash && a.bounds == b.bounds;
}

}  // namespace

void renderer::entry_index::build(const std::vector<frame_entry>& v) {
  entries = &v;
  std::size_t cap = 16;
  while (cap < v.size() * 2) cap *= 2;
  slots.assign(cap, slot{});
  next.assign(v.size(), -1);
  // From the last entry back, so each chain runs forward.
  for (std::size_t k = v.size(); k-- > 0;) {
    const std::uint64_t key = entry_key(v[k]);
    for (std::size_t at = key & (cap - 1);; at = (at + 1) & (cap - 1)) {
      slot& s = slots[at];
      if (s.first < 0) {
        s = {key, static_cast<int>(k), static_cast<int>(k)};
        break;
      }
      if (s.key == key && same_entry(v[static_cast<std::size_t>(s.first)], v[k])) {
        next[k] = s.first;
        s.first = s.cursor = static_cast<int>(k);
        break;
      }
    }
  }
}

long renderer::entry_index::next_after(const frame_entry& e, std::size_t after) {
  const std::size_t mask = slots.size() - 1;
  const std::uint64_t key = entry_key(e);
  for (std::size_t at = key & mask;; at = (at + 1) & mask) {
    slot& s = slots[at];
    if (s.first < 0) return -1;
    if (s.key != key || !same_entry((*entries)[static_cast<std::size_t>(s.first)], e)) continue;
    while (s.cursor >= 0 && static_cast<std::size_t>(s.cursor) <= after) s.cursor = next[static_cast<std::size_t>(s.cursor)];
    return s.cursor;
  }
}

int renderer::find_damage(std::vector<irect>& out) {
  out.clear();
  const int w = surface_->w, h = surface_->h;
  const irect screen{0, 0, w, h};
  if (!damage_tracking_ || !last_frame_valid_ || w != last_frame_w_ || h != last_frame_h_) {
    out.push_back(screen);
    return -1;
  }
  // Changed pixels are marked in tiles.
  constexpr int k_tile = 64;
  const int gx = (w + k_tile - 1) / k_tile, gy = (h + k_tile - 1) / k_tile;
  std::vector<std::uint8_t>& tiles = damage_scratch_.tiles;
  tiles.assign(static_cast<std::size_t>(gx) * gy, 0);
  bool any = false;
  auto mark = [&](const irect& b) {
    const irect c = intersect_rects(b, screen);
    if (c.empty()) return;
    any = true;
    for (int ty = c.y / k_tile; ty <= (c.y + c.h - 1) / k_tile; ++ty)
      for (int tx = c.x / k_tile; tx <= (c.x + c.w - 1) / k_tile; ++tx) tiles[static_cast<std::size_t>(ty) * gx + tx] = 1;
  };
  // The items both frames draw, in the same order, leave their pixels as
  // they were (a common subsequence of the two frames, found greedily);
  // every other item's pixels, in either frame, are drawn again.
  const auto& a = last_frame_;
  const auto& b = this_frame_;
  constexpr std::size_t k_look = 48;
  last_index_.build(a);
  this_index_.build(b);
  std::size_t i = 0, j = 0;
  int changed = 0;
  while (i < a.size() && j < b.size()) {
    if (same_entry(a[i], b[j])) {
      ++i;
      ++j;
      continue;
    }
    // The nearest copies, within k_look, of each side's entry in the other.
    const long next_a = last_index_.next_after(b[j], i), next_b = this_index_.next_after(a[i], j);
    const bool found_a = next_a >= 0 && static_cast<std::size_t>(next_a) < i + k_look;
    const bool found_b = next_b >= 0 && static_cast<std::size_t>(next_b) < j + k_look;
    const std::size_t ka = found_a ? static_cast<std::size_t>(next_a) : 0, kb = found_b ? static_cast<std::size_t>(next_b) : 0;
    if (found_a && (!found_b || ka - i <= kb - j)) {
      for (; i < ka; ++i) mark(a[i].bounds);  // gone from this frame
    } else if (found_b) {
      changed += static_cast<int>(kb - j);
      for (; j < kb; ++j) mark(b[j].bounds);  // new in this frame
    } else {
      ++changed;
      mark(a[i++].bounds);
      mark(b[j++].bounds);
    }
  }
  for (; i < a.size(); ++i) mark(a[i].bounds);
  changed += static_cast<int>(b.size() - j);
  for (; j < b.size(); ++j) mark(b[j].bounds);
  if (!any) return changed;  // nothing changed: the screen already shows this frame

  // Rows of marked tiles become runs; runs with the same columns in
  // neighbouring rows join into one rectangle.
  using open_rect = damage_scratch::open_rect;
  std::vector<open_rect>& open = damage_scratch_.open;
  std::vector<open_rect>& started = damage_scratch_.started;
  std::vector<irect>& done = damage_scratch_.done;
  open.clear();
  done.clear();
  auto close = [&](const open_rect& o) {
    done.push_back(intersect_rects({o.x0 * k_tile, o.y0 * k_tile, (o.x1 - o.x0) * k_tile, o.rows * k_tile}, screen));
  };
  for (int ty = 0; ty <= gy; ++ty) {
    for (auto& o : open) o.extended = false;
    started.clear();
    for (int tx = 0; ty < gy && tx < gx;) {
      if (!tiles[static_cast<std::size_t>(ty) * gx + tx]) {
        ++tx;
        continue;
      }
      const int x0 = tx;
      while (tx < gx && tiles[static_cast<std::size_t>(ty) * gx + tx]) ++tx;
      bool joined = false;
      for (auto& o : open)
        if (!o.extended && o.x0 == x0 && o.x1 == tx) {
          ++o.rows;
          o.extended = true;
          joined = true;
          break;
        }
      if (!joined) started.push_back({x0, tx, ty, 1, true});
    }
    for (auto it = open.begin(); it != open.end();) {
      if (it->extended) {
        ++it;
      } else {
        close(*it);
        it = open.erase(it);
      }
    }
    open.insert(open.end(), started.begin(), started.end());
  }
  merge_damage(done);
  long long cost = 0;
  for (const irect& r : done) cost += area_of(r) + k_rect_pixels;
  // Drawing the rectangles costs their pixels and a pass each; the whole
  // frame costs every pixel once (the background's copy included, which
  // is most of what a busy battle writes). Whichever costs less is drawn.
  if (cost >= static_cast<long long>(w) * h) {
    out.push_back(screen);
    return changed;
  }
  out.swap(done);
  return changed;
}

void renderer::execute_raster(draw_list& list, const std::vector<irect>* bounds, const irect* limit) {
  const auto& items = list.items();
  irect last_clip{-1, -1, -1, -1};
  // The rasterizer draws what it can, SDL the rest, each in turn so the
  // order of the items holds.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& it = items[i];
    if (it.clip.empty()) continue;
    if (bounds && limit && !overlaps((*bounds)[i], *limit)) continue;
    // The rasterizer writes the surface directly: SDL's queued drawing
    // goes first.
    flush_sdl();
    if (raster_->draw(list, it)) {
      ++stats_.batches;
      continue;
    }
    execute_sdl(list, i, i + 1, last_clip, limit);
  }
}

void renderer::draw_camera(runtime& rt, camera& cam, std::vector<drawable*>& world) {
  ++stats_.cameras;
  int tw = width(), th = height();
  if (cam.target_texture) {
    SDL_Texture* t = cam.target_texture->target(sdl_renderer_, serial_);
    if (!t || SDL_SetRenderTarget(sdl_renderer_, t) != 0) {
      CM_ENGINE_WARNING("render", "camera target texture unavailable");
      return;
    }
    current_target_ = cam.target_texture.get();
    tw = cam.target_texture->width();
    th = cam.target_texture->height();
  } else {
    SDL_SetRenderTarget(sdl_renderer_, nullptr);
    current_target_ = nullptr;
  }
  const irect vp = viewport_pixels(cam, tw, th);
  if (vp.w <= 0 || vp.h <= 0) return;

  list_.clear();
  list_.begin(cam.world_to_pixel_matrix(), tw, th, vp);
  list_.set_camera(&cam);
  list_.time = rt.time().time;
  for (drawable* d : world) {
    if (!cam.sees_layer(d->owner().layer())) {
      ++stats_.culled;
      continue;
    }
    list_.set_sort(d->default_sort_key());
    d->draw(list_);
  }
  if (cam.clear == clear_flags::solid_color) {
    sdl_pending_ = true;
    const SDL_Rect r{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetClipRect(sdl_renderer_, &r);
    SDL_SetRenderDrawBlendMode(sdl_renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_renderer_, to_u8(cam.background.r), to_u8(cam.background.g), to_u8(cam.background.b),
                           to_u8(cam.background.a));
    SDL_RenderFillRect(sdl_renderer_, &r);
  }
  execute(list_);
  if (cam.target_texture) cam.target_texture->rendered_ = true;
}

SDL_Texture* renderer::resolve(const texture* tex) {
  if (!tex) return nullptr;
  if (tex->is_target()) return static_cast<const render_texture*>(tex)->target(sdl_renderer_, serial_);
  return tex->gpu(sdl_renderer_, serial_);
}

void renderer::execute(draw_list& list) {
  list.sort_items();
  const auto& items = list.items();
  stats_.items += static_cast<int>(items.size());
  irect last_clip{-1, -1, -1, -1};
  if (!raster_ || current_target_) {
    execute_sdl(list, 0, items.size(), last_clip);
    return;
  }
  // Drawn on the headless screen outside a frame: the next frame is drawn whole.
  last_frame_valid_ = false;
  execute_raster(list, nullptr, nullptr);
}

void renderer::execute_sdl(draw_list& list, std::size_t begin, std::size_t end, irect& last_clip,
                           const irect* limit) {
  const auto& items = list.items();
  const auto& verts = list.vertices();
  const auto& idx = list.indices();
  sdl_pending_ = true;
  auto clip_of = [&](const draw_list::item& it) { return limit ? intersect_rects(it.clip, *limit) : it.clip; };
  auto set_clip = [&](const irect& c) {
    if (c == last_clip) return;
    const SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(sdl_renderer_, &r);
    last_clip = c;
  };
  std::size_t i = begin;
  while (i < end) {
    const auto& first = items[i];
    const irect clip = clip_of(first);
    if (clip.empty() || (first.tex && first.tex == current_target_)) {
      ++i;
      continue;
    }
    SDL_Texture* tex = resolve(first.tex);
    if (first.tex && !tex) {
      ++i;
      continue;
    }
    // A flash is the texture's white silhouette added on top, in the
    // flash's colour and the vertices' alpha.
    SDL_Texture* white = nullptr;
    if (first.flash && first.tex) {
      white = resolve(&first.tex->variant(texture_variant::white));
      if (white) SDL_SetTextureBlendMode(white, SDL_BLENDMODE_ADD);
    }
    // SDL's software triangle filler samples textures stretched by one texel
    // and snaps corners to whole pixels; textured rectangles go through its
    // copy path instead, which samples exactly and rotates properly.
    if (software_ && first.quad) {
      set_clip(clip);
      if (copy_quad(list, first, tex)) {
        if (white) copy_quad(list, first, white, true);
        ++stats_.batches;
        ++i;
        continue;
      }
    }
    batch_verts_.clear();
    batch_idx_.clear();
    std::size_t j = i;
    while (j < end) {
      const auto& it = items[j];
      if (it.tex != first.tex || it.blend != first.blend || !(it.clip == first.clip) || it.flash != first.flash) break;
      const int base = static_cast<int>(batch_verts_.size());
      batch_verts_.insert(batch_verts_.end(), verts.begin() + it.first_vertex,
                          verts.begin() + it.first_vertex + it.vertex_count);
      for (std::uint32_t k = 0; k < it.index_count; ++k) batch_idx_.push_back(base + idx[it.first_index + k]);
      ++j;
    }
    set_clip(clip);
    const SDL_BlendMode bm = sdl_blend(first.blend);
    if (tex)
      SDL_SetTextureBlendMode(tex, bm);
    else
      SDL_SetRenderDrawBlendMode(sdl_renderer_, bm);
    SDL_RenderGeometry(sdl_renderer_, tex, reinterpret_cast<const SDL_Vertex*>(batch_verts_.data()),
                       static_cast<int>(batch_verts_.size()), batch_idx_.data(), static_cast<int>(batch_idx_.size()));
    if (white) {
      for (auto& v : batch_verts_) {
        v.r = static_cast<std::uint8_t>(first.flash >> 16);
        v.g = static_cast<std::uint8_t>(first.flash >> 8);
        v.b = static_cast<std::uint8_t>(first.flash);
      }
      SDL_RenderGeometry(sdl_renderer_, white, reinterpret_cast<const SDL_Vertex*>(batch_verts_.data()),
                         static_cast<int>(batch_verts_.size()), batch_idx_.data(), static_cast<int>(batch_idx_.size()));
    }
    ++stats_.batches;
    i = j;
  }
}

bool renderer::copy_quad(const draw_list& list, const draw_list::item& it, SDL_Texture* tex, bool flash_pass) {
  const auto* v = list.vertices().data() + it.first_vertex;  // TL, TR, BR, BL
  const float ex_x = v[1].x - v[0].x, ex_y = v[1].y - v[0].y;
  const float ey_x = v[3].x - v[0].x, ey_y = v[3].y - v[0].y;
  const float w = std::sqrt(ex_x * ex_x + ex_y * ex_y), h = std::sqrt(ey_x * ey_x + ey_y * ey_y);
  if (w <= 0.0f || h <= 0.0f) return true;  // nothing to draw
  // Only rectangles (no shear) can be copied.
  const float dot = ex_x * ey_x + ex_y * ey_y;
  if (std::fabs(dot) > 1e-3f * w * h) return false;
  const float cross = ex_x * ey_y - ex_y * ey_x;  // > 0 unless mirrored
  int tw = 1, th = 1;
  if (tex && SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return false;
  float u0 = v[0].u, u1 = v[1].u, vt = v[0].v, vb = v[3].v;
  int flip = SDL_FLIP_NONE;
  if (u0 > u1) {
    std::swap(u0, u1);
    flip ^= SDL_FLIP_HORIZONTAL;
  }
  if (vt > vb) {
    std::swap(vt, vb);
    flip ^= SDL_FLIP_VERTICAL;
  }
  if (cross < 0.0f) flip ^= SDL_FLIP_VERTICAL;
  const int sx = static_cast<int>(std::lround(u0 * tw)), sy = static_cast<int>(std::lround(vt * th));
  const SDL_Rect src{sx, sy, static_cast<int>(std::lround(u1 * tw)) - sx, static_cast<int>(std::lround(vb * th)) - sy};
  // Screen angle, clockwise in degrees (y points down); whole quarter turns
  // are snapped so they take SDL's exact rotation path.
  double angle = std::atan2(static_cast<double>(ex_y), static_cast<double>(ex_x)) * 180.0 / 3.14159265358979323846;
  // Both flips are half a turn: keep one canonical form so equal rectangles
  // given in different corner orders draw the same pixels.
  if (flip == (SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)) {
    flip = SDL_FLIP_NONE;
    angle += 180.0;
  }
  if (angle > 180.0) angle -= 360.0;
  const double quarter = std::round(angle / 90.0) * 90.0;
  if (std::fabs(angle - quarter) < 1e-3) angle = quarter;
  if (angle <= -180.0) angle += 360.0;
  const float cx = (v[0].x + v[2].x) * 0.5f, cy = (v[0].y + v[2].y) * 0.5f;
  if (!tex) {
    // Solid: only axis-aligned rectangles, as whole-pixel fills.
    if (angle != 0.0 && angle != 180.0 && angle != 90.0 && angle != -90.0) return false;
    const bool quarter_turn = angle == 90.0 || angle == -90.0;
    const float hw = (quarter_turn ? h : w) * 0.5f, hh = (quarter_turn ? w : h) * 0.5f;
    const int x0 = static_cast<int>(std::lround(cx - hw)), x1 = static_cast<int>(std::lround(cx + hw));
    const int y0 = static_cast<int>(std::lround(cy - hh)), y1 = static_cast<int>(std::lround(cy + hh));
    if (x1 <= x0 || y1 <= y0) return true;
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawBlendMode(sdl_renderer_, sdl_blend(it.blend));
    SDL_SetRenderDrawColor(sdl_renderer_, v[0].r, v[0].g, v[0].b, v[0].a);
    return SDL_RenderFillRect(sdl_renderer_, &dst) == 0;
  }
  if (src.w <= 0 || src.h <= 0) return true;
  if (flash_pass) {
    SDL_SetTextureColorMod(tex, static_cast<std::uint8_t>(it.flash >> 16), static_cast<std::uint8_t>(it.flash >> 8),
                           static_cast<std::uint8_t>(it.flash));
  } else {
    SDL_SetTextureColorMod(tex, v[0].r, v[0].g, v[0].b);
  }
  SDL_SetTextureAlphaMod(tex, v[0].a);
  SDL_SetTextureBlendMode(tex, flash_pass ? SDL_BLENDMODE_ADD : sdl_blend(it.blend));
  int rc;
  if (angle == 0.0 || angle == 180.0 || angle == 90.0 || angle == -90.0) {
    // Axis-aligned: snap the edges to whole pixels so neighbouring cells
    // (nine-slices, tiles) meet without gaps or overlaps.
    const bool quarter_turn = angle == 90.0 || angle == -90.0;
    const float hw = (quarter_turn ? h : w) * 0.5f, hh = (quarter_turn ? w : h) * 0.5f;
    const int x0 = static_cast<int>(std::lround(cx - hw)), x1 = static_cast<int>(std::lround(cx + hw));
    const int y0 = static_cast<int>(std::lround(cy - hh)), y1 = static_cast<int>(std::lround(cy + hh));
    if (x1 <= x0 || y1 <= y0) return true;
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
      const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
      rc = SDL_RenderCopy(sdl_renderer_, tex, &src, &dst);
    } else {
      // RenderCopyEx rotates about the rectangle's centre: give it the
      // unrotated rectangle around the snapped centre.
      const float scx = (x0 + x1) * 0.5f, scy = (y0 + y1) * 0.5f;
      const float rw = quarter_turn ? static_cast<float>(y1 - y0) : static_cast<float>(x1 - x0);
      const float rh = quarter_turn ? static_cast<float>(x1 - x0) : static_cast<float>(y1 - y0);
      const SDL_FRect dst{scx - rw * 0.5f, scy - rh * 0.5f, rw, rh};
      rc = SDL_RenderCopyExF(sdl_renderer_, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
  } else {
    const SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    rc = SDL_RenderCopyExF(sdl_renderer_, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  return rc == 0;
}

bool renderer::render_into(render_texture& target, draw_list& list, const color* clear) {
  if (!sdl_renderer_) return false;
  SDL_Texture* t = target.target(sdl_renderer_, serial_);
  if (!t || SDL_SetRenderTarget(sdl_renderer_, t) != 0) return false;
  current_target_ = &target;
  SDL_RenderSetClipRect(sdl_renderer_, nullptr);
  if (clear) {
    SDL_SetRenderDrawBlendMode(sdl_renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_renderer_, to_u8(clear->r), to_u8(clear->g), to_u8(clear->b), to_u8(clear->a));
    SDL_RenderClear(sdl_renderer_);
  }
  execute(list);
  target.rendered_ = true;
  SDL_SetRenderTarget(sdl_renderer_, nullptr);
  SDL_RenderSetClipRect(sdl_renderer_, nullptr);
  current_target_ = nullptr;
  if (surface_) SDL_RenderFlush(sdl_renderer_);
  sdl_pending_ = false;
  return true;
}

void renderer::draw_list_now(draw_list& list) {
  if (!sdl_renderer_) return;
  SDL_SetRenderTarget(sdl_renderer_, nullptr);
  current_target_ = nullptr;
  execute(list);
  if (surface_) SDL_RenderFlush(sdl_renderer_);
  sdl_pending_ = false;
}

void renderer::present() {
  if (window_ && sdl_renderer_) SDL_RenderPresent(sdl_renderer_);
}

std::vector<std::uint32_t> renderer::read_pixels() const {
  std::vector<std::uint32_t> out;
  if (!sdl_renderer_) return out;
  // Reading the screen is what asks a headless renderer to draw.
  const_cast<renderer*>(this)->ensure_drawn();
  const int w = width(), h = height();
  SDL_Texture* prev = SDL_GetRenderTarget(sdl_renderer_);
  SDL_SetRenderTarget(sdl_renderer_, nullptr);
  out.resize(static_cast<std::size_t>(w) * h);
  if (SDL_RenderReadPixels(sdl_renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) != 0) out.clear();
  SDL_SetRenderTarget(sdl_renderer_, prev);
  return out;
}

bool renderer::save_png(const std::string& file, std::string* error) const {
  auto px = read_pixels();
  const int w = width(), h = height();
  if (px.empty()) {
    if (error) *error = "nothing to save (no renderer)";
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  const int rc = IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = "cannot write " + file + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
