#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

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
  if (raster_) {
    flush_sdl();
    raster_->fill({0, 0, surface_->w, surface_->h},
                  static_cast<std::uint32_t>(to_u8(screen_clear.a)) << 24 |
                      static_cast<std::uint32_t>(to_u8(screen_clear.r)) << 16 |
                      static_cast<std::uint32_t>(to_u8(screen_clear.g)) << 8 | to_u8(screen_clear.b));
  } else {
    SDL_SetRenderDrawBlendMode(sdl_renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_renderer_, to_u8(screen_clear.r), to_u8(screen_clear.g), to_u8(screen_clear.b),
                           to_u8(screen_clear.a));
    SDL_RenderClear(sdl_renderer_);
  }

  std::vector<camera*> cams;
  for (camera* c : camera::all())
    if (c->is_active_and_enabled() && &c->rt() == &rt) cams.push_back(c);
  // Cameras that fill render textures go first, so screen cameras can show
  // this frame's picture; each group in ascending depth.
  std::sort(cams.begin(), cams.end(), [](const camera* a, const camera* b) {
    const bool ta = a->target_texture != nullptr, tb = b->target_texture != nullptr;
    if (ta != tb) return ta;
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->serial() < b->serial();
  });

  std::vector<drawable*> world, overlay;
  for (drawable* d : drawable::all()) {
    if (!d->is_active_and_enabled() || &d->rt() != &rt) continue;
    (d->space() == draw_space::screen_overlay ? overlay : world).push_back(d);
  }
  // Stable visiting order: creation order.
  auto by_serial = [](const drawable* a, const drawable* b) { return a->serial() < b->serial(); };
  std::sort(world.begin(), world.end(), by_serial);
  std::sort(overlay.begin(), overlay.end(), by_serial);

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
  SDL_SetRenderTarget(sdl_renderer_, nullptr);
  current_target_ = nullptr;
  SDL_RenderSetClipRect(sdl_renderer_, nullptr);
  if (surface_) SDL_RenderFlush(sdl_renderer_);
  sdl_pending_ = false;
  if (raster_) raster_->end_frame();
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
  // The viewport in target pixels, y down.
  const rect pr = cam.pixel_rect();
  const int x0 = static_cast<int>(std::lround(pr.x)), x1 = static_cast<int>(std::lround(pr.x + pr.w));
  const int y0 = static_cast<int>(std::lround(th - (pr.y + pr.h))), y1 = static_cast<int>(std::lround(th - pr.y));
  irect vp{x0, y0, x1 - x0, y1 - y0};
  vp.x = std::max(vp.x, 0);
  vp.y = std::max(vp.y, 0);
  vp.w = std::min(x1, tw) - vp.x;
  vp.h = std::min(y1, th) - vp.y;
  if (vp.w <= 0 || vp.h <= 0) return;

  if (cam.clear == clear_flags::solid_color && raster_ && !current_target_) {
    flush_sdl();
    raster_->fill(vp, static_cast<std::uint32_t>(to_u8(cam.background.a)) << 24 |
                          static_cast<std::uint32_t>(to_u8(cam.background.r)) << 16 |
                          static_cast<std::uint32_t>(to_u8(cam.background.g)) << 8 | to_u8(cam.background.b));
  } else if (cam.clear == clear_flags::solid_color) {
    sdl_pending_ = true;
    const SDL_Rect r{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetClipRect(sdl_renderer_, &r);
    SDL_SetRenderDrawBlendMode(sdl_renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_renderer_, to_u8(cam.background.r), to_u8(cam.background.g), to_u8(cam.background.b),
                           to_u8(cam.background.a));
    SDL_RenderFillRect(sdl_renderer_, &r);
  }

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
  // The screen of a headless renderer: the rasterizer draws what it can,
  // SDL the rest, each in turn so the order of the items holds.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& it = items[i];
    if (it.clip.empty()) continue;
    // The rasterizer writes the surface directly: SDL's queued drawing
    // goes first.
    flush_sdl();
    if (raster_->draw(list, it)) {
      ++stats_.batches;
      continue;
    }
    execute_sdl(list, i, i + 1, last_clip);
  }
}

void renderer::execute_sdl(draw_list& list, std::size_t begin, std::size_t end, irect& last_clip) {
  const auto& items = list.items();
  const auto& verts = list.vertices();
  const auto& idx = list.indices();
  sdl_pending_ = true;
  std::size_t i = begin;
  while (i < end) {
    const auto& first = items[i];
    if (first.clip.empty() || (first.tex && first.tex == current_target_)) {
      ++i;
      continue;
    }
    SDL_Texture* tex = resolve(first.tex);
    if (first.tex && !tex) {
      ++i;
      continue;
    }
    // SDL's software triangle filler samples textures stretched by one texel
    // and snaps corners to whole pixels; textured rectangles go through its
    // copy path instead, which samples exactly and rotates properly.
    if (software_ && first.quad) {
      if (!(first.clip == last_clip)) {
        const SDL_Rect r{first.clip.x, first.clip.y, first.clip.w, first.clip.h};
        SDL_RenderSetClipRect(sdl_renderer_, &r);
        last_clip = first.clip;
      }
      if (copy_quad(list, first, tex)) {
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
      if (it.tex != first.tex || it.blend != first.blend || !(it.clip == first.clip)) break;
      const int base = static_cast<int>(batch_verts_.size());
      batch_verts_.insert(batch_verts_.end(), verts.begin() + it.first_vertex,
                          verts.begin() + it.first_vertex + it.vertex_count);
      for (std::uint32_t k = 0; k < it.index_count; ++k) batch_idx_.push_back(base + idx[it.first_index + k]);
      ++j;
    }
    if (!(first.clip == last_clip)) {
      const SDL_Rect r{first.clip.x, first.clip.y, first.clip.w, first.clip.h};
      SDL_RenderSetClipRect(sdl_renderer_, &r);
      last_clip = first.clip;
    }
    const SDL_BlendMode bm = sdl_blend(first.blend);
    if (tex)
      SDL_SetTextureBlendMode(tex, bm);
    else
      SDL_SetRenderDrawBlendMode(sdl_renderer_, bm);
    SDL_RenderGeometry(sdl_renderer_, tex, reinterpret_cast<const SDL_Vertex*>(batch_verts_.data()),
                       static_cast<int>(batch_verts_.size()), batch_idx_.data(), static_cast<int>(batch_idx_.size()));
    ++stats_.batches;
    i = j;
  }
}

bool renderer::copy_quad(const draw_list& list, const draw_list::item& it, SDL_Texture* tex) {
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
  SDL_SetTextureColorMod(tex, v[0].r, v[0].g, v[0].b);
  SDL_SetTextureAlphaMod(tex, v[0].a);
  SDL_SetTextureBlendMode(tex, sdl_blend(it.blend));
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
