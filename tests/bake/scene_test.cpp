// The scene generator: one description gives a picture for each layout at
// its size, with the per-layout values and layers; the same description the
// same pictures; bad layers named in the error. The baked backgrounds: every
// picture the game shows exists for both layouts at its layout's shape.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "scripts/bake/scene/scene.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

namespace sc = bake::scene;

const json k_scene = json::parse(R"({
 "name": "probe",
 "horizon": {"land": 0.5, "port": 0.4},
 "layers": [
  {"kind": "gradient", "colors": ["#102030", "#405060AA"], "from": "top", "to": "horizon"},
  {"kind": "torch", "x": 0.2, "pair": true, "y": "horizon-100", "port": {"x": 0.1}},
  {"kind": "crystals", "x": 0.1, "base": "horizon", "colors": ["#8FDDEB"], "only": "port"},
  {"kind": "floor", "color": "#6B6295", "line": "#453C68"},
  {"kind": "figure", "name": "box", "x": 0.5, "base": "horizon+100", "height": 80},
  {"kind": "spots"}
 ]})");

const sc::figure_set k_figures = {
    {"box", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-20 -40 40 40\"><defs><clipPath id=\"c\"><rect x=\"-20\" "
            "y=\"-40\" width=\"40\" height=\"40\"/></clipPath></defs><rect x=\"-20\" y=\"-40\" width=\"40\" height=\"40\" "
            "clip-path=\"url(#c)\"/></svg>"}};

TEST(scene, one_description_gives_a_picture_per_layout_at_its_size) {
  const auto pics = sc::generate(k_scene, k_figures);
  ASSERT_EQ(pics.size(), 2u);
  EXPECT_EQ(pics[0].file, "probe.svg");
  EXPECT_EQ(pics[1].file, "probe_p.svg");
  EXPECT_NE(pics[0].svg.find("width=\"1280\" height=\"720\""), std::string::npos);
  EXPECT_NE(pics[1].svg.find("width=\"720\" height=\"1280\""), std::string::npos);
  // The torch pair stands at 0.2 and 0.8 of 1280 in landscape, at 0.1 and
  // 0.9 of 720 in portrait, 100 px above each layout's horizon.
  EXPECT_NE(pics[0].svg.find("M256 214"), std::string::npos);
  EXPECT_NE(pics[0].svg.find("M1024 214"), std::string::npos);
  EXPECT_NE(pics[1].svg.find("M72 366"), std::string::npos);
  // The crystals are drawn for portrait only.
  EXPECT_EQ(pics[0].svg.find("#8FDDEB"), std::string::npos);
  EXPECT_NE(pics[1].svg.find("#8FDDEB"), std::string::npos);
  // Two figures of one kind keep apart ids inside one picture.
  EXPECT_NE(pics[0].svg.find("id=\"f"), std::string::npos);
  EXPECT_EQ(pics[0].svg.find("id=\"c\""), std::string::npos);
  // The same description, the same pictures.
  const auto again = sc::generate(k_scene, k_figures);
  EXPECT_EQ(pics[0].svg, again[0].svg);
  EXPECT_EQ(pics[1].svg, again[1].svg);
  // A single size draws one picture.
  json logo = {{"name", "logo"}, {"size", {400, 160}}, {"layers", {{{"kind", "fill"}, {"color", "#FFFFFF"}}}}};
  const auto one = sc::generate(logo, {});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NE(one[0].svg.find("width=\"400\" height=\"160\""), std::string::npos);
}

TEST(scene, bad_descriptions_name_the_layer_and_key) {
  struct tcase {
    json layer;
    const char* expect;
  } cases[] = {
      {{{"kind", "torch"}, {"x", "left"}}, "layer 1 (torch): 'x'"},
      {{{"kind", "wobble"}}, "unknown layer kind 'wobble'"},
      {{{"kind", "fill"}}, "'color' is missing"},
      {{{"kind", "fill"}, {"color", "red"}}, "'color' must be a colour"},
      {{{"kind", "band"}, {"color", "#FFFFFF"}, {"y", "horizon+abc"}}, "bad offset"},
      {{{"kind", "figure"}, {"name", "nobody"}}, "names no figure"},
      {{{"kind", "pillars"}, {"color", "#FFFFFF"}}, "'xs'"},
      {{{"kind", "gradient"}, {"colors", {"#FFF"}}}, "'colors'"},
  };
  for (const auto& c : cases) {
    json d = {{"name", "bad"}, {"layers", {c.layer}}};
    try {
      sc::generate(d, k_figures);
      ADD_FAILURE() << "no error for " << c.layer.dump();
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(sc::generate(json{{"name", "Bad"}, {"layers", json::array()}}, {}), std::runtime_error);
  EXPECT_THROW(sc::generate(json{{"name", "x"}}, {}), std::runtime_error);
}

TEST(scene, every_background_the_game_shows_is_baked_for_both_layouts) {
  const fs::path baked = CM_TEST_BAKED_DIR;
  std::ifstream in(baked / "atlas/bg.json");
  ASSERT_TRUE(in);
  const json sprites = json::parse(in)["sprites"];
  std::vector<std::string> both = {"dungeon_maze_type_1", "dungeon_maze_type_2", "dungeon_maze_type_3",
                                   "dungeon_maze_type_4", "game_type_1",         "title_bg",
                                   "intro_bg"};
  for (int page = 1; page <= 5; ++page) both.push_back("story_chapter1_page_" + std::to_string(page));
  for (const std::string& name : both) {
    SCOPED_TRACE(name);
    for (const bool portrait : {false, true}) {
      const std::string s = portrait ? name + "_p" : name;
      ASSERT_TRUE(sprites.contains(s)) << s;
      const int w = sprites[s]["w"], h = sprites[s]["h"];
      EXPECT_EQ(w, portrait ? 720 : 1280) << s;
      EXPECT_EQ(h, portrait ? 1280 : 720) << s;
      EXPECT_TRUE(fs::exists(baked / "atlas/bg" / (s + ".png"))) << s;
    }
  }
  ASSERT_TRUE(sprites.contains("title_logo"));
  EXPECT_GT(sprites["title_logo"]["w"].get<int>(), sprites["title_logo"]["h"].get<int>());
}

}  // namespace
