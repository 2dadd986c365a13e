// The endless strip: the initial fill, recycling, and a strip whose
// templates add no width.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/core/scene_helpers/scroll_obj.h"
#include "core_fixture.h"

namespace {
// Strips and their items are registered as templates with a test runtime, instantiated, and then
// judged by the edges of the items they hold. Templates must be added under the paths a strip
// names before that strip is made. Time passes only through the fixture's frames, so a strip with
// no velocity shows its initial fill. The last test leaves strips aside and checks the refresh
// marks kept per scene.
struct strip_fixture : core_fixture {
  void add_template(const std::string& path, float width) {
    rt_->templates().add(path, [width](engine::game_object& root) {
      auto* r = engine::ui::ensure_rect_transform(root);
      // Anchor and pivot both sit on the left edge, so an item's x position is its left side
      // whatever its width.
      r->set_anchors({0, 0.5f}, {0, 0.5f});
      r->set_pivot({0, 0.5f});
      r->set_size_delta({width, 10});
      root.add_component<lib_scroll_obj::scroll_obj_ui>();
    });
  }
  // Gives each strip its own template name, so one test can make several.
  int strips = 0;
  lib_scroll_obj::scroll_obj_ui_list* make_strip(std::vector<std::string> paths, float padding, float vel = 0.0f) {
    const std::string name = "test/strip_" + std::to_string(++strips);
    // The builder copies its captures because the runtime holds it after this call has returned.
    rt_->templates().add(name, [paths, padding, vel](engine::game_object& root) {
      engine::ui::ensure_rect_transform(root)->set_size_delta({300, 10});
      auto* s = root.add_component<lib_scroll_obj::scroll_obj_ui_list>();
      s->prefab_paths = paths;
      s->padding_x = padding;
      s->vel = vel;
    });
    return rt_->instantiate(name)->get_component<lib_scroll_obj::scroll_obj_ui_list>();
  }
};
}  // namespace

TEST_F(strip_fixture, fills_whole_passes_past_the_right_bound) {
  add_template("test/wide", 100);
  add_template("test/narrow", 50);
  auto* strip = make_strip({"test/wide", "test/narrow"}, 10);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->bound_right(), 400.0f);
  std::vector<float> lefts;
  for (const auto& it : strip->items()) lefts.push_back(it->left());
  // Each left is the previous one plus width and padding: 0, 0+100+10, 110+50+10. The third pass
  // starts at 340, short of 400, and is finished with the narrow item at 450.
  EXPECT_EQ(lefts, (std::vector<float>{0, 110, 170, 280, 340, 450}));
  EXPECT_FALSE(strip->prefab_items()[0]->owner().active_self());  // templates stay hidden
}

TEST_F(strip_fixture, templates_without_width_end_the_fill) {
  add_template("test/flat", 0);
  auto* flat = make_strip({"test/flat"}, 0);
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->items().size(), 1u);
  auto* missing = make_strip({"test/none"}, 10);
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->items().empty());
}

TEST_F(strip_fixture, an_item_that_leaves_jumps_behind_the_rightmost) {
  add_template("test/wide", 100);
  auto* strip = make_strip({"test/wide"}, 0, 100.0f);
  ASSERT_EQ(strip->items().size(), 4u);  // 0, 100, 200, 300 up to the bound 400
  frames(33);                            // a little over one second: 100 units
  float right_max = -1e9f, left_min = 1e9f;
  for (const auto& it : strip->items()) {
    right_max = std::max(right_max, it->right());
    left_min = std::min(left_min, it->left());
  }
  // After about 100 units an item that never jumped would stand just beyond -100.
  EXPECT_GT(left_min, -100.0f);  // the first item was recycled, not left behind
  EXPECT_NEAR(right_max, 400.0f, 4.0f);
}

TEST(util_buff, refresh_marks_per_scene) {
  lib_util_buff::util_buff_abstract buff;
  const auto scene = ns_scene::scene_enum::index::GAME_M;
  EXPECT_TRUE(buff.check_refresh(scene, false));
  EXPECT_FALSE(buff.check_refresh(scene, false));
  EXPECT_TRUE(buff.check_refresh(scene, true));
  // An index of -1 is never marked, so it asks for a refresh on each call.
  const auto none = static_cast<ns_scene::scene_enum::index>(-1);
  EXPECT_TRUE(buff.check_refresh(none, false));
  EXPECT_TRUE(buff.check_refresh(none, false));
  EXPECT_FALSE(buff.did_refresh(none));
}
