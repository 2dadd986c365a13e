// The interface skeleton graphic draws every slot with its own atlas page
// and blend mode inside its canvas.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/factory.h"
#include "tests/engine_motion/test_rig.h"

namespace {

// Changes the first match only, and returns the text as it was when there is none. A missed swap
// would then leave a slot on the first page and show up in the list of batches below.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
  const auto at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

TEST(skeleton_graphic, slots_on_two_pages_and_additive_slots_draw_in_order) {
  // body and glow on a second page; arm on the first; glow adds.
  std::string json = replaced(motion_test::k_rig_json, R"("body": { "body": { "sprite": "tile")",
                              R"("body": { "body": { "sprite": "page2")");
  json = replaced(json, R"("sprite": "tile", "uvs": [0,0)", R"("sprite": "page2", "uvs": [0,0)");
  std::string error;
  auto data = engine::skeleton_data::parse(json, error);
  ASSERT_TRUE(data) << error;
  // Both textures are plain white, so the checks tell the pages apart by pointer and not by
  // colour.
  auto tex1 = std::make_shared<engine::texture>(8, 8, 0xffffffffu);
  auto tex2 = std::make_shared<engine::texture>(8, 8, 0xffffffffu);
  auto spr1 = std::make_shared<engine::sprite>(tex1, engine::irect{0, 0, 4, 4});
  auto spr2 = std::make_shared<engine::sprite>(tex2, engine::irect{0, 0, 4, 4});
  data->resolve_sprites([&](const std::string& name) { return name == "page2" ? spr2 : spr1; });

  // The screen size is set through a static call and outlives the runtime, so it is put back to
  // zero at the end for the tests that follow.
  engine::ui::screen::set_size({1280.0f, 720.0f});
  {
    engine::runtime rt(std::make_unique<engine::manual_clock>());
    engine::game_object* root = rt.create_object("canvas");
    engine::ui::ensure_rect_transform(*root);
    auto* cv = root->add_component<engine::ui::canvas>();
    cv->fit_to_screen();
    engine::ui::rect_transform* holder = engine::ui::factory::make_rect(
        *root, "model", {engine::ui::anchor_preset::bottom_left, {400, 300}, {200, 200}, true});
    auto* g = holder->owner().add_component<engine::skeleton_graphic>();
    g->set_data(data);
    // The runtime is never stepped here, so the figure is posed by hand, at time zero.
    g->advance(0.0f);
    g->set_color({1, 1, 1, 0.5f});

    engine::draw_list dl;
    // The matrix turns the canvas's upward y into the screen's downward y: y becomes 720 - y, so
    // 300 lands at 420.
    dl.begin({1, 0, 0, -1, 0, 720}, 1280, 720, {0, 0, 1280, 720});
    cv->draw(dl);
    // Neighbouring items with the same texture and blend are folded into one entry, so the check
    // does not depend on how many items a slot takes. The order stays visible, because only
    // neighbours are merged.
    std::vector<std::pair<const engine::texture*, engine::blend_mode>> got;
    for (const auto& it : dl.items()) {
      if (got.empty() || got.back().first != it.tex || got.back().second != it.blend) got.emplace_back(it.tex, it.blend);
      EXPECT_NEAR(dl.vertices()[it.first_vertex].a, 0.5f * 255, 1.0f);  // the graphic's colour applies
    }
    // The glow shares the body's page but must stay a separate, last entry: it blends differently
    // and the arm is drawn between them.
    const std::vector<std::pair<const engine::texture*, engine::blend_mode>> want = {
        {tex2.get(), engine::blend_mode::normal},
        {tex1.get(), engine::blend_mode::normal},
        {tex2.get(), engine::blend_mode::additive}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(g->main_texture(), tex2.get());
    // The geometry mesh keeps the main page's slots only.
    EXPECT_FALSE(g->current_mesh().vertices.empty());
  }
  engine::ui::screen::set_size({0.0f, 0.0f});
}

}  // namespace
