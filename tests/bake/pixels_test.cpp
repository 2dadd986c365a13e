// Premultiplied cairo pixels become straight alpha, and the whole SVG path
// (librsvg render, byte order, conversion) gives the colours the SVG names.
#include <gtest/gtest.h>

#include <cstdint>

#include "scripts/bake/atlas/pixels.h"
#include "scripts/bake/atlas/svg_render.h"

namespace {

uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

TEST(pixels, unpremultiply_table) {
  struct tcase {
    uint32_t in, out;
  } cases[] = {
      {argb(0, 0, 0, 0), argb(0, 0, 0, 0)},
      {argb(0, 10, 20, 30), argb(0, 0, 0, 0)},             // invalid input: no colour without alpha
      {argb(255, 12, 34, 56), argb(255, 12, 34, 56)},      // opaque: unchanged
      {argb(128, 64, 0, 128), argb(128, 128, 0, 255)},     // half-transparent
      {argb(128, 128, 128, 128), argb(128, 255, 255, 255)},
      {argb(1, 1, 0, 1), argb(1, 255, 0, 255)},
      {argb(200, 100, 50, 25), argb(200, 128, 64, 32)},    // (c*255 + a/2) / a
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bake::unpremultiply(c.in), c.out) << std::hex << c.in;
  }
}

TEST(pixels, half_transparent_svg_pixel_is_straight) {
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
      "<rect width='4' height='2' fill='#ff8000' fill-opacity='0.5'/>"
      "<rect y='2' width='4' height='2' fill='#3366cc'/></svg>";
  const bake::image img = bake::render_svg(svg, 1.0, "test");
  ASSERT_EQ(img.w, 4);
  ASSERT_EQ(img.h, 4);
  const uint32_t half = img.at(1, 0);
  EXPECT_NEAR(static_cast<int>(half >> 24), 128, 1);
  EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 255, 1);
  EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 128, 2);
  EXPECT_EQ(half & 0xFF, 0u);
  EXPECT_EQ(img.at(2, 3), argb(255, 0x33, 0x66, 0xcc));
  // Twice the scale doubles the size.
  EXPECT_EQ(bake::render_svg(svg, 2.0, "test").w, 8);
}

TEST(pixels, bleed_colours_transparent_neighbours_only) {
  bake::image img;
  img.w = 3;
  img.h = 1;
  img.px = {argb(255, 200, 100, 0), 0, 0};
  bake::bleed(img, 4);
  EXPECT_EQ(img.at(0, 0), argb(255, 200, 100, 0));
  EXPECT_EQ(img.at(1, 0), argb(0, 200, 100, 0));  // colour, still no alpha
  EXPECT_EQ(img.at(2, 0), argb(0, 200, 100, 0));
}

TEST(pixels, bad_svg_names_the_file) {
  try {
    bake::render_svg("<svg", 1.0, "broken.svg");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("broken.svg"), std::string::npos);
  }
}

}  // namespace
