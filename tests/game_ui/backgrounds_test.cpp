// Backgrounds drawn for each layout: the battle templates show the picture
// composed for the screen's shape, always 7.2 units tall so a scene that
// scales by its view's height covers it; an interface backdrop covers its
// parent with the picture of the parent's shape and swaps it when the screen
// turns; chapters map to their tier's hall.
#include "tests/game_ui/ui_fixture.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/bg/backdrop.h"
#include "game/ui/bg/bg.h"
#include "game/ui/skin/skin.h"

namespace {

struct backgrounds : ui_fixture, ::testing::WithParamInterface<bool> {
  bool portrait() const { return GetParam(); }
  void SetUp() override {
    if (portrait()) start(720, 1280);
    else start(1280, 720);
  }
};

TEST_P(backgrounds, each_battle_template_shows_the_picture_drawn_for_the_layout) {
  struct row {
    const char* path;
    const char* picture;
  } rows[] = {{"prefab/background/game/type_1", "game_type_1"},
              {"prefab/background/story/intro", "intro_bg"},
              {"prefab/background/dungeon_maze/type_1", "dungeon_maze_type_1"},
              {"prefab/background/dungeon_maze/type_2", "dungeon_maze_type_2"},
              {"prefab/background/dungeon_maze/type_3", "dungeon_maze_type_3"},
              {"prefab/background/dungeon_maze/type_4", "dungeon_maze_type_4"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.path);
    engine::game_object* bg = rt_->instantiate(r.path);
    ASSERT_NE(bg, nullptr);
    auto* pic = bg->get_component<engine::sprite_renderer>();
    ASSERT_NE(pic, nullptr);
    const std::string want = std::string(r.picture) + (portrait() ? "_p" : "");
    auto baked = ns_skin::bg_sprite(want);
    ASSERT_NE(baked, nullptr) << want << " is not baked";
    EXPECT_EQ(pic->spr, baked);
    // Drawn at the picture's own shape, 7.2 units tall.
    ASSERT_TRUE(pic->size.has_value());
    EXPECT_FLOAT_EQ(pic->size->y, 7.2f);
    const engine::vec2 px = baked->pixel_size();
    EXPECT_NEAR(pic->size->x / pic->size->y, px.x / px.y, 1e-4f);
    EXPECT_EQ(px.y > px.x, portrait());
    if (std::string(r.path).find("dungeon_maze") != std::string::npos) {
      // The trainers' places lie inside the picture, the player's on the left.
      const engine::vec3 my = bg->find_child("trainer_my")->transform().local_position();
      const engine::vec3 enemy = bg->find_child("trainer_enemy")->transform().local_position();
      EXPECT_LT(my.x, 0.0f);
      EXPECT_GT(enemy.x, 0.0f);
      EXPECT_LT(std::abs(my.x), pic->size->x / 2);
      EXPECT_LT(std::abs(enemy.x), pic->size->x / 2);
    }
    rt_->destroy_immediate(bg);
  }
}

INSTANTIATE_TEST_SUITE_P(layouts, backgrounds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "portrait" : "landscape"; });

TEST_F(ui_fixture, a_backdrop_covers_its_parent_and_follows_a_turn_of_the_screen) {
  engine::game_object& canvas = engine::ui::factory::make_canvas(*rt_, "backdrop_canvas", {1280.0f, 720.0f}, 0.5f)->owner();
  engine::game_object& parent =
      engine::ui::factory::make_rect(canvas, "frame", {engine::ui::anchor_preset::middle_center, {0, 0}, {1000, 500}, true})
          ->owner();
  ns_bg::backdrop* b = ns_bg::make_backdrop(parent, "backdrop", ns_bg::tier_picture_name(3));
  step();
  auto* img = b->owner().get_component<engine::ui::image>();
  auto* rect = engine::ui::rect_of(&b->owner());
  EXPECT_FALSE(b->is_portrait());
  EXPECT_EQ(img->get_sprite(), ns_skin::bg_sprite("dungeon_maze_type_2"));
  // 16:9 over a 2:1 frame: as wide as the frame, taller than it, centred.
  EXPECT_NEAR(rect->size().x, 1000.0f, 0.5f);
  EXPECT_NEAR(rect->size().y, 1000.0f * 720.0f / 1280.0f, 0.5f);
  // The frame turns tall: the portrait picture, as tall as the frame.
  engine::ui::rect_of(&parent)->set_size_delta({400.0f, 900.0f});
  step();
  EXPECT_TRUE(b->is_portrait());
  EXPECT_EQ(img->get_sprite(), ns_skin::bg_sprite("dungeon_maze_type_2_p"));
  EXPECT_NEAR(rect->size().y, 900.0f, 0.5f);
  EXPECT_GE(rect->size().x, 400.0f);
  // A picture that is not baked shows nothing rather than a white box.
  b->set_picture("no_such_picture");
  EXPECT_FALSE(img->enabled());
}

TEST_P(backgrounds, the_story_pages_each_hold_a_picture_and_their_text) {
  engine::game_object& canvas = engine::ui::factory::make_canvas(*rt_, "story_canvas", {1280.0f, 720.0f}, 0.5f)->owner();
  const auto pages = ns_bg::make_story_pages(canvas, "chapter1", 5);
  ASSERT_EQ(pages.size(), 5u);
  step();
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k + 1);
    engine::game_object* page = pages[static_cast<size_t>(k)];
    EXPECT_EQ(page->name(), "page_" + std::to_string(k + 1));
    EXPECT_FALSE(page->active_self());  // a viewer shows one at a time
    page->set_active(true);
    step();
    auto* img = page->find_child("picture")->get_component<engine::ui::image>();
    const std::string picture = "story_chapter1_page_" + std::to_string(k + 1) + (portrait() ? "_p" : "");
    EXPECT_EQ(img->get_sprite(), ns_skin::bg_sprite(picture));
    auto* t = page->find_child("text_panel/txt_page")->get_component<engine::ui::text>();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->get_text().empty());
    EXPECT_EQ(t->get_text().find("STORY_"), std::string::npos);  // a real text, not its key
    page->set_active(false);
  }
}

TEST(backgrounds_by_chapter, each_chapter_pair_has_its_tier_and_the_tiers_come_round) {
  const int want[] = {1, 1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3};  // chapters 0 .. 11
  for (int c = 0; c < 12; ++c) EXPECT_EQ(ns_bg::chapter_tier(c), want[c]) << "chapter " << c;
  EXPECT_EQ(ns_bg::tier_picture_name(7), "dungeon_maze_type_1");
  EXPECT_EQ(ns_bg::layout_picture_name("title_bg", true), "title_bg_p");
  EXPECT_EQ(ns_bg::layout_picture_name("title_bg", false), "title_bg");
}

}  // namespace
