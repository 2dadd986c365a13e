// The battle cameras: the main camera between rest and clash, and the side
// cameras following the split view's modes, in both layouts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/battle/battle_event_mgr.h"
#include "game/core/scene_helpers/layers.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/camera/camera_split.h"
#include "game/turn_battle/ui/camera/battle_cameras.h"
#include "tests/game_core/layout_stub.h"

namespace {

using ns_scene_control::camera_controller;
using ns_scene_control::unit_camera_controller;
using target = ns_scene_control::unit_camera_enum::target_type;

// Each test gets a fresh runtime on a hand-driven clock, so no camera or listener is shared
// through the runtime. Tests change orientation by writing `horizontal`, not by rebuilding the
// layout stub.
struct cameras : ::testing::Test {
  std::unique_ptr<engine::runtime> rt;
  engine::manual_clock* clock = nullptr;
  bool horizontal = true;
  std::optional<cm_test::layout_stub> layout;

  void SetUp() override {
    auto c = std::make_unique<engine::manual_clock>();
    // The runtime takes ownership of the clock in the next statement, so only this raw pointer
    // remains, good until `rt` is reset.
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    layout.emplace(horizontal);
  }
  void TearDown() override {
    // The runtime goes before the layout stub, so the stub is still in place while the cameras are
    // being destroyed.
    rt.reset();
    layout.reset();
  }
  void frame() {
    clock->advance(1.0 / 32.0);
    rt->step();
  }
  engine::camera* make_camera(const char* in_name) {
    return rt->create_object(in_name)->add_component<engine::camera>();
  }
  camera_controller* main_camera() {
    engine::game_object* o = rt->create_object("camera_controller");
    // The object stays switched off while the component is added and filled in, so the controller
    // first becomes active with its camera and background already set. The clash test expects the
    // background hidden straight after this helper returns, with no frame stepped.
    o->set_active(false);
    auto* c = o->add_component<camera_controller>();
    c->camera = engine::ref<engine::camera>(make_camera("main"));
    c->game_obj_battle_bg = engine::ref<engine::game_object>(rt->create_object("battle_bg"));
    o->set_active(true);
    return c;
  }
  unit_camera_controller* side_camera(int in_team) {
    engine::game_object* o = rt->create_object("unit_camera");
    o->set_active(false);
    auto* c = o->add_component<unit_camera_controller>();
    c->camera = engine::ref<engine::camera>(make_camera("side"));
    // The side, 0 or 1, has to be set before activation, because the first framing and the layer
    // mask depend on it.
    c->team = in_team;
    c->game_obj_effect = engine::ref<engine::game_object>(rt->create_object("effect"));
    o->set_active(true);
    return c;
  }
  static engine::vec3 pos(const engine::camera* in_c) { return in_c->owner().transform().position(); }
};

void expect_pos(engine::vec3 a, engine::vec3 b) {
  EXPECT_FLOAT_EQ(a.x, b.x);
  EXPECT_FLOAT_EQ(a.y, b.y);
  EXPECT_FLOAT_EQ(a.z, b.z);
}

TEST_F(cameras, the_main_camera_closes_in_for_the_clash_lower_in_portrait_and_rests_after) {
  auto& sizes = ns_camera::camera_mgr::instance();
  auto& events = ns_battle::battle_event_mgr::instance();
  camera_controller* c = main_camera();
  engine::game_object* bg = c->game_obj_battle_bg.get();
  EXPECT_FALSE(bg->active_self()) << "the clash background starts hidden";
  // Both layouts run on the same controller, and only the clash height differs: y is -1 in
  // landscape and -2 in portrait, with z kept at -10. No frame is stepped between event and check,
  // so the controller must react inside the dispatch.
  for (bool land : {true, false}) {
    horizontal = land;
    events.dispatch_battle_ani_start();
    EXPECT_FLOAT_EQ(c->ortho_size(), sizes.ortho_size_battle());
    expect_pos(c->position(), {0.0f, land ? -1.0f : -2.0f, -10.0f});
    EXPECT_TRUE(bg->active_self());
    events.dispatch_battle_ani_end();
    EXPECT_FLOAT_EQ(c->ortho_size(), sizes.ortho_size_normal());
    expect_pos(c->position(), {0.0f, 0.0f, -10.0f});
    EXPECT_FALSE(bg->active_self());
  }
  // An inactive controller leaves its camera alone.
  c->owner().set_active(false);
  // The loop ended in portrait with the camera at rest. A controller that still reacted while
  // inactive would move it to y -2.
  events.dispatch_battle_ani_start();
  expect_pos(c->position(), {0.0f, 0.0f, -10.0f});
}

// Walks one pair of cameras through a mode for one side, a mode for both, and a reset, so each
// step also checks that the state left by the previous one is replaced.
TEST_F(cameras, side_cameras_follow_modes_for_their_side_or_both_and_go_back_on_reset) {
  auto& split = ns_camera::camera_split_mgr::instance();
  auto& sizes = ns_camera::camera_mgr::instance();
  unit_camera_controller* mine = side_camera(0);
  unit_camera_controller* theirs = side_camera(1);
  EXPECT_EQ(mine->target_type(), target::UNIT);
  EXPECT_FALSE(mine->game_obj_effect->active_self());
  EXPECT_FLOAT_EQ(mine->camera->orthographic_size, sizes.ortho_size_normal_unit());

  // For side 1 only: side 0 stays on its creature.
  split.dispatch_mode_set(1, static_cast<int>(target::SKILL_ING), false);
  EXPECT_EQ(mine->target_type(), target::UNIT);
  EXPECT_EQ(theirs->target_type(), target::SKILL_ING);
  EXPECT_TRUE(theirs->game_obj_effect->active_self());
  EXPECT_FLOAT_EQ(theirs->camera->orthographic_size, sizes.ortho_size_battle_unit());
  // No skill in flight: the strike point is the origin, framed 1.5 units
  // towards the other side and half a unit up.
  expect_pos(pos(theirs->camera.get()), {-1.5f, 0.5f, -10.0f});

  // -1 is both sides. Without a live creature the skill view is at the origin.
  split.dispatch_mode_set(-1, static_cast<int>(target::SKILL), true);
  EXPECT_EQ(mine->target_type(), target::SKILL);
  EXPECT_EQ(theirs->target_type(), target::SKILL);
  // Here z is 0 as well, unlike the creature and strike views, which stay at -10.
  expect_pos(pos(mine->camera.get()), {0.0f, 0.0f, 0.0f});

  split.dispatch_reset();
  EXPECT_EQ(mine->target_type(), target::UNIT);
  EXPECT_EQ(theirs->target_type(), target::UNIT);
  EXPECT_FALSE(theirs->game_obj_effect->active_self());
  expect_pos(pos(theirs->camera.get()), {0.0f, 0.0f, -10.0f});
  // In portrait the sides stand apart.
  horizontal = false;
  // Writing `horizontal` moves nothing by itself; the cameras take up the new layout on the next
  // reset.
  split.dispatch_reset();
  // Side 0 goes left and low, side 1 right and level, each 1.3 units from the middle.
  expect_pos(pos(mine->camera.get()), {-1.3f, -2.0f, -10.0f});
  expect_pos(pos(theirs->camera.get()), {1.3f, 0.0f, -10.0f});
}

TEST_F(cameras, a_side_camera_draws_its_sides_layers_and_skips_names_the_engine_lacks) {
  unit_camera_controller* mine = side_camera(0);
  const auto& layers = layer_mgr::instance();
  // An unknown layer name gives 0, so it drops out of the OR. The expected masks thus follow the
  // same skipping rule as the camera.
  auto bit = [&](const std::string& in_name) {
    const int l = layers.name_to_layer(in_name);
    return l >= 0 ? 1u << static_cast<unsigned>(l) : 0u;
  };
  const std::uint32_t unit_mask = bit("bg") | bit("trainer") | bit(layers.get_layer_name_team(0));
  // If no name were known, both masks could be 0 and the next comparison would prove nothing.
  ASSERT_NE(unit_mask, 0u);
  EXPECT_EQ(mine->camera->culling_mask, unit_mask);
  // The mask for the new target is compared only after both the target is set and the mode is
  // refreshed.
  mine->set_target_type(target::SKILL);
  mine->refresh_mode();
  EXPECT_EQ(mine->camera->culling_mask, bit("bg") | bit(layers.get_layer_name_skill(0)) |
                                            bit(layers.get_layer_name_team(0)) | bit(layers.get_layer_name_bg_team(0)));
  // Unknown names are skipped; a list of nothing known leaves the mask.
  EXPECT_TRUE(mine->set_culling_mask(std::vector<std::string>{"no_such_layer", "bg"}));
  EXPECT_EQ(mine->camera->culling_mask, bit("bg"));
  // A list with no known name, the empty one included, must report false and keep the mask from
  // the call before, rather than leave a camera that draws nothing.
  EXPECT_FALSE(mine->set_culling_mask(std::vector<std::string>{"no_such_layer"}));
  EXPECT_FALSE(mine->set_culling_mask(std::vector<std::string>{}));
  EXPECT_EQ(mine->camera->culling_mask, bit("bg"));
}

}  // namespace
