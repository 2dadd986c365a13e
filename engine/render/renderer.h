// The renderer service: owns the SDL window (or an off-screen surface) and
// the SDL renderer, and draws every camera each frame.
//
// Installed into a runtime it adds a render-phase system (order 0) that
//   1. draws each enabled camera of that runtime in ascending depth, into
//      its render texture or the screen: clear, then every world drawable
//      whose object's layer the camera sees, sorted (see draw.h);
//   2. draws every screen_overlay drawable in screen points;
//   3. presents (window mode).
// The runtime owns an installed renderer as one of its services: it outlives
// every scene object (so on_destroy can still reach it) and goes away with the
// runtime. Textures that outlive it simply upload again to the next one.
//
// Headless: `surface` mode composites into an ARGB8888 surface with the
// engine's software rasterizer (see software_raster.h; SDL's software
// renderer only for what it cannot draw); the output is bit-identical run to
// run, so tests and screenshots use it.
//
// A headless renderer draws a frame only when something wants its pixels:
// request_draw() for the next frame, draw_every(n) for every n-th frame, or
// a read of the screen (read_pixels, save_png), which draws the latest frame
// first when it was skipped. What a run does never depends on whether it
// drew. A window draws every frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw.h"
#include "engine/render/texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class runtime;
class camera;
class software_raster;

enum class window_layout {
  landscape,  // PC: 1280x720
  portrait,   // phone: 720x1280
};

struct renderer_config {
  enum class backend {
    surface,  // software renderer on an off-screen ARGB8888 surface (headless, exact)
    window,   // an SDL window; hardware renderer where available
  };
  backend mode = backend::surface;
  int width = 1280;
  int height = 720;
  std::string title = "Capsule Maze";
  bool resizable = true;
  bool fullscreen = false;
  bool vsync = true;
  bool force_software = false;  // window mode: use the software renderer
};

struct render_stats {
  int cameras = 0;
  int items = 0;        // draw items after culling
  int batches = 0;      // SDL_RenderGeometry / fill calls
  int culled = 0;       // drawables or items skipped as outside
  // Headless: pixels cleared this frame (a clear under an opaque picture
  // that fills the viewport is skipped), and bytes held by the software
  // rasterizer's caches.
  long long cleared_pixels = 0;
  std::size_t cache_bytes = 0;
  // Headless: screen pixels drawn again this frame (what changed since the
  // last drawn frame; all of them when damage tracking is off).
  long long redrawn_pixels = 0;
  int redrawn_rects = 0;  // rectangles they were drawn in
  // Headless: this frame's items that the last drawn frame did not draw the
  // same way (new, moved or otherwise changed; a clear of a new colour
  // counts as one); all of them when the frame is not compared with the
  // last one (drawn whole).
  int changed_items = 0;
};

class renderer {
 public:
  // Creates SDL state. Throws nothing: check ok() / error().
  explicit renderer(const renderer_config& cfg);
  ~renderer();
  renderer(const renderer&) = delete;
  renderer& operator=(const renderer&) = delete;

  // Creates a renderer owned by `rt`, adds its render system and the render
  // resource loaders. Null (with `error`) when SDL fails. Replaces an already
  // installed renderer.
  static renderer* install(runtime& rt, const renderer_config& cfg, std::string* error = nullptr);
  // The renderer installed into `rt`, or null.
  static renderer* find(const runtime& rt);

