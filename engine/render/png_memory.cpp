/*
 * Decodes a PNG held in memory into a texture, in order of rising cost: header check, side limit,
 * byte count, then the SDL_image decode and the copy to a texture. Each failing step fills `error`
 * and returns null.
 */
#include "engine/render/png_memory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "engine/render/texture.h"

namespace engine {

bool png_header_size(const std::uint8_t* data, std::size_t size, std::uint32_t& w, std::uint32_t& h) {
  static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The size test comes first, as the later reads reach byte 23: 8 of signature, 4 of chunk
  // length, 4 of type, 4 each of width and height.
  if (!data || size < 24 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
    return false;
  const auto be32 = [](const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
  };
  w = be32(data + 16);
  h = be32(data + 20);
  return true;
}

std::shared_ptr<texture> load_png_memory(const std::uint8_t* data, std::size_t size, int max_side, std::string& error) {
  std::uint32_t w = 0, h = 0;
  if (!png_header_size(data, size, w, h)) {
    error = "not a PNG image";
    return nullptr;
  }
  // max_side is tested for being positive before the casts, where a negative one would become a
  // huge limit.
  if (w == 0 || h == 0 || max_side <= 0 || w > static_cast<std::uint32_t>(max_side) ||
      h > static_cast<std::uint32_t>(max_side)) {
    error = "a PNG image of " + std::to_string(w) + "x" + std::to_string(h) + " texels is beyond " +
            std::to_string(max_side) + " a side";
    return nullptr;
  }
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "the PNG image is too large";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  SDL_Surface* s = rw ? IMG_LoadPNG_RW(rw) : nullptr;
  // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not decoding worked.
  if (rw) SDL_RWclose(rw);
  if (!s) {
    error = std::string("cannot decode the PNG image: ") + IMG_GetError();
    return nullptr;
  }
  auto t = texture::from_surface(s, &error);
  SDL_FreeSurface(s);
  if (!t && error.empty()) error = "cannot decode the PNG image";
  return t;
}

}  // namespace engine
