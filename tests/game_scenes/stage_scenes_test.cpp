// The stage mode's two battle scenes. The stage battle: its 36 states, its
// start once the background is there, and its next stage. The GAME scene:
// its stage loop from one stage to the next and after a boss, the wallet's
// display in it, its memory clean-up and reload counts, and a scene without
// a living enemy, which is loaded again once and then leaves for the login
// scene instead of reloading for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/factory.h"
#include "engine/ui/text.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/team.h"
#include "game/collection/install.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/boot.h"
#include "game/core/enums/goods_enum.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/core/seam/seam.h"
#include "game/economy/ad/ad_data.h"
#include "game/economy/ad/ad_mgr.h"
#include "engine/core/resources.h"
#include "game/fx/unit/unit_templates.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/units/pet/party_questions.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/stage/scene_game.h"
#include "game/scenes/stage/scene_game_control.h"
#include "game/scenes/stage/scene_game_states.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "tests/game_core/core_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using ns_scene::scene_enum;
using game_state = ns_scene_game::state_type;
using team_type = ns_team::team_enum::team_type;

class stage_scenes_test : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ns_core::load_local_tables(*rt_);
    ns_stage::stage_info_mgr::instance().init();
    ns_scene_game::state_make_enemy_team::reset_reload_without_enemy_count();
  }
  void TearDown() override {
    game_random::set_global(nullptr);
    ns_ad::ad_cooltime_mgr::instance().reset();
    ns_ad::local_data::instance().dispose();
    ns_ad::ad_info_mgr::instance().init();
    game_mgr::instance().set_use_server_time_offset(false);
    core_fixture::TearDown();
  }
  // The GAME scene as a player would find it: a trainer and one pet in the
  // party of that scene, and the stage record of the current region.
  void field_my_side() {
    ns_unit::pet::register_pet_templates(rt_->templates());
    ns_collection::register_trainer_templates(*rt_);
    ns_fx::register_pet_templates(*rt_);
    game_random::seed(29);
    auto& store = ns_unit::pet::pet_info_mgr_my::instance();
    store.reset();
    auto& party = ns_party::party_info_mgr_my::instance();
    party.reset(scene_enum::type::GAME);
    if (auto& trainer = ns_trainer::trainer_info_mgr_my::instance().item()) trainer->set_index(1);
    auto pet = store.add_item(7, false, 30, 15);
    ASSERT_TRUE(pet);
    party.equip_set(ns_party_preset::party_preset_info_mgr::get_current_preset(team_type::MY_TEAM,
                                                                               scene_enum::type::GAME),
                    0, pet->list_index());
    auto& info = ns_battle::battle_info_mgr::instance();
    info.current_party_slot_my = 0;
    info.current_party_slot_enemy = -1;
    ns_stage::stage_info_mgr::instance().add_item(0);
  }
  // The GAME scene fields no enemy of its own: the test queues one creature
  // for the enemy's side while the scene builds it, as a maker would.
  static bool queue_enemy() {
    auto* team = ns_battle::battle_mgr::instance().team_enemy();
    auto* list = team ? dynamic_cast<ns_unit::pet::pet_list_abstract*>(team->pet_list()) : nullptr;
    if (!list) return false;
    auto& store = ns_unit::pet::pet_info_mgr_enemy::instance();
    store.reset();
    auto record = store.add_item(0, false, 1, 1);
    if (!record) return false;
    team->add_unit_play_data(record->list_index());
    auto& party = ns_seam::ask<ns_unit::pet::party_questions>();
    party.reset_party(team_type::ENEMY_TEAM);
    party.party_slot_set(team_type::ENEMY_TEAM, 0, record->list_index());
    ns_battle::battle_info_mgr::instance().current_party_slot_enemy = 0;
    return team->add_make_reserved_item(list->make_normal_data(record.get()));
  }
  ns_scene_game::scene_game* game_scene() const { return rt_->find_component<ns_scene_game::scene_game>(); }
  int game_state_now() const {
    auto* s = game_scene();
    return s ? s->current_state_type() : -1;
  }
  // Steps frame by frame (queueing an enemy whenever the scene builds its
  // enemy's side) until the loop is in that state; the frames it took, or -1.
  int until_state(game_state in_state, int in_max_frames = 32 * 20) {
    for (int i = 1; i <= in_max_frames; ++i) {
      step();
      const int now = game_state_now();
      if (now == ns_scene_game::to_int(game_state::MAKE_ENEMY_TEAM) && !queued_) queued_ = queue_enemy();
      if (now != ns_scene_game::to_int(game_state::MAKE_ENEMY_TEAM)) queued_ = false;
      if (now == ns_scene_game::to_int(in_state)) return i;
    }
    return -1;
  }
  bool queued_ = false;
  // The frame in which the GAME scene's loop first entered that state since
  // the trace was cleared, or -1.
  long long state_frame(const std::string& in_name) const {
    for (const auto& e : trace.events("state"))
      if (e.value("machine", std::string()) == ns_scene_game::brain::TRACE_MACHINE &&
          e.value("name", std::string()) == in_name)
        return e.value("frame", -1LL);
    return -1;
  }

  // The files of the scenes loaded so far, in order.
  std::vector<std::string> scene_files() const {
    std::vector<std::string> out;
    for (const auto& e : trace.events("scene")) out.push_back(e.value("file", std::string()));
    return out;
  }
  trace_capture trace;
};

