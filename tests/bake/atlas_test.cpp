// A whole atlas bake into a temporary folder: index content, pixels on the
// page, identical bytes on a second bake, and clear errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scripts/bake/atlas/atlas.h"
#include "scripts/bake/atlas/svg_render.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as written, so two bakes can be compared exactly. A file that does
// not open gives an empty string, which the JSON parser then rejects.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void spit(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

// Each test gets two small sources, red without settings and panel with a JSON file beside it,
// bakes them through job and reads the results back from root/out.
class atlas_bake : public ::testing::Test {
 protected:
  // Also called by hand within a test, so it clears both folders first. It sets the name and
  // folders of job again, but leaves scale and single as they are.
  void SetUp() override {
    root = tmp.path();
    fs::remove_all(root / "src");
    fs::remove_all(root / "out");
    fs::create_directories(root / "src");
    spit(root / "src/red.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='6'><rect width='10' height='6' fill='#ff0000'/></svg>");
    spit(root / "src/panel.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'><rect width='30' height='30' fill='#00ff00'/></svg>");
    spit(root / "src/panel.json", "{\"pivot\": [0.5, 1.0], \"border\": [8, 6, 8, 10]}");
    // Must not become a sprite: the index is expected to hold two.
    spit(root / "src/notes.txt", "not a sprite");
    job.name = "ui/test";
    job.src_dirs = {(root / "src").string()};
    job.out_dir = (root / "out").string();
  }
  cm_test::unique_temp_dir tmp{"cm_atlas_test"};
  fs::path root;
  bake::atlas_job job;
};

TEST_F(atlas_bake, index_and_pixels) {
  bake::bake_atlas(job);
  const auto idx = nlohmann::json::parse(slurp(root / "out/ui/test.json"));
  EXPECT_EQ(idx["format"], 1);
  EXPECT_EQ(idx["name"], "ui/test");
  ASSERT_EQ(idx["pages"].size(), 1u);
  EXPECT_EQ(idx["pages"][0]["file"], "test_0.png");
  ASSERT_EQ(idx["sprites"].size(), 2u);
  const auto& panel = idx["sprites"]["panel"];
  EXPECT_EQ(panel["w"], 30);
  EXPECT_EQ(panel["h"], 30);
  EXPECT_EQ(panel["pivot"], nlohmann::json::array({0.5, 1.0}));
  EXPECT_EQ(panel["border"], nlohmann::json::array({8, 6, 8, 10}));
  const auto& red = idx["sprites"]["red"];
  // No red.json exists, so these are the defaults: a centred pivot and no border.
  EXPECT_EQ(red["pivot"], nlohmann::json::array({0.5, 0.5}));
  EXPECT_EQ(red["border"], nlohmann::json::array({0, 0, 0, 0}));

  const bake::image page = bake::load_png((root / "out/ui/test_0.png").string());
  EXPECT_EQ(page.w, idx["pages"][0]["w"].get<int>());
  const int rx = red["x"], ry = red["y"];
  EXPECT_EQ(page.at(rx, ry), 0xFFFF0000u);
  // The last pixel of the 10x6 sprite, so the fill must reach the far corner from where the index
  // places it.
  EXPECT_EQ(page.at(rx + 9, ry + 5), 0xFFFF0000u);
  const int px = panel["x"], py = panel["y"];
  EXPECT_EQ(page.at(px + 15, py + 15), 0xFF00FF00u);
}

TEST_F(atlas_bake, same_sources_same_bytes_and_scale_applies_to_borders) {
  bake::bake_atlas(job);
  const std::string png1 = slurp(root / "out/ui/test_0.png");
  const std::string idx1 = slurp(root / "out/ui/test.json");
  // Bakes over the first output, which is why both files were read into strings beforehand.
  bake::bake_atlas(job);
  EXPECT_EQ(slurp(root / "out/ui/test_0.png"), png1);
  EXPECT_EQ(slurp(root / "out/ui/test.json"), idx1);

  job.scale = 2.0;
  bake::bake_atlas(job);
  const auto idx = nlohmann::json::parse(slurp(root / "out/ui/test.json"));
  EXPECT_EQ(idx["sprites"]["panel"]["w"], 60);
  // Borders scale with the pixels: [8, 6, 8, 10] at 2.0 gives [16, 12, 16, 20], as the width goes
  // from 30 to 60.
  EXPECT_EQ(idx["sprites"]["panel"]["border"], nlohmann::json::array({16, 12, 16, 20}));
}

TEST_F(atlas_bake, single_mode_writes_one_png_per_sprite) {
  job.single = true;
  bake::bake_atlas(job);
  const auto idx = nlohmann::json::parse(slurp(root / "out/ui/test.json"));
  ASSERT_EQ(idx["pages"].size(), 2u);
  EXPECT_EQ(idx["pages"][0]["file"], "test/panel.png");
  // Each sprite is its own page, panel being page 0 and red page 1, so red starts at x 0.
  EXPECT_EQ(idx["sprites"]["red"]["page"], 1);
  EXPECT_EQ(idx["sprites"]["red"]["x"], 0);
  EXPECT_TRUE(fs::exists(root / "out/ui/test/red.png"));
}

TEST_F(atlas_bake, errors_name_the_problem) {
  // The file to write over the good sources, its broken text, and a word the error message must
  // contain.
  struct tcase {
    const char* file;
    const char* text;
    const char* expect;
  } cases[] = {
      {"bad.svg", "<svg xmlns='http://www.w3.org/2000/svg'", "bad.svg"},
      {"panel.json", "{\"pivot\": [1]}", "pivot"},
      {"panel.json", "{\"border\": [1, 2, -3, 4]}", "border"},
      {"panel.json", "not json", "panel.json"},
  };
  for (const auto& c : cases) {
    // Brings back good sources before each case; otherwise bad.svg from the first would remain and
    // could fail the later ones with the wrong message.
    SetUp();
    spit(root / "src" / c.file, c.text);
    try {
      bake::bake_atlas(job);
      ADD_FAILURE() << c.file << ": no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
    }
  }
  // Clears the last broken panel.json, so that only the missing folder can cause the error. It
  // must come before src_dirs is changed, since it sets that too.
  SetUp();
  job.src_dirs = {(root / "missing").string()};
  EXPECT_THROW(bake::bake_atlas(job), std::runtime_error);
}

}  // namespace
