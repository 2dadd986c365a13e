// Renders one SVG document into a straight-alpha image with librsvg.
#pragma once

#include <string>

#include "scripts/bake/atlas/pixels.h"

namespace bake {

// Renders `svg_text` at `scale` times its intrinsic pixel size (width and
// height attributes, or the viewBox). Throws std::runtime_error with `what`
// (usually the file name) in the message on a parse or size error.
image render_svg(const std::string& svg_text, double scale, const std::string& what);

// Writes an image as PNG through SDL_image. Throws on failure.
void save_png(const image& img, const std::string& path);

// Loads a PNG through SDL_image into a straight-alpha image (for tests and
// previews). Throws on failure.
image load_png(const std::string& path);

}  // namespace bake
