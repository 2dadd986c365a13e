/*
 * Runs a scene or template in a private runtime for a set number of frames and writes the final
 * screen to a PNG, and compares such images with stored ones. The capture goes in a fixed order:
 * check the options, install renderer and input, let the caller register content, load it, step
 * the clock, save. Image functions work on tightly packed ARGB pixels, so a loaded file and a
 * fresh result can be compared index by index. Failures come back as false plus an error text.
 */
#include "engine/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"

namespace engine {

bool take_screenshot(const screenshot_options& opt, std::string& error) {
  // Equal emptiness means both were given or neither was, so this one test rejects both cases.
  if (opt.scene.empty() == opt.template_path.empty()) {
    error = "give exactly one of a scene or a template";
    return false;
  }
  if (opt.frames < 1 || opt.frames > 100000) {
    error = "frames must be between 1 and 100000";
    return false;
  }
  if (opt.width <= 0 || opt.height <= 0 || opt.width > 8192 || opt.height > 8192) {
    error = "size must be between 1x1 and 8192x8192";
    return false;
  }
  if (opt.out.empty()) {
    error = "no output file";
    return false;
  }
  auto clock_owned = std::make_unique<manual_clock>();
  // Ownership moves into the runtime on the next line; this raw pointer stays usable for advancing
  // time as long as rt lives.
  manual_clock* clock = clock_owned.get();
  runtime rt(std::move(clock_owned));
  rt.set_target_frame_rate(0);
  if (rt.resources().roots().empty()) {
#ifdef CM_BAKED_ASSETS_DIR
    rt.resources().add_root(CM_BAKED_ASSETS_DIR);
#endif
#ifdef CM_SOURCE_ASSETS_DIR
    rt.resources().add_root(CM_SOURCE_ASSETS_DIR);
#endif
  }
  renderer_config cfg;
  cfg.mode = renderer_config::backend::surface;
  cfg.width = opt.width;
  cfg.height = opt.height;
  std::string err;
  renderer* r = renderer::install(rt, cfg, &err);
  if (!r) {
    error = "renderer: " + err;
    return false;
  }
  input& in = input::install(rt);
  in.poll_sdl = false;
  in.hooks.open_url = [](const std::string&) { return false; };
  in.hooks.battery_level = [] { return 1.0f; };
  // Must run before the lookups below, which only find scenes and templates that are already
  // registered.
  if (opt.setup) opt.setup(rt);

  if (!opt.scene.empty()) {
    if (!rt.has_scene(opt.scene)) {
      error = "unknown scene \"" + opt.scene + "\"";
      return false;
    }
    rt.load_scene_now(opt.scene);
  } else {
    if (!rt.templates().has(opt.template_path)) {
      error = "unknown template \"" + opt.template_path + "\"";
      return false;
    }
    if (opt.place_template) {
      // The hook returns nothing, so a non-empty err is its only sign of failure.
      opt.place_template(rt, opt.template_path, err);
      if (!err.empty()) {
        error = err;
        return false;
      }
    } else {
      game_object* cam_obj = rt.create_object("Main Camera");
      cam_obj->set_tag("MainCamera");
      cam_obj->add_component<camera>();
      if (!rt.instantiate(opt.template_path, nullptr, &err)) {
        error = "cannot build template \"" + opt.template_path + "\": " + err;
        return false;
      }
    }
  }
  // Time moves before each step: 3 frames of 1/60 s end at about 0.05 s. Unless setup asks for
  // drawing, these frames are skipped and save_png draws just the last one.
  for (int i = 0; i < opt.frames; ++i) {
    clock->advance(opt.frame_seconds);
    rt.step();
  }
  if (!r->save_png(opt.out, &err)) {
    error = err;
    return false;
  }
  return true;
}

bool load_png(const std::string& file, image_argb& out, std::string& error) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) {
    error = "cannot load " + file + ": " + IMG_GetError();
    return false;
  }
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) {
    error = std::string("cannot convert ") + file + ": " + SDL_GetError();
    return false;
  }
  out.w = c->w;
  out.h = c->h;
  out.px.resize(static_cast<std::size_t>(c->w) * c->h);
  SDL_LockSurface(c);
  // Copied row by row because a surface's pitch may exceed w * 4 bytes, while out.px has no
  // padding between rows.
  for (int y = 0; y < c->h; ++y)
    std::memcpy(out.px.data() + static_cast<std::size_t>(y) * c->w,
                static_cast<const std::uint8_t*>(c->pixels) + static_cast<std::ptrdiff_t>(y) * c->pitch,
                static_cast<std::size_t>(c->w) * 4);
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  return true;
}

