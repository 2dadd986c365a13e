// Rectangle packing for sprite atlases (MaxRects, best-short-side-fit).
// The result depends only on the input list, never on memory addresses or
// timing, so the same sprites always give the same pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct pack_item {
  std::string name;
  int w = 0;  // pixel size of the sprite itself, without padding
  int h = 0;
};

struct pack_place {
  std::string name;
  int page = 0;
  int x = 0;  // top-left of the sprite's pixels on its page
  int y = 0;
  int w = 0;
  int h = 0;
};

struct pack_page {
  int w = 0;
  int h = 0;
};

struct pack_result {
  std::vector<pack_page> pages;
  std::vector<pack_place> places;  // sorted by name
};

struct pack_options {
  int padding = 2;       // empty pixels kept between sprites and from page edges
  int max_page = 2048;   // largest page side; pages are powers of two
  int min_page = 64;
};

// Orders items the way the packer consumes them: taller first, then wider,
// then by name. Exposed for tests.
std::vector<pack_item> pack_order(std::vector<pack_item> items);

// Packs every item. Throws std::runtime_error when an item cannot fit on a
// page of max_page even alone, or when names repeat.
pack_result pack(const std::vector<pack_item>& items, const pack_options& opt);

}  // namespace bake