TEST_F(stage_scenes_test, the_stage_battle_holds_one_state_a_type_and_starts_once_its_background_is_there) {
  using ns_scene_game_control::brain;
  EXPECT_EQ(brain::make_state(36), nullptr);
  EXPECT_EQ(brain::make_state(-1), nullptr);
  ASSERT_TRUE(rt_->load_scene_now(ns_scene_game_control::SCENE_NAME_P));
  auto* scene = rt_->find_component<ns_scene_game_control::scene_game_control>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->current_state_type(), -1);
  seconds(2.0);  // the minimum loading time, then the start-up
  auto* b = scene->brain_concrete();
  ASSERT_NE(b, nullptr);
  for (int t = 0; t < 36; ++t) EXPECT_NE(b->get_state(t), nullptr) << t;
  EXPECT_EQ(b->get_state(36), nullptr);
  const auto states = trace.states(ns_scene_control::brain_control::TRACE_MACHINE);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), "SETTING");
  // A second arrival of the background changes nothing.
  const int now = scene->current_state_type();
  EXPECT_TRUE(scene->set_bg_load_succ());
  EXPECT_EQ(scene->current_state_type(), now);
  auto* c = dynamic_cast<ns_scene_game_control::controller*>(scene->controller_concrete());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->state_type_appear(), ns_scene_control::state_type::APPEAR_ENEMY);
  EXPECT_TRUE(c->is_escape_enable());
}

