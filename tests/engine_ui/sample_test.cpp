// The sample screen builds, draws headless and reacts to the pointer.
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/ui/sample/ui_sample.h"
#include "tests/engine_ui/ui_fixture.h"
#include "tests/support/temp_dir.h"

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
  // Saves the screen into this test's temporary folder and reads it back:
  // the file holds exactly what the screen shows.
  image_argb saved_screen(const std::string& name) {
    image_argb img;
    const std::string file = tmp.file(name);
    EXPECT_TRUE(r->save_png(file, &err)) << err;
    EXPECT_TRUE(load_png(file, img, err)) << err;
    EXPECT_EQ(img.w, r->width());
    EXPECT_EQ(img.px, r->read_pixels()) << name << " differs from the screen";
    return img;
  }
  // Pixels that differ between two screens inside an element's rectangle.
  long changed_in(const image_argb& a, const image_argb& b, const game_object* o) const {
    const rect wr = rect_of(o)->world_rect();  // screen points, y up
    const int x0 = std::max(0, static_cast<int>(wr.x)), x1 = std::min(a.w, static_cast<int>(wr.x_max()));
    const int y0 = std::max(0, static_cast<int>(a.h - wr.y_max())), y1 = std::min(a.h, static_cast<int>(a.h - wr.y));
    long n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * a.w + x;
        n += a.px[i] != b.px[i];
      }
    return n;
  }
  cm_test::unique_temp_dir tmp{"cm_ui_sample"};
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
  const image_argb first = saved_screen("ui_sample.png");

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
  const image_argb focus = saved_screen("ui_sample_focus.png");
  // The field shows its caret and the typed "!"; the drop-down is closed.
  EXPECT_GT(changed_in(first, focus, &f->owner()), 20);
  EXPECT_EQ(changed_in(first, focus, &d->owner()), 0);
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
  const image_argb open = saved_screen("ui_sample_interactive.png");
  // The scrolled list moved, and the open drop-down shows its options list.
  EXPECT_GT(changed_in(focus, open, &list->owner()), 500);
  // Below the drop-down's box: its options.
  const rect dr = rect_of(&d->owner())->world_rect();
  long below = 0;
  for (int y = static_cast<int>(open.h - dr.y); y < std::min(open.h, static_cast<int>(open.h - dr.y + dr.h)); ++y)
    for (int x = std::max(0, static_cast<int>(dr.x)); x < std::min(open.w, static_cast<int>(dr.x_max())); ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * open.w + x;
      below += open.px[i] != focus.px[i];
    }
  EXPECT_GT(below, static_cast<long>(dr.w * dr.h / 4));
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
  const image_argb shown = saved_screen("ui_sample_long_name.png");
  text* t = f->text_component();
  const rect tr = t->rect_tf()->local_rect();
  const rect caret = f->caret_local_rect();
  EXPECT_TRUE(t->clips_horizontally());
  EXPECT_GE(caret.x, tr.x);
  EXPECT_LE(caret.x_max(), tr.x_max() + 0.01f);
  // The name shows in the field, cut at its sides: nothing of it outside.
  f->select_all();
  f->insert("");
  step(1);
  const image_argb cleared = saved_screen("ui_sample_cleared.png");
  EXPECT_GT(changed_in(cleared, shown, &f->owner()), 200);
  // Left and right of the field, along its rows, nothing changed.
  const rect fr = rect_of(&f->owner())->world_rect();
  long beside = 0;
  for (int y = static_cast<int>(shown.h - fr.y_max()); y < static_cast<int>(shown.h - fr.y); ++y)
    for (int x = 0; x < shown.w; ++x) {
      if (x >= static_cast<int>(fr.x) && x < static_cast<int>(fr.x_max())) continue;
      const std::size_t i = static_cast<std::size_t>(y) * shown.w + x;
      beside += shown.px[i] != cleared.px[i];
    }
  EXPECT_EQ(beside, 0);
}

// The screenshot tool's path: a fresh runtime that registers the scene.
TEST(ui_sample, screenshot_tool_captures_the_scene) {
  screenshot_options opt;
  opt.scene = "ui_sample";
  opt.frames = 2;
  const cm_test::unique_temp_dir tmp("cm_ui_shot");
  opt.out = tmp.file("ui_sample_shot.png");
  opt.setup = [](runtime& rt) { ui::sample::register_ui_sample_scene(rt); };
  std::string err;
  ASSERT_TRUE(take_screenshot(opt, err)) << err;
  image_argb img;
  ASSERT_TRUE(load_png(opt.out, img, err)) << err;
  ASSERT_EQ(img.w, 1280);
  ASSERT_EQ(img.h, 720);
  // The tool's picture is the scene's own second frame, drawn directly.
  manual_clock* clock = nullptr;
  auto c = std::make_unique<manual_clock>();
  clock = c.get();
  runtime rt(std::move(c));
  renderer* r = renderer::install(rt, renderer_config{}, &err);
  ASSERT_NE(r, nullptr) << err;
  ui::sample::register_ui_sample_scene(rt);
  ASSERT_TRUE(rt.load_scene_now("ui_sample"));
  for (int i = 0; i < opt.frames; ++i) {
    clock->advance(opt.frame_seconds);
    rt.step();
  }
  const auto direct = r->read_pixels();
  long differ = 0;
  for (std::size_t i = 0; i < direct.size() && i < img.px.size(); ++i) differ += (direct[i] | 0xFF000000u) != (img.px[i] | 0xFF000000u);
  EXPECT_EQ(differ, 0);
  // The Start button is blue with a white label.
  button* start = nullptr;
  for (button* b : rt.find_components<button>())
    if (b->owner().name() == "start") start = b;
  ASSERT_NE(start, nullptr);
  const rect br = rect_of(&start->owner())->world_rect();
  long blue = 0, white = 0, area = 0;
  for (int y = static_cast<int>(720 - br.y_max()) + 2; y < static_cast<int>(720 - br.y) - 2; ++y)
    for (int x = static_cast<int>(br.x) + 2; x < static_cast<int>(br.x_max()) - 2; ++x) {
      const std::uint32_t p = img.px[static_cast<std::size_t>(y) * img.w + x];
      const std::uint32_t rr = (p >> 16) & 255u, gg = (p >> 8) & 255u, bb = p & 255u;
      ++area;
      blue += bb > 0xC0u && rr < 0x60u;
      white += rr > 0xE0u && gg > 0xE0u && bb > 0xE0u;
    }
  ASSERT_GT(area, 1000);
  EXPECT_GT(blue, area * 6 / 10);
  EXPECT_GT(white, 30);
}

}  // namespace
