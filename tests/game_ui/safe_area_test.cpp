// Safe-area offsets from the screen's insets, elements that keep clear of
// them in portrait, and the orientation watch.
#include "toolkit_fixture.h"

#include "engine/ui/rect_transform.h"
#include "game/core/event/game_event_mgr.h"
#include "game/ui/safe_area/safe_area.h"

namespace {

using lib_safe_area::position_resizer;
using lib_safe_area::safe_area_mgr;
using orientation = engine::screen_orientation;

// Each test starts with the manager's reference size at 720 x 1280. The manager is a singleton, so
// TearDown takes the source away again, and it sets the device name back because a test may have
// switched it to iOS. Both happen before the base TearDown, while rt still points at a live
// runtime.
struct safe_area_fixture : toolkit_fixture {
  void SetUp() override {
    toolkit_fixture::SetUp();
    safe_area_mgr::instance().set_reference_source([] { return std::optional<engine::vec2>(engine::vec2{720.0f, 1280.0f}); });
  }
  void TearDown() override {
    safe_area_mgr::instance().set_reference_source(nullptr);
    rt->device().os = "Linux";
    toolkit_fixture::TearDown();
  }
  // Screen in pixels; insets from the top and the bottom edge.
  void screen(float w, float h, float top, float bottom) {
    // Size and insets go in before reset(), so that offsets read afterwards come from the new
    // screen. The safe rect's y is counted from the top: 100 at the top and 50 at the bottom of a
    // 2,000 px screen give y = 100 and a height of 1,850.
    input->set_screen_size_override(engine::vec2{w, h});
    input->set_safe_area(engine::rect{0.0f, top, w, h - top - bottom});
    safe_area_mgr::instance().reset();
  }
  position_resizer* element(engine::game_object& cv, position_resizer::dir d, engine::ui::anchor_preset p,
                            engine::vec2 pos, engine::vec2 size) {
    auto* r = engine::ui::factory::make_rect(cv, "element", {p, pos, size, true});
    // The object stays inactive while the component is added and given its direction, so that
    // activation finds current_dir already set.
    r->owner().set_active(false);
    auto* pr = r->owner().add_component<position_resizer>();
    pr->current_dir = d;
    r->owner().set_active(true);
    return pr;
  }
};

TEST_F(safe_area_fixture, offsets_of_the_examples) {
  auto& area = safe_area_mgr::instance();
  screen(720.0f, 1280.0f, 0.0f, 0.0f);
  EXPECT_EQ(area.offset_top(), 0.0f);
  EXPECT_EQ(area.offset_btm(), 0.0f);

  // Elsewhere the full insets, in canvas units (screen twice the reference: halved).
  screen(1440.0f, 2000.0f, 100.0f, 50.0f);
  // The width alone sets the scale: 1440 / 720 = 2, so 100 px become 50 units. Scaling by height
  // (2000 / 1280) would give 64. The sign is negative because top elements move down.
  EXPECT_FLOAT_EQ(area.offset_top(), -50.0f);
  EXPECT_FLOAT_EQ(area.offset_btm(), -25.0f);
  // A bottom offset is worked out here, yet bottom handling is off, which is why bottom elements
  // keep their place on this device.
  EXPECT_FALSE(area.is_enable_bottom());

  // The iPhone player scales them: 100 px at the top, 50 at the bottom of a
  // screen as wide as the reference and 2,000 high.
  rt->device().os = "iOS";
  screen(720.0f, 2000.0f, 100.0f, 50.0f);
  // The scale is 1 here, so the results show the factors directly: 100 x 0.82 = 82 and 50 x 0.4 =
  // 20. The ratio matches 20 / 2000 = 0.01 and is positive, although the offset itself is
  // negative.
  EXPECT_FLOAT_EQ(area.offset_top(), -82.0f);
  EXPECT_FLOAT_EQ(area.offset_btm(), -20.0f);
  EXPECT_FLOAT_EQ(area.offset_ratio_btm(), 0.01f);
  EXPECT_TRUE(area.is_enable_bottom());
  EXPECT_EQ(area.offset_x(), 0.0f);

  // An invalid screen leaves the offsets as they were.
  input->set_screen_size_override(engine::vec2{0.0f, 0.0f});
  EXPECT_FALSE(area.calc_offset());
  EXPECT_FLOAT_EQ(area.offset_top(), -82.0f);
}

TEST_F(safe_area_fixture, top_elements_move_bottom_ones_stay_off_the_iphone) {
  input->set_orientation(orientation::portrait);
  screen(720.0f, 1280.0f, 60.0f, 40.0f);
  engine::game_object& cv = canvas({720.0f, 1280.0f});
  auto* top = element(cv, position_resizer::dir::TOP, engine::ui::anchor_preset::top_center, {0.0f, -20.0f}, {200.0f, 50.0f});
  auto* btm = element(cv, position_resizer::dir::BOTTOM, engine::ui::anchor_preset::bottom_center, {0.0f, 20.0f}, {200.0f, 50.0f});
  auto* stretch = element(cv, position_resizer::dir::STRETCH_V, engine::ui::anchor_preset::stretch_all, {0.0f, 0.0f}, {-20.0f, -20.0f});
  // The resizers get one frame to apply the offsets before positions are read.
  frames(1);
  auto* tr = engine::ui::rect_of(&top->owner());
  // The top offset adds to the laid-out position: -20 - 60 = -80. The bottom element keeps its 20
  // in spite of the 40 px inset, as the device is not an iPhone.
  EXPECT_FLOAT_EQ(tr->anchored_position().y, -80.0f);
  EXPECT_FLOAT_EQ(engine::ui::rect_of(&btm->owner())->anchored_position().y, 20.0f);
  auto* sr = engine::ui::rect_of(&stretch->owner());
  EXPECT_FLOAT_EQ(sr->offset_max().y, stretch->default_offset_max().y - 60.0f);
  EXPECT_FLOAT_EQ(sr->offset_min().y, stretch->default_offset_min().y);  // bottom edge kept

  // Portrait upside down: positions go back as laid out; moved edges stay.
  safe_area_mgr::instance().dispatch_refresh(orientation::portrait_upside_down);
  frames(1);
  EXPECT_FLOAT_EQ(tr->anchored_position().y, -20.0f);
  EXPECT_FLOAT_EQ(sr->anchored_position().y, 0.0f);
  EXPECT_FLOAT_EQ(sr->size_delta().y, -20.0f - 60.0f);  // the shrink is not undone
}

TEST_F(safe_area_fixture, a_resizer_without_a_reference_waits_five_seconds_then_gives_up) {
  // A source is set but yields no size, so the resizer has nothing to scale by and has to wait.
  safe_area_mgr::instance().set_reference_source([] { return std::optional<engine::vec2>(); });
  input->set_orientation(orientation::portrait);
  input->set_screen_size_override(engine::vec2{720.0f, 1280.0f});
  input->set_safe_area(engine::rect{0.0f, 60.0f, 720.0f, 1220.0f});
  engine::game_object& cv = canvas({720.0f, 1280.0f});
  auto* top = element(cv, position_resizer::dir::TOP, engine::ui::anchor_preset::top_center, {0.0f, -20.0f}, {200.0f, 50.0f});
  seconds(7.0);  // 50 waits of 0.1 s, each rounded up to whole frames
  // A usable reference arrives too late. A resizer still waiting would now move to -20 - 60 = -80,
  // so staying at -20 shows that the wait has ended for good.
  safe_area_mgr::instance().set_reference_source([] { return std::optional<engine::vec2>(engine::vec2{720.0f, 1280.0f}); });
  safe_area_mgr::instance().reset();
  seconds(1.0);
  EXPECT_FLOAT_EQ(engine::ui::rect_of(&top->owner())->anchored_position().y, -20.0f);
}

TEST_F(safe_area_fixture, the_watch_follows_turns_within_the_portrait_family_only) {
  int refreshed = 0, tween_refresh = 0;
  safe_area_mgr::instance().event_refresh.add(this, [&](orientation) { ++refreshed; });
  game_event_mgr::instance().event_tween_default_pos_refresh.add(this, [&] { ++tween_refresh; });
  input->set_orientation(orientation::portrait);
  auto* watch = rt->create_object("orientation_checker")->add_component<lib_safe_area::orientation_checker>();
  watch->default_orientation = orientation::portrait_upside_down;  // normalised to portrait
  frames(2);
  EXPECT_EQ(watch->default_orientation, orientation::portrait);
  input->set_orientation(orientation::landscape_left);
  // The same wait is long enough for the counted turn below, so a count of 0 means that landscape
  // was ignored rather than not yet noticed.
  seconds(1.5);
  EXPECT_EQ(refreshed, 0);
  input->set_orientation(orientation::portrait_upside_down);
  seconds(1.5);
  // Portrait, landscape, then upside down counts as a single turn: the step through landscape adds
  // no refresh. Both events are raised once for it.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(tween_refresh, 1);
  EXPECT_EQ(watch->current_orientation(), orientation::portrait_upside_down);
  // The handlers refer to local counters and the managers outlive the test, so they must be
  // removed before the counters go out of scope.
  safe_area_mgr::instance().event_refresh.remove(this);
  game_event_mgr::instance().event_tween_default_pos_refresh.remove(this);
}

}  // namespace