bool save_png(const std::string& file, const image_argb& img, std::string& error) {
  if (img.w <= 0 || img.h <= 0 || img.px.size() != static_cast<std::size_t>(img.w) * img.h) {
    error = "bad image";
    return false;
  }
  // The surface borrows this buffer instead of copying it, and SDL wants it writable, so the copy
  // must outlive s.
  std::vector<std::uint32_t> copy = img.px;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), img.w, img.h, 32, img.w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const int rc = IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    error = "cannot write " + file + ": " + IMG_GetError();
    return false;
  }
  return true;
}

image_diff compare_images(const image_argb& a, const image_argb& b, int tolerance) {
  image_diff d;
  // Both images are indexed with a's width below, so differing sizes return early with the
  // counters still at zero.
  d.same_size = a.w == b.w && a.h == b.h && a.px.size() == b.px.size();
  if (!d.same_size) return d;
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      const std::uint32_t p = a.px[static_cast<std::size_t>(y) * a.w + x];
      const std::uint32_t q = b.px[static_cast<std::size_t>(y) * a.w + x];
      int worst = 0;
      // Visits blue, green, red, then alpha. For 0xFF102030 against 0xFF142030 only red differs,
      // by 4: tolerance 4 accepts the pixel, tolerance 3 counts it. The casts to int keep the
      // subtraction from wrapping.
      for (int sh = 0; sh < 32; sh += 8) {
        const int delta = std::abs(static_cast<int>(p >> sh & 255u) - static_cast<int>(q >> sh & 255u));
        worst = std::max(worst, delta);
      }
      d.max_channel_delta = std::max(d.max_channel_delta, worst);
      if (worst > tolerance) {
        if (d.pixels_over == 0) {
          d.first_x = x;
          d.first_y = y;
        }
        ++d.pixels_over;
      }
    }
  }
  return d;
}

bool match_golden(const image_argb& result, const std::string& golden_file, int tolerance, std::string& error,
                  bool update) {
  image_argb golden;
  if (!load_png(golden_file, golden, error)) {
    if (!update) return false;
    // An empty golden has size 0x0, so a real result differs in size and gets written below.
    golden = {};
  }
  if (update) {
    const image_diff d = compare_images(result, golden, tolerance);
    // A golden still within tolerance is left untouched, even if some pixels differ slightly.
    if (d.same_size && d.pixels_over == 0) return true;
    std::error_code ec;
    // The error code is ignored because a folder that could not be made shows up as a failed save.
    std::filesystem::create_directories(std::filesystem::path(golden_file).parent_path(), ec);
    if (!save_png(golden_file, result, error)) return false;
    std::fprintf(stderr, "rewrote golden image %s (%s)\n", golden_file.c_str(),
                 d.same_size ? (std::to_string(d.pixels_over) + " pixels changed").c_str() : "new size");
    return true;
  }
  const image_diff d = compare_images(result, golden, tolerance);
  if (!d.same_size) {
    error = "size " + std::to_string(result.w) + "x" + std::to_string(result.h) + " differs from the golden's " +
            std::to_string(golden.w) + "x" + std::to_string(golden.h);
    return false;
  }
  if (d.pixels_over > 0) {
    error = std::to_string(d.pixels_over) + " pixels differ by more than " + std::to_string(tolerance) +
            " (largest " + std::to_string(d.max_channel_delta) + ", first at " + std::to_string(d.first_x) + "," +
            std::to_string(d.first_y) + ")";
    return false;
  }
  return true;
}

bool golden_update_requested() {
  const char* v = std::getenv("CM_UPDATE_GOLDEN");
  return v && std::string(v) == "1";
}

std::string temp_png_path(const std::string& stem) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "_XXXXXX.png")).string();
  // Fills in the X's in place and creates the file, which reserves the name; 4 is the length of
  // ".png". The empty file stays for the caller to overwrite or delete.
  const int fd = ::mkstemps(tmpl.data(), 4);
  if (fd < 0) return {};
  ::close(fd);
  return tmpl;
}

}  // namespace engine