  bool ok() const { return sdl_renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  const renderer_config& config() const { return cfg_; }
  // "software", "opengl", ...
  std::string driver_name() const;

  // --- screen --------------------------------------------------------------
  // Size of what cameras draw to, in pixels.
  int width() const;
  int height() const;
  // Resizes the window or the off-screen surface.
  void set_size(int w, int h);
  // Phone portrait (720x1280) or PC landscape (1280x720) at run time.
  void set_layout(window_layout layout);
  window_layout layout() const { return width() >= height() ? window_layout::landscape : window_layout::portrait; }
  void set_fullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  void toggle_fullscreen() { set_fullscreen(!fullscreen_); }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* sdl() const { return sdl_renderer_; }
  // A number unique to this renderer's SDL state (textures re-upload when it
  // changes). Changes when the off-screen surface is recreated.
  unsigned serial() const { return serial_; }

  // --- frame -----------------------------------------------------------------
  // Draws one frame of `rt` (what the installed system does), without present.
  void render(runtime& rt);
  // Headless: the next frame of the installed runtime is drawn (a script's
  // screenshot, a test that looks at the screen). No effect on a window,
  // which draws every frame anyway.
  void request_draw() { draw_requested_ = true; }
  // Headless: draws every n-th frame (frame count divisible by n) besides
  // the requested ones; 0 (the default) draws only on request, 1 every frame.
  void draw_every(int n) { draw_every_ = n > 0 ? n : 0; }
  int draw_interval() const { return draw_every_; }
  // True when this renderer skips frames nobody asked to see (headless).
  bool draws_on_request() const { return window_ == nullptr; }
  // Draws the installed runtime's latest frame now if it was skipped; true
  // when the screen shows the latest frame afterwards.
  bool ensure_drawn();
  // Frames drawn so far (by the installed system or render()).
  unsigned long long frames_drawn() const { return frames_drawn_; }
  void present();
  const render_stats& stats() const { return stats_; }
  // Colour the screen is cleared to before the first camera (default black).
  color screen_clear = color::black();
  // Headless: draw only the parts of the screen whose items changed since
  // the last drawn frame (on by default). Off, every frame is drawn whole;
  // the pixels are the same either way.
  void set_damage_tracking(bool on) {
    damage_tracking_ = on;
    last_frame_valid_ = false;
  }
  bool damage_tracking() const { return damage_tracking_; }

  // Reads the current screen (ARGB8888, row-major, top row first); a
  // skipped frame is drawn first.
  std::vector<std::uint32_t> read_pixels() const;
  // Saves the screen as PNG (a skipped frame is drawn first); false with
  // `error` on failure.
  bool save_png(const std::string& file, std::string* error = nullptr) const;

  // Draws a list straight to the screen (for tools, tests and benchmarks that
  // build their own list). Sorts it first.
  void draw_list_now(draw_list& list);
  // Draws a list into a render texture, cleared first when `clear` is set.
  // Begin the list with the texture's size (pixel space y down, e.g. a view
  // of {a=1, d=-1, ty=height} for y-up drawing). False when SDL refuses.
  bool render_into(render_texture& target, draw_list& list, const color* clear = nullptr);

 private:
  bool create_surface_renderer(int w, int h);
  void destroy_sdl();
  void draw_camera(runtime& rt, camera& cam, std::vector<drawable*>& world);
  void execute(draw_list& list);
  // Headless screen drawing: every screen camera's list and the overlay
  // list, drawn where the screen changed.
  struct screen_pass {
    draw_list list;
    std::vector<irect> bounds;  // pixels each item may touch
    irect vp;
    bool clear = false;    // solid colour clear of the viewport
    bool covered = false;  // the first item is opaque over the whole viewport
    std::uint32_t clear_argb = 0;
  };
  void draw_screen(runtime& rt, const std::vector<camera*>& cams, const std::vector<drawable*>& world,
                   const std::vector<drawable*>& overlay);
  void record_frame(std::size_t passes, bool screen_covered, std::uint32_t screen_argb);
  // The rectangles to draw again; returns how many of this frame's items
  // changed, or -1 when the frame is not compared with the last one.
  int find_damage(std::vector<irect>& out);
  void execute_raster(draw_list& list, const std::vector<irect>* bounds, const irect* limit);
  // `flash_pass`: the item's flash (its colour, added) instead of the item.
  bool copy_quad(const draw_list& list, const draw_list::item& it, SDL_Texture* tex, bool flash_pass = false);
  void execute_sdl(draw_list& list, std::size_t first, std::size_t end, irect& last_clip,
                   const irect* limit = nullptr);
  void flush_sdl();
  void on_frame(runtime& rt);
  SDL_Texture* resolve(const texture* tex);

  renderer_config cfg_;
  std::string error_;
  const texture* current_target_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  bool fullscreen_ = false;
  bool video_init_ = false;
  bool software_ = false;  // SDL's software renderer: quads go through RenderCopyEx
  std::unique_ptr<software_raster> raster_;  // headless: draws the screen's items
  bool sdl_pending_ = false;  // SDL has drawn into the surface since the last flush
  runtime* installed_ = nullptr;
  bool draw_requested_ = false;
  int draw_every_ = 0;
  bool stale_ = true;  // the screen does not show the installed runtime's latest frame
  unsigned long long frames_drawn_ = 0;
  unsigned serial_ = 0;
  render_stats stats_;
  draw_list list_;
  std::vector<std::unique_ptr<screen_pass>> passes_;
  // What the last drawn frame put on the screen, item by item in drawing
  // order (a hash of everything that decides an item's pixels, and where
  // they go), and the same for this frame.
  struct frame_entry {
    std::uint64_t hash = 0;
    irect bounds;
  };
  std::vector<frame_entry> last_frame_, this_frame_;
  // Where each entry of one frame stands, by what it draws where: the
  // positions of equal entries in ascending order, and for each the first
  // one not yet passed (the search for what changed only moves forward).
  struct entry_index {
    struct slot {
      std::uint64_t key = 0;
      int first = -1;   // the first position of these entries; -1: free slot
      int cursor = -1;  // the first position not yet passed
    };
    std::vector<slot> slots;
    std::vector<int> next;  // the next position of an equal entry, or -1
    const std::vector<frame_entry>* entries = nullptr;
    void build(const std::vector<frame_entry>& v);
    // The first position after `after` of an entry equal to `e`, or -1.
    // `after` must not go back between calls for equal entries.
    long next_after(const frame_entry& e, std::size_t after);
  };
  entry_index last_index_, this_index_;
  bool last_frame_valid_ = false;
  bool damage_tracking_ = true;
  int last_frame_w_ = 0, last_frame_h_ = 0;
  std::vector<irect> damage_;
  // What find_damage works in, kept from frame to frame: the marked tiles,
  // the rectangles of tiles growing down the rows and those done.
  struct damage_scratch {
    struct open_rect {
      int x0, x1, y0, rows;
      bool extended;
    };
    std::vector<std::uint8_t> tiles;
    std::vector<open_rect> open, started;
    std::vector<irect> done;
  };
  damage_scratch damage_scratch_;
  // The frame's cameras and drawables (kept, like the lists below).
  std::vector<camera*> cams_;
  std::vector<drawable*> world_, overlay_;
  std::vector<draw_list::pixel_vertex> batch_verts_;
  std::vector<int> batch_idx_;
  std::vector<int> order_;
};

}  // namespace engine
