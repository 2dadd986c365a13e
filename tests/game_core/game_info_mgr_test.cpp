// The run state, the game speed and the saved record "save_game".
#include "core_fixture.h"

#include "game/core/event/game_event_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/scene/scene_mgr.h"

namespace {

using state = game_info_mgr::game_state;

class game_info_fixture : public core_fixture {
 protected:
  game_info_mgr& info() { return game_info_mgr::instance(); }
  float time_scale() const { return rt_->time().time_scale; }
  bool save_pending() const {
    const auto& ids = ns_save_data::save_data_mgr::instance()->pending_ids();
    return std::find(ids.begin(), ids.end(), "save_game") != ids.end();
  }
};

TEST_F(game_info_fixture, game_speed_is_clamped_and_an_equal_value_raises_nothing) {
  int refreshes = 0;
  auto& ev = game_event_mgr::instance().event_game_speed_refresh;
  ev.add(this, std::function<void()>([&] { ++refreshes; }));
  info().set_game_speed(5.0f);
  EXPECT_EQ(info().game_speed(), 2.0f);
  EXPECT_EQ(time_scale(), 2.0f);
  info().set_game_speed(0.5f);
  EXPECT_EQ(info().game_speed(), 1.0f);
  info().set_game_speed(1.0f);
  EXPECT_EQ(refreshes, 2);
  EXPECT_FLOAT_EQ(info().convert_game_speed(3.0f), 3.0f);
  EXPECT_FALSE(save_pending());  // the speed is not saved
  ev.remove(this);
}

TEST_F(game_info_fixture, run_state_transitions_and_time_scale) {
  info().set_is_pause(true);
  info().set_is_pause(true);
  EXPECT_EQ(time_scale(), 0.0f);
  info().set_is_pause(false);
  EXPECT_EQ(info().current_state(), state::NORMAL);
  EXPECT_EQ(time_scale(), 1.0f);

  info().set_is_slow(true);
  EXPECT_FLOAT_EQ(time_scale(), 0.2f);
  info().set_is_pause(true);
  info().set_is_pause(false);
  EXPECT_EQ(info().current_state(), state::SLOW);
  EXPECT_FLOAT_EQ(time_scale(), 0.2f);
  info().set_is_slow(false);
  EXPECT_EQ(info().current_state(), state::NORMAL);

  info().set_is_pause(true);
  info().set_is_error(true);
  info().set_is_pause(false);  // refused in the error state
  EXPECT_EQ(info().current_state(), state::PAUSE);
  info().set_is_slow(true);  // from PAUSE straight to SLOW
  EXPECT_EQ(info().current_state(), state::SLOW);
  EXPECT_EQ(info().prev_state(), state::PAUSE);
  EXPECT_FALSE(info().is_process_enable());
}

TEST_F(game_info_fixture, battle_end_keeps_the_speed_only_in_a_normal_scene) {
  auto* scenes = ns_scene::scene_mgr::instance();
  scenes->reset_scene(ns_scene::scene_enum::index::GAME_P);
  info().battle_start();
  info().set_game_speed(2.0f);
  info().battle_end();
  EXPECT_EQ(info().game_speed(), 2.0f);
  EXPECT_FALSE(info().is_battle_ing());
  scenes->reset_scene(ns_scene::scene_enum::index::DUNGEON_MAZE_M);
  info().battle_end();
  EXPECT_EQ(info().game_speed(), 1.0f);
}

TEST_F(game_info_fixture, saved_record_keeps_exactly_its_seven_fields) {
  info().set_uid("u-1");
  info().set_nickname("abc");
  info().set_did_survey(true);
  info().set_capsule_count(7);
  info().set_did_show_advice_turn_1(true);
  info().set_did_show_advice_capture(true);
  info().set_sound_volume_bgm(0.25f);
  info().set_lang_type(lang_enum::lang_type::KR);
  const auto bytes = info().save_to_data();
  ASSERT_TRUE(bytes);

  info().init();
  ASSERT_TRUE(info().load_from_data(*bytes, false));
  EXPECT_EQ(info().uid(), "u-1");
  EXPECT_EQ(info().nickname(), "abc");
  EXPECT_TRUE(info().did_survey());
  EXPECT_EQ(info().capsule_count(), 7);
  EXPECT_TRUE(info().did_show_advice_turn_1());
  EXPECT_FALSE(info().did_show_advice_wait());
  EXPECT_TRUE(info().did_show_advice_capture());
  EXPECT_EQ(info().sound_volume_bgm(), 1.0f);                     // not carried into a new run
  EXPECT_EQ(info().lang_type(), lang_enum::lang_type::ENG);       // back to the system language

  EXPECT_FALSE(info().load_from_str("", false));
  EXPECT_FALSE(info().load_from_str("{\"uid\": 5}", false));  // wrong kind
  EXPECT_FALSE(info().load_from_str("not json", false));
  EXPECT_EQ(info().uid(), "u-1");
}

TEST_F(game_info_fixture, fresh_record_json_lists_the_record_defaults_in_order) {
  const std::string json = info().save_to_str();
  EXPECT_EQ(json.find("{\"uid\":\"\",\"platform_id\":\"\",\"login_count\":-1,"), 0u);
  EXPECT_NE(json.find("\"use_low_spec\":true"), std::string::npos);
  EXPECT_FALSE(info().use_low_spec());
  EXPECT_EQ(info().make_converter()->TAG(), "game_info_mgr.saved_data_converter");
}

TEST_F(game_info_fixture, setters_store_and_save_only_a_changed_value) {
  info().set_lang_type(info().lang_type());
  info().set_chat_channel(info().chat_channel());
  EXPECT_FALSE(save_pending());
  info().set_lang_type(lang_enum::lang_type::KR);
  EXPECT_TRUE(save_pending());
  steps(4);  // written 0.1 s later
  EXPECT_FALSE(save_pending());
  EXPECT_TRUE(std::filesystem::exists(data_dir_ / "save_data_game.dat"));

  EXPECT_EQ(info().str_nickname(), "");
  lang_mgr::instance().add_item("NICKNAME", "Nickname", false);
  info().set_nickname("abc");
  EXPECT_EQ(info().str_nickname(), "Nickname : abc");
  info().set_uid("1234567890123456");
  EXPECT_EQ(info().uid_seperate(), "1234-5678-9012-3456");
}

}  // namespace
