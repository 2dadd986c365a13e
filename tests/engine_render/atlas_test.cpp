// Atlas indexes and sprite resources.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "tests/engine_render/fixture.h"

using namespace rtest;
namespace fs = std::filesystem;

namespace {

struct temp_assets {
  fs::path root;
  temp_assets() {
    root = fs::temp_directory_path() / ("cm_render_atlas_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "atlas" / "ui");
  }
  ~temp_assets() { fs::remove_all(root); }
  void write(const fs::path& rel, const std::string& text) const {
    std::ofstream(root / rel) << text;
  }
  void page(const fs::path& rel, int w, int h, std::uint32_t colour) const {
    image_argb img{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, colour)};
    std::string err;
    ASSERT_TRUE(save_png((root / rel).string(), img, err)) << err;
  }
};

const char* k_index = R"({"format": 1, "name": "ui/common", "scale": 1.0,
 "pages": [{"file": "common_0.png", "w": 64, "h": 32}],
 "sprites": {
  "btn": {"page": 0, "x": 2, "y": 4, "w": 20, "h": 10, "pivot": [0.25, 0.1], "border": [3, 4, 5, 6]},
  "dot": {"page": 0, "x": 30, "y": 2, "w": 4, "h": 4, "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}
 }})";

// The atlas of k_index on its one page, served by a cache.
struct common_atlas {
  temp_assets files;
  resource_cache cache;
  common_atlas() {
    files.page("atlas/ui/common_0.png", 64, 32, argb(255, 9, 8, 7));
    files.write("atlas/ui/common.json", k_index);
    cache.add_root(files.root);
    register_render_loaders(cache);
  }
};

}  // namespace

TEST(Atlas, IndexGivesRegionsPivotsAndBorders) {
  common_atlas c;
  auto& cache = c.cache;

  auto at = cache.load<atlas>("atlas/ui/common");
  ASSERT_TRUE(at) << at.error;
  EXPECT_EQ(at.asset->name(), "ui/common");
  EXPECT_EQ(at.asset->sprite_names(), (std::vector<std::string>{"btn", "dot"}));
  auto btn = at.asset->find("btn");
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->region(), (irect{2, 4, 20, 10}));
  // The index's pivot is from the top-left, y down; sprites use y up.
  EXPECT_FLOAT_EQ(btn->pivot().x, 0.25f);
  EXPECT_FLOAT_EQ(btn->pivot().y, 0.9f);
  // Index border order is left, top, right, bottom.
  EXPECT_EQ(btn->border(), (borders{3, 5, 4, 6}));
  EXPECT_EQ(btn->tex()->pixel(0, 0), argb(255, 9, 8, 7));

  // Sprites by path: atlas path + sprite name, shared with the atlas.
  auto s = cache.load<sprite>("atlas/ui/common/dot");
  ASSERT_TRUE(s) << s.error;
  EXPECT_EQ(s.asset->tex(), btn->tex());
  // A plain PNG is a whole-texture sprite.
  auto whole = cache.load<sprite>("atlas/ui/common_0");
  ASSERT_TRUE(whole) << whole.error;
  EXPECT_EQ(whole.asset->region(), (irect{0, 0, 64, 32}));
  EXPECT_FALSE(cache.load<sprite>("atlas/ui/common/missing"));
}

TEST(Atlas, BadIndexesFailWithAReason) {
  temp_assets a;
  a.page("atlas/ui/p.png", 16, 16, 0xFFFFFFFFu);
  struct bad_case {
    const char* text;
    const char* expect;
  };
  const std::vector<bad_case> cases = {
      {"{not json", "not valid JSON"},
      {R"({"format": 2, "pages": [], "sprites": {}})", "unsupported format 2"},
      {R"({"format": 1, "pages": [{"file": "nope.png"}], "sprites": {}})", "cannot load image"},
      {R"({"format": 1, "pages": [{"file": "../p.png"}], "sprites": {}})", "bad page file"},
      {R"({"format": 1, "pages": [{"file": "p.png"}], "sprites": {"s": {"page": 1, "x": 0, "y": 0, "w": 1, "h": 1}}})",
       "missing page"},
      {R"({"format": 1, "pages": [{"file": "p.png"}], "sprites": {"s": {"page": 0, "x": 10, "y": 0, "w": 8, "h": 1}}})",
       "outside its page"},
      {R"({"format": 1, "pages": [{"file": "p.png"}], "sprites": {"s": {"page": 0, "x": 0}}})", "atlas index:"},
  };
  for (const auto& c : cases) {
    std::string err;
    auto at = atlas::parse(c.text, (a.root / "atlas" / "ui").string(), err);
    EXPECT_FALSE(at) << c.text;
    EXPECT_NE(err.find(c.expect), std::string::npos) << "got: " << err;
  }
}

