// The sample screen builds, draws headless and reacts to the pointer.
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/ui/sample/ui_sample.h"
#include "tests/engine_ui/ui_fixture.h"
#include "tests/support/test_paths.h"

namespace {

using namespace engine;
using namespace engine::ui;

// The sample scene on a headless renderer with a manual clock.
struct ui_sample_fixture : ::testing::Test {
  manual_clock* clock = nullptr;
  std::unique_ptr<runtime> rt_owner;
  renderer* r = nullptr;
  std::string err;

  void SetUp() override {
    auto c = std::make_unique<manual_clock>();
    clock = c.get();
    rt_owner = std::make_unique<runtime>(std::move(c));
    r = renderer::install(*rt_owner, renderer_config{}, &err);
    ASSERT_NE(r, nullptr) << err;
    ui::sample::register_ui_sample_scene(*rt_owner);
    ASSERT_TRUE(rt_owner->load_scene_now("ui_sample"));
  }
  void TearDown() override { rt_owner.reset(); }
  void step(int n) {
    for (int i = 0; i < n; ++i) {
      clock->advance(1.0 / 60.0);
      rt_owner->step();
    }
  }
};

TEST_F(ui_sample_fixture, renders_headless_and_reacts) {
  runtime& rt = *rt_owner;
  step(3);
  event_system* es = event_system::current();
  ASSERT_NE(es, nullptr);
  es->use_live_input = false;
  ASSERT_TRUE(r->save_png(cm_test::output_path("ui_sample.png"), &err)) << err;

  // Every kind of widget is there.
  EXPECT_NE(rt.find_component<dropdown>(), nullptr);
  EXPECT_NE(rt.find_component<input_field>(), nullptr);
  EXPECT_NE(rt.find_component<slider>(), nullptr);
  EXPECT_NE(rt.find_component<toggle>(), nullptr);
  EXPECT_NE(rt.find_component<scroll_rect>(), nullptr);
  EXPECT_GE(rt.find_components<button>().size(), 3u);
  EXPECT_GT(rt.find_components<text>().size(), 20u);

  // Open the drop-down, focus the name field, scroll the list a little.
  dropdown* d = rt.find_component<dropdown>();
  input_field* f = rt.find_component<input_field>();
  scroll_rect* list = rt.find_component<scroll_rect>();
  es->click(rect_of(&f->owner())->world_rect().center());
  EXPECT_TRUE(f->is_focused());
  f->insert("!");
  f->move_left(false);
  step(1);
  ASSERT_TRUE(r->save_png(cm_test::output_path("ui_sample_focus.png"), &err)) << err;
  const float before = list->content()->anchored_position().y;
  const vec2 lc = rect_of(&list->owner())->world_rect().center();
  es->pointer_down(lc);
  for (int i = 1; i <= 6; ++i) {
    es->pointer_move(lc + vec2{0, i * 20.0f});
    step(1);
  }
  es->pointer_up(lc + vec2{0, 120});
  EXPECT_GT(list->content()->anchored_position().y, before + 50.0f);
  step(10);
  es->click(rect_of(&d->owner())->world_rect().center());
  EXPECT_TRUE(d->is_expanded());
  step(2);
  ASSERT_TRUE(r->save_png(cm_test::output_path("ui_sample_interactive.png"), &err)) << err;
}

// A long nickname typed into the sample's field: the caret at the end stays
// inside the field and the text is cut at its sides.
TEST_F(ui_sample_fixture, long_nickname_keeps_the_caret_in_the_field) {
  runtime& rt = *rt_owner;
  step(2);
  event_system* es = event_system::current();
  es->use_live_input = false;
  input_field* f = rt.find_component<input_field>();
  ASSERT_NE(f, nullptr);
  f->character_limit = 0;
  es->click(rect_of(&f->owner())->world_rect().center());
  ASSERT_TRUE(f->is_focused());
  f->select_all();
  f->insert("트레이너 김철수 Trainer Kim of the Eastern Seaside Region");
  f->move_end(false);
  step(1);
  ASSERT_TRUE(r->save_png(cm_test::output_path("ui_sample_long_name.png"), &err)) << err;
  text* t = f->text_component();
  const rect tr = t->rect_tf()->local_rect();
  const rect caret = f->caret_local_rect();
  EXPECT_TRUE(t->clips_horizontally());
  EXPECT_GE(caret.x, tr.x);
  EXPECT_LE(caret.x_max(), tr.x_max() + 0.01f);
}

// The screenshot tool's path: a fresh runtime that registers the scene.
TEST(ui_sample, screenshot_tool_captures_the_scene) {
  screenshot_options opt;
  opt.scene = "ui_sample";
  opt.frames = 2;
  opt.out = cm_test::output_path("ui_sample_shot.png");
  opt.setup = [](runtime& rt) { ui::sample::register_ui_sample_scene(rt); };
  std::string err;
  ASSERT_TRUE(take_screenshot(opt, err)) << err;
  image_argb img;
  ASSERT_TRUE(load_png(opt.out, img, err)) << err;
  EXPECT_EQ(img.w, 1280);
  // The Start button's blue below its label (140, 198 from the top).
  const std::uint32_t px = img.px[static_cast<std::size_t>(198) * img.w + 140];
  EXPECT_GT(px & 0xFF, 0xC0u);               // blue
  EXPECT_LT((px >> 16) & 0xFF, 0x60u);       // little red
}

}  // namespace
