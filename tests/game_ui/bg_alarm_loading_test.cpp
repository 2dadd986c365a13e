// Battle backgrounds by index, red-dot badges, and the loading screens.
#include "toolkit_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/alarm/alarm.h"
#include "game/core/seam/seam.h"
#include "game/ui/bg/bg.h"
#include "game/ui/bg/trainer_anchor_questions.h"
#include "game/ui/font/font_mgr.h"
#include "game/ui/loading/loading.h"
#include "game/ui/setup/toolkit_install.h"
#include "tests/game_core/scene_stub.h"

#include <set>

namespace {

using ns_bg::bg_enum;

// The path comes out the same for both values of horizontal: the screen's orientation may change
// the file name asked of the table but not the prefab it leads to.
TEST_F(toolkit_fixture, backgrounds_load_by_index_in_both_orientations) {
  auto& table = ns_bg::bg_data_mgr::instance();
  for (bool horizontal : {true, false})
    EXPECT_EQ(table.str_path(bg_enum::index::DUNGEON_MAZE_2, table.str_filename(bg_enum::index::DUNGEON_MAZE_2, horizontal)),
              "prefab/background/dungeon_maze/type_2");
  EXPECT_EQ(table.str_path(bg_enum::index::NORMAL_1, "type_1"), "prefab/background/game/type_1");
  // NONE and END have no entry of their own. A lookup by them must give harmless defaults: a null
  // item, the NORMAL stage type and an empty file name.
  EXPECT_EQ(table.get_item(bg_enum::index::NONE), nullptr);
  EXPECT_EQ(table.get_stage_type(bg_enum::index::END), bg_enum::stage_type::NORMAL);
  EXPECT_EQ(table.str_filename(bg_enum::index::END, true), "");

  ns_ui::register_toolkit_content(*rt);
  // Written only by the callback, so a path in it proves that the load was carried through and not
  // merely accepted.
  std::string loaded;
  auto cb = [&](const std::string& in_path, auto, const obj_list&) { loaded = in_path; };
  // Each refusal is told by the return value: an index without a background, END or NONE, or a
  // valid index with no callback to hand the result to.
  EXPECT_FALSE(ns_bg::bg_mgr::instance().load_bg(bg_enum::index::END, cb));
  EXPECT_FALSE(ns_bg::bg_mgr::instance().load_bg(bg_enum::index::NONE, cb));
  EXPECT_FALSE(ns_bg::bg_mgr::instance().load_bg(bg_enum::index::NORMAL_1, nullptr));
  EXPECT_TRUE(ns_bg::bg_mgr::instance().load_bg(bg_enum::index::DUNGEON_MAZE_2, cb));
  frames(3);
  EXPECT_EQ(loaded, "prefab/background/dungeon_maze/type_2");
}

// The answer installed here stands where the battle manager would, and records which anchor it was
// handed and how often.
TEST_F(toolkit_fixture, a_new_animated_background_hands_its_anchors_over) {
  ns_ui::register_toolkit_content(*rt);
  // The battle manager, as the background sees it.
  struct anchors final : ns_bg::trainer_anchor_questions {
    // Both pointers lead to locals of the test. Those are declared before the scoped answer, so
    // they outlive it.
    engine::node_transform** my;
    int* handed;
    anchors(engine::node_transform** in_my, int* in_handed) : my(in_my), handed(in_handed) {}
    void set_trainer_anchors(engine::node_transform* in_my, engine::node_transform*) override {
      *my = in_my;
      ++*handed;
    }
  };
  engine::node_transform* my = nullptr;
  int handed = 0;
  ns_seam::scoped_answer<ns_bg::trainer_anchor_questions> battle(std::make_unique<anchors>(&my, &handed));
  engine::game_object* a = rt->instantiate("prefab/background/dungeon_maze/type_1");
  ASSERT_NE(a, nullptr);
  // No frame has run since instantiate, so the handover must happen while the prefab is being
  // built.
  EXPECT_EQ(my, &a->find_child("trainer_my")->transform());
  engine::game_object* b = rt->instantiate("prefab/background/dungeon_maze/type_3");
  // The newest background wins: its anchor replaces the first one's, although the first still
  // exists.
  EXPECT_EQ(my, &b->find_child("trainer_my")->transform());
  EXPECT_EQ(handed, 2);
  EXPECT_NE(rt->instantiate("prefab/background/game/type_1")->get_component<ns_bg::bg_controller>(), nullptr);
}

// --- badges -------------------------------------------------------------------------------------------

struct counted_alarm : ns_alarm::alarm {
  // What the next evaluation answers; a test sets it before it calls refresh.
  ns_alarm::alarm_enum::type kind = ns_alarm::alarm_enum::type::NONE;
  int evaluations = 0;
  ns_alarm::alarm_enum::type alarm_type() override {
    // Counted before the icon is checked, so an evaluation that ends in NONE for want of an icon
    // still shows in the count.
    ++evaluations;
    return check_icon_exist() ? kind : ns_alarm::alarm_enum::type::NONE;
  }
  const char* tag() const override { return "counted_alarm"; }
};

struct alarm_fixture : toolkit_fixture {
  counted_alarm* alarm = nullptr;
  ns_alarm::alarm_icon* icon = nullptr;
  void SetUp() override {
    toolkit_fixture::SetUp();
    engine::game_object* btn = rt->create_object("btn");
    // The button stays inactive while its parts are made and joined, and is activated last, so
    // whatever runs on activation finds icon_ and both children already set.
    btn->set_active(false);
    engine::game_object* icon_obj = btn->create_child("icon");
    icon = icon_obj->add_component<ns_alarm::alarm_icon>();
    icon->game_obj_normal_ = icon_obj->create_child("normal");
    icon->game_obj_reward_ = icon_obj->create_child("reward");
    alarm = btn->add_component<counted_alarm>();
    alarm->icon_ = icon;
    btn->set_active(true);
  }
};

TEST_F(alarm_fixture, requests_within_the_wait_are_served_once_after_the_first) {
  frames(4);  // the first evaluation, 0.1 s after it began to run frames
  ASSERT_EQ(alarm->evaluations, 1);
  alarm->kind = ns_alarm::alarm_enum::type::REWARD;
  // True means that this request began a wait. The two made a frame later answer false because
  // they join the wait already running.
  EXPECT_TRUE(alarm->refresh());
  frames(1);
  EXPECT_FALSE(alarm->refresh());
  EXPECT_FALSE(alarm->refresh());
  // Three frames after the first request nothing has been evaluated; the fourth serves all three
  // requests with one evaluation. Had the later requests restarted the wait, it would not be over
  // by then.
  frames(2);
  EXPECT_EQ(alarm->evaluations, 1);
  frames(1);
  EXPECT_EQ(alarm->evaluations, 2);
  EXPECT_TRUE(icon->owner().active_self());
  EXPECT_TRUE(icon->game_obj_reward_->active_self());
  EXPECT_FALSE(icon->game_obj_normal_->active_self());

  // Slow motion does not stretch the wait: it counts real time.
  rt->set_time_scale(0.25f);
  alarm->kind = ns_alarm::alarm_enum::type::NORMAL;
  EXPECT_TRUE(alarm->refresh());
  // At a quarter of the speed four frames hold only one frame's worth of game time, so a wait
  // counted in game time would still be running here.
  frames(4);
  EXPECT_EQ(alarm->evaluations, 3);
  EXPECT_TRUE(icon->game_obj_normal_->active_self());
  EXPECT_FALSE(icon->game_obj_reward_->active_self());

  // NONE switches off the icon's own object and does not touch the two children, so the normal one
  // keeps its active flag under a hidden parent.
  alarm->kind = ns_alarm::alarm_enum::type::NONE;
  alarm->refresh();
  frames(4);
  EXPECT_FALSE(icon->owner().active_self());
  EXPECT_TRUE(icon->game_obj_normal_->active_self());  // children left as they were
}

TEST_F(toolkit_fixture, badge_count_never_shows_a_negative_number) {
  engine::game_object& cv = canvas();
  auto* t = engine::ui::factory::make_text(cv, "count", {}, "", 20.0f);
  auto* c = t->owner().add_component<ns_alarm::alarm_count>();
  c->txt_count_ = t;
  // A negative count is accepted and shown as 0, not refused: the call still returns true.
  EXPECT_TRUE(c->set_count(-3));
  EXPECT_EQ(t->get_text(), "0");
  EXPECT_TRUE(c->set_count(12));
  EXPECT_EQ(t->get_text(), "12");
}

// --- loading screens ------------------------------------------------------------------------------------

struct loading_fixture : toolkit_fixture {
  loading_controller* controller = nullptr;
  // Optional so that the stub can be made after the base SetUp and dropped before the base
  // TearDown, rather than living as long as the fixture.
  std::optional<cm_test::scene_stub> scenes;
  void TearDown() override {
    scenes.reset();
    toolkit_fixture::TearDown();
  }
  void SetUp() override {
    toolkit_fixture::SetUp();
    ns_ui::register_toolkit_content(*rt);
    ns_ui::install_toolkit_objects(*rt);
    // The instance is asked for only after the content is registered and the toolkit's objects are
    // installed.
    controller = loading_controller::instance();
    ASSERT_NE(controller, nullptr);
    scenes.emplace();  // the maze is a battle scene named "Maze"
  }
};

TEST_F(loading_fixture, the_gauge_shows_a_whole_percent) {
  gauge_loading* g = controller->loading_->gauge;
  ASSERT_NE(g, nullptr);
  struct row {
    float time, duration;
    const char* text;
  };
  // 0.75 of 1.5 is half, so 50%; 3.0 of 1.5 would be 200% and is held at 100%; a duration of zero
  // gives 0% instead of a division by it.
  for (const row& r : {row{0.75f, 1.5f, "50%"}, row{0.0f, 1.0f, "0%"}, row{3.0f, 1.5f, "100%"}, row{1.0f, 0.0f, "0%"}}) {
    EXPECT_TRUE(g->set_info(r.time, r.duration));
    EXPECT_EQ(g->txt_value->get_text(), r.text) << r.time << "/" << r.duration;
  }
  // The last row, with its zero duration, must leave the fill empty as well as the text at 0%.
  EXPECT_FLOAT_EQ(g->img_fill->fill_amount(), 0.0f);
}

TEST_F(loading_fixture, the_screen_fills_in_real_time_and_hides_when_ready) {
  constexpr int MAZE = static_cast<int>(ns_scene::scene_enum::index::DUNGEON_MAZE_M);
  auto& helper = loading_helper::instance();
  EXPECT_FALSE(helper.is_loading_visible(-1));
  // Half speed tells real time from game time: after 0.75 real seconds of 1.5 the gauge must stand
  // at 0.5, where game time would give 0.25, well outside the tolerance.
  rt->set_time_scale(0.5f);
  helper.show_loading_tween(MAZE, 1.5f, 0.0f);
  loading* l = controller->loading_;
  EXPECT_TRUE(helper.is_loading_visible(-1));
  EXPECT_TRUE(helper.is_loading_visible(42));  // any other index asks the default screen
  EXPECT_EQ(l->txt_scene->get_text(), "Next: Maze");
  EXPECT_EQ(l->txt_title->get_text(), "Capsule Maze");
  EXPECT_TRUE(l->game_obj_contents->active_self());
  seconds(0.75);
  EXPECT_NEAR(l->gauge->ratio(), 0.5f, 0.05f);
  // 1.65 seconds in all, past the 1.5 asked for, so the ratio must stop at exactly 1.
  seconds(0.9);
  EXPECT_FLOAT_EQ(l->gauge->ratio(), 1.0f);
  EXPECT_EQ(l->gauge->txt_value->get_text(), "100%");
  // Showing again restarts nothing.
  const std::string tip = l->tip->txt_desc->get_text();
  helper.show_loading_tween(MAZE, 1.5f, 0.0f);
  // A refresh of the tip moves to another index each time, so an unchanged text shows that the
  // second call did not refresh it.
  EXPECT_EQ(l->tip->txt_desc->get_text(), tip);
  EXPECT_TRUE(helper.hide_when_ready(-1));
  // No frame runs between the hide and these checks: the screen counts as hidden at once.
  EXPECT_FALSE(helper.is_loading_visible(-1));
  EXPECT_FLOAT_EQ(l->target_alpha(), 0.0f);

  // Next scene 0 hides the decorations; a non-battle scene has no next-scene line.
  helper.show_loading_tween(0, 1.5f, 0.0f);
  EXPECT_FALSE(l->game_obj_contents->active_self());
  EXPECT_EQ(l->txt_scene->get_text(), "");
  // Hiding a hidden screen shows it for a moment and hides it again.
  helper.hide_loading(-1);
  helper.hide_loading_tween(-1, 0.5f);
  EXPECT_FALSE(helper.is_loading_visible(-1));
}

TEST_F(loading_fixture, the_same_tip_never_comes_twice_in_a_row) {
  tip_loading* tip = controller->loading_->tip;
  // No tip has index -1, so the first pass also checks that refresh chose a real one.
  int prev = -1;
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    EXPECT_TRUE(tip->refresh());
    EXPECT_NE(tip->index_current(), prev);
    prev = tip->index_current();
    seen.insert(prev);
    EXPECT_FALSE(tip->txt_desc->get_text().empty());
  }
  // Sixty refreshes must reach six different tips; swapping between two would satisfy the rule
  // about repeats but fail here.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(tip->txt_title->get_text(), "Tip");
}

TEST_F(loading_fixture, the_indicator_turns_clockwise_only_while_the_game_runs) {
  auto& helper = loading_helper::instance();
  EXPECT_TRUE(helper.show_indicator());
  engine::node_transform* spin = controller->indicator->contents_transform;
  frames(8);
  // Clockwise is negative: 50 degrees in eight frames, or 6.25 a frame.
  EXPECT_NEAR(spin->local_rotation(), -50.0f, 0.5f);
  // Unlike the gauge, the indicator follows game time, so at a scale of zero eight more frames
  // leave the angle where it was.
  rt->set_time_scale(0.0f);
  frames(8);
  EXPECT_NEAR(spin->local_rotation(), -50.0f, 0.5f);
  EXPECT_TRUE(helper.hide_all());
  EXPECT_FALSE(controller->is_indicator_visible());
}

}  // namespace