TEST_F(stage_scenes_test, the_game_scene_goes_from_stage_to_stage_and_waits_after_a_boss_with_nothing_open) {
  field_my_side();
  ASSERT_TRUE(rt_->load_scene_now(ns_scene_game::SCENE_NAME_P));
  ASSERT_GT(until_state(game_state::BATTLE, 32 * 10), 0) << "the first stage never began";
  const std::vector<std::string> first{"SETTING", "MAKE_ENEMY_TEAM", "MAKE_MY_TEAM", "RESET_MY_TEAM",
                                       "MAKE_ETC", "READY", "BATTLE"};
  EXPECT_EQ(trace.states(ns_scene_game::brain::TRACE_MACHINE), first);
  auto* c = game_scene()->controller_concrete();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->is_clear(false));
  EXPECT_FALSE(c->set_fail());

  // A cleared stage: the result, the next stage, and the loop again 0.5 s
  // later; my side is not made again.
  const std::vector<int> mine = ns_battle::battle_mgr::instance().team_my()->unit_id_list();
  ASSERT_EQ(mine.size(), 1u);
  trace.clear();
  seconds(2.0);
  ASSERT_TRUE(c->set_clear());
  EXPECT_EQ(ns_stage::stage_info_mgr::instance().current_stage(), 2);
  ASSERT_GT(until_state(game_state::BATTLE), 0);
  const std::vector<std::string> next{"CLEAR", "SETTING", "MAKE_ENEMY_TEAM", "MAKE_MY_TEAM", "RESET_STAT_MY_TEAM",
                                      "MAKE_ETC", "READY", "BATTLE"};
  EXPECT_EQ(trace.states(ns_scene_game::brain::TRACE_MACHINE), next);
  EXPECT_EQ(state_frame("SETTING") - state_frame("CLEAR"), 16) << "0.5 s at 32 frames a second";
  EXPECT_EQ(state_frame("BATTLE") - state_frame("READY"), 1) << "READY moves on in its first frame";
  EXPECT_EQ(ns_battle::battle_mgr::instance().team_my()->unit_id_list(), mine);
  ASSERT_EQ(trace.events("popup_show").size(), 1u);
  EXPECT_EQ(trace.events("popup_show")[0].value("index", -1),
            static_cast<int>(ns_popup::popup_enum::index::STAGE_RESULT));

  // A boss cleared while its result is open goes on at once after 0.5 s; one
  // cleared with nothing open waits 1.5 s more in the stage change.
  for (const bool close_result : {false, true}) {
    SCOPED_TRACE(close_result ? "nothing open" : "the result open");
    ns_popup::popup_mgr::instance().hide_all(false, false, ns_popup::popup_enum::index::NONE);
    seconds(1.0);
    ns_stage::stage_info_mgr::instance().set_current_stage(10);
    trace.clear();
    ASSERT_TRUE(c->set_clear());
    EXPECT_EQ(ns_stage::stage_info_mgr::instance().current_stage(), 11);
    if (close_result) {
      for (int i = 0; i < 8 && trace.events("popup_show").empty(); ++i) step();
      ASSERT_EQ(trace.events("popup_show").size(), 1u);
      ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::STAGE_RESULT, false, false);
      step();
      ASSERT_FALSE(ns_popup::popup_mgr::instance().is_show_anything());
    }
    ASSERT_GT(until_state(game_state::BATTLE), 0);
    if (close_result) {
      EXPECT_EQ(state_frame("STAGE_CHANGE") - state_frame("CLEAR"), 16);
      EXPECT_EQ(state_frame("SETTING") - state_frame("STAGE_CHANGE"), 48) << "1.5 s";
    } else {
      EXPECT_EQ(state_frame("STAGE_CHANGE"), -1);
      EXPECT_EQ(state_frame("SETTING") - state_frame("CLEAR"), 16);
    }
  }
  // All that time in one scene: no reload, no way to the login.
  for (const auto& e : trace.events("scene")) ADD_FAILURE() << e.value("file", std::string());
}

TEST_F(stage_scenes_test, the_game_scene_shows_the_wallet_after_a_drop_grants_and_restarts_the_ad_countdowns) {
  field_my_side();
  ns_user::user_info_mgr::instance().reset();
  // An ad whose cool-down has not run out when the scene changes: the change
  // stops its countdown and the GAME scene starts it again.
  game_mgr::instance().set_server_time_offset(0);
  game_mgr::instance().set_use_server_time_offset(true);
  const engine::text_asset ads(R"({"infos": [{"i": 14, "c": 5, "ct": 30, "v": 1}]})");
  ASSERT_TRUE(ns_ad::local_data::instance().load_data(&ads));
  ns_ad::ad_info_mgr::instance().init();
  const auto ad = ns_ad::ad_enum::index::BUFF_ATK;
  ASSERT_TRUE(ns_ad::ad_info_mgr::instance().set_cooltime(ad));
  auto& countdowns = ns_ad::ad_cooltime_mgr::instance();
  ASSERT_NE(countdowns.get_item(ad), nullptr);
  ASSERT_TRUE(countdowns.get_item(ad)->is_playing());
  auto* scenes = ns_scene::scene_mgr::instance();
  ASSERT_NE(scenes, nullptr);
  scenes->set_platform_type(scene_enum::platform_type::PC);
  ASSERT_TRUE(scenes->change_scene(scene_enum::type::GAME, false, false, true, false));
  EXPECT_FALSE(countdowns.get_item(ad)->is_playing()) << "the scene change stops the countdowns";
  ASSERT_GT(until_state(game_state::BATTLE, 32 * 10), 0);
  EXPECT_TRUE(countdowns.get_item(ad)->is_playing()) << "the GAME scene starts them again";
  EXPECT_GT(countdowns.get_item(ad)->cooltime_remain_sec(), 29.0f * 60.0f);

  auto* label = rt_->find("/hud/hud_game/gold/txt");
  ASSERT_NE(label, nullptr);
  auto* text = label->get_component<engine::ui::text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->get_text(), "0");
  constexpr int GOLD = static_cast<int>(ns_goods::goods_enum::goods_type::GOLD);
  ASSERT_TRUE(game_event_mgr::instance().dispatch_reward_obj_make(ns_reward::reward_enum::type::GOODS, GOLD,
                                                                   {1.0f, 0.5f}, false));
  seconds(6.0);  // out, at rest, home
  EXPECT_EQ(ns_user::user_info_mgr::instance().gold(), 1);
  EXPECT_EQ(text->get_text(), "1");
  // A removal grants what the drops carry at once.
  ASSERT_TRUE(game_event_mgr::instance().dispatch_reward_obj_make(ns_reward::reward_enum::type::GOODS, GOLD,
                                                                   {1.0f, 0.5f}, false));
  step();
  ASSERT_TRUE(game_event_mgr::instance().dispatch_reward_obj_remove(ns_reward::reward_enum::type::GOODS, GOLD));
  step();
  EXPECT_EQ(ns_user::user_info_mgr::instance().gold(), 2);
  EXPECT_EQ(text->get_text(), "2");
  EXPECT_EQ(game_state_now(), ns_scene_game::to_int(game_state::BATTLE));
}

