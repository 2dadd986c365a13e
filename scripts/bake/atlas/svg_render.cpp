/*
 * Renders SVG text to pixels and moves images to and from PNG files. render_svg lets librsvg draw
 * through cairo and hands the premultiplied buffer to from_cairo, which returns the straight-alpha
 * image; save_png and load_png exchange the same image type with SDL_image. Failures that are
 * detected are thrown as std::runtime_error, after the C objects still held have been released.
 */
#include "scripts/bake/atlas/svg_render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {

image render_svg(const std::string& svg_text, double scale, const std::string& what) {
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(svg_text.data()), svg_text.size(), &err);
  if (!handle) {
    std::string msg = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    throw std::runtime_error(what + ": cannot parse SVG: " + msg);
  }
  // From here on the handle is released on each way out, the throws included.
  std::unique_ptr<RsvgHandle, void (*)(gpointer)> guard(handle, g_object_unref);

  gdouble iw = 0, ih = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &iw, &ih) || iw <= 0 || ih <= 0) {
    // No absolute width/height: fall back to the viewBox.
    gboolean has_w, has_h, has_vb;
    RsvgLength lw, lh;
    RsvgRectangle vb;
    rsvg_handle_get_intrinsic_dimensions(handle, &has_w, &lw, &has_h, &lh, &has_vb, &vb);
    if (!has_vb || vb.width <= 0 || vb.height <= 0)
      throw std::runtime_error(what + ": SVG has no usable width/height or viewBox");
    iw = vb.width;
    ih = vb.height;
  }
  // Rounds to whole pixels and keeps at least one: a width of 25 at scale 1.5 gives 38, and a tiny
  // icon that would round to 0 becomes 1.
  const int w = std::max(1, static_cast<int>(std::lround(iw * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(ih * scale)));
  if (w > 8192 || h > 8192) throw std::runtime_error(what + ": rendered size too large");

  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surf);
    throw std::runtime_error(what + ": cannot create cairo surface");
  }
  cairo_t* cr = cairo_create(surf);
  // The document is fitted into the whole surface, which is how scale takes effect.
  RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  const gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  cairo_destroy(cr);
  // Pending drawing must reach the buffer before its bytes are read directly.
  cairo_surface_flush(surf);
  if (!ok) {
    std::string msg = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    cairo_surface_destroy(surf);
    throw std::runtime_error(what + ": cannot render SVG: " + msg);
  }
  // from_cairo copies the pixels out, so the surface can be destroyed right after.
  image img = from_cairo(cairo_image_surface_get_data(surf), w, h,
                         cairo_image_surface_get_stride(surf));
  cairo_surface_destroy(surf);
  return img;
}

void save_png(const image& img, const std::string& path) {
  // SDL_image writes straight RGBA; the surface only borrows our pixels.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(img.px.data()), img.w, img.h, 32, img.w * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (!s) throw std::runtime_error(path + ": cannot make surface: " + SDL_GetError());
  const int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error(path + ": cannot write PNG: " + IMG_GetError());
}

image load_png(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) throw std::runtime_error(path + ": cannot read PNG: " + IMG_GetError());
  // A file may load in another pixel format; the conversion gives the 32-bit layout that the row
  // copy below reads.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) throw std::runtime_error(path + ": cannot convert PNG: " + SDL_GetError());
  image img;
  img.w = c->w;
  img.h = c->h;
  img.px.resize(static_cast<size_t>(c->w) * c->h);
  for (int y = 0; y < c->h; ++y) {
    // Surface rows may be padded, so each row starts at a multiple of pitch, while img packs its
    // rows without gaps.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(c->pixels) +
                                                        static_cast<size_t>(y) * c->pitch);
    std::copy(row, row + c->w, img.px.begin() + static_cast<size_t>(y) * c->w);
  }
  SDL_FreeSurface(c);
  return img;
}

}  // namespace bake
