// PNG pictures held in memory (a download), decoded with bounds: the
// picture's header is read first, and one that is not a PNG or that is
// larger than asked is refused before anything is decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class texture;

// The size a PNG's header gives (the signature, then the IHDR chunk's width
// and height), from its first 24 bytes or more; false when they are no PNG.
bool png_header_size(const std::uint8_t* data, std::size_t size, std::uint32_t& w, std::uint32_t& h);

// The texture of a PNG of at most `max_side` texels a side; null with
// `error` set for anything else.
std::shared_ptr<texture> load_png_memory(const std::uint8_t* data, std::size_t size, int max_side, std::string& error);

}  // namespace engine