TEST_F(stage_scenes_test, the_game_scene_frees_memory_every_hundred_stages_and_reloads_only_an_idle_scene) {
  auto* canvas = engine::ui::factory::make_canvas(*rt_, "hud", {1280, 720}, 0.5f);
  ns_ui::screen::make_popup_layers(canvas->owner());
  // The counts alone: the scene object stays asleep, so no stage runs.
  engine::game_object* o = rt_->create_object("scene");
  o->set_active(false);
  auto* s = o->add_component<ns_scene_game::scene_game>();
  for (int i = 1; i < 100; ++i) ASSERT_FALSE(s->gc_collect_check()) << i;
  EXPECT_TRUE(s->gc_collect_check());
  EXPECT_EQ(s->gc_collect_check_count(), 0);
  // The 500th stage with a popup open does not reload, and the count goes on.
  s->set_scene_reload_check_count(499);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().show_common_popup("t", "d"));
  step();
  seconds(31.0);
  EXPECT_FALSE(s->check_scene_reload());
  EXPECT_EQ(s->scene_reload_check_count(), 500);
  ns_popup::popup_mgr::instance().hide_all(false, false, ns_popup::popup_enum::index::NONE);
  seconds(1.0);
  ASSERT_FALSE(ns_popup::popup_mgr::instance().is_show_anything());
  game_info_mgr::instance().set_input_time_last(static_cast<float>(rt_->time().realtime_since_startup) - 10.0f);
  EXPECT_FALSE(s->check_scene_reload()) << "the player touched the screen 10 s ago";
  game_info_mgr::instance().set_input_time_last(static_cast<float>(rt_->time().realtime_since_startup) - 31.0f);
  EXPECT_TRUE(s->check_scene_reload());
  EXPECT_EQ(s->scene_reload_check_count(), 0);
}

TEST_F(stage_scenes_test, a_game_scene_without_a_living_enemy_reloads_once_then_leaves_for_the_login_scene) {
  ns_stage::stage_info_mgr::instance().add_item(0);  // a region whose creatures this scene never fields
  auto* scenes = ns_scene::scene_mgr::instance();
  ASSERT_NE(scenes, nullptr);
  scenes->set_platform_type(scene_enum::platform_type::PC);
  ASSERT_TRUE(scenes->change_scene(scene_enum::type::GAME, false, false, true, false));
  const std::vector<std::string> expected{"game_p", "abusing_delay", "game_p", "loading", "login_p"};
  for (int i = 0; i < 32 * 30 && scene_files().size() < expected.size(); ++i) step();
  seconds(3.0);
  const auto files = scene_files();
  std::string seen;
  for (const auto& f : files) seen += f + " ";
  ASSERT_GE(files.size(), expected.size()) << seen;
  EXPECT_EQ(std::vector<std::string>(files.begin(), files.begin() + 5), expected) << seen;
  for (std::size_t i = 5; i < files.size(); ++i) EXPECT_NE(files[i], "abusing_delay") << seen;
}

}  // namespace