// A page's pixels are decoded when first read, so loading an atlas of many
// pages reads only their headers; what is read is the picture itself, and a
// picture damaged past its header is drawn transparent, with an error.
TEST(Atlas, PagesAreDecodedOnFirstUse) {
  common_atlas c;
  auto& a = c.files;
  auto& cache = c.cache;
  auto at = cache.load<atlas>("atlas/ui/common");
  ASSERT_TRUE(at) << at.error;
  auto tex = at.asset->find("btn")->tex();
  EXPECT_FALSE(tex->decoded());
  EXPECT_EQ(tex->width(), 64);
  EXPECT_EQ(tex->height(), 32);
  EXPECT_EQ(tex->pixel(63, 31), argb(255, 9, 8, 7));
  EXPECT_TRUE(tex->decoded());
  EXPECT_EQ(tex->pixels().size(), 64u * 32u);
  // Replaced pixels are never overwritten by a decode still pending.
  auto plain = cache.load<texture>("atlas/ui/common_0");
  ASSERT_TRUE(plain) << plain.error;
  EXPECT_FALSE(plain.asset->decoded());
  plain.asset->set_pixels(2, 2, std::vector<std::uint32_t>(4, 0xFF00FF00u));
  EXPECT_EQ(plain.asset->pixel(1, 1), 0xFF00FF00u);

  // The same header over a cut-off picture.
  std::string bytes;
  {
    std::ifstream in(a.root / "atlas/ui/common_0.png", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(a.root / "atlas/ui/cut_0.png", std::ios::binary).write(bytes.data(), 40);
  std::vector<std::string> errors;
  log::set_sink([&](log::level lv, std::string_view, std::string_view text) {
    if (lv == log::level::error) errors.emplace_back(text);
  });
  std::string err;
  auto cut = texture::open_file((a.root / "atlas/ui/cut_0.png").string(), err);
  ASSERT_TRUE(cut) << err;
  EXPECT_EQ(cut->pixel(5, 5), 0u);
  EXPECT_EQ(cut->pixels().size(), 64u * 32u);
  log::reset_sink();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cut_0.png"), std::string::npos) << errors[0];
  // Not a picture at all, or a header claiming a vast one: refused at once.
  a.write("atlas/ui/text_0.png", "no picture here");
  EXPECT_FALSE(texture::open_file((a.root / "atlas/ui/text_0.png").string(), err));
  EXPECT_NE(err.find("cannot load image"), std::string::npos) << err;
  std::string vast = bytes.substr(0, 40);
  vast[16] = '\x01';  // a width of 2^24 and more
  std::ofstream(a.root / "atlas/ui/vast_0.png", std::ios::binary).write(vast.data(), 40);
  err.clear();
  EXPECT_FALSE(texture::open_file((a.root / "atlas/ui/vast_0.png").string(), err));
  EXPECT_NE(err.find("is refused"), std::string::npos) << err;
}

TEST(Atlas, BakedAtlasesLoadWhenPresent) {
  // The content bake writes atlases under the build's asset folder.
  const fs::path baked = fs::path(CM_BAKED_ASSETS_DIR) / "atlas" / "common_new.json";
  if (!fs::exists(baked)) GTEST_SKIP() << "atlases not baked in this build";
  resource_cache cache;
  cache.add_root(CM_BAKED_ASSETS_DIR);
  register_render_loaders(cache);
  auto at = cache.load<atlas>("atlas/common_new");
  ASSERT_TRUE(at) << at.error;
  EXPECT_GT(at.asset->sprite_names().size(), 0u);
}
