// The run state, the game speed and the saved record "save_game".
#include "core_fixture.h"
#include "log_capture.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

#include "game/core/event/game_event_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/records/util_serializer.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/core/scene_mgr.h"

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

TEST_F(game_info_fixture, saved_record_keeps_its_seven_fields_and_the_chosen_language) {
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
  EXPECT_EQ(info().lang_type(), lang_enum::lang_type::KR);        // the chosen language sticks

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

// Another record that a caller might hand to the game record's reader.
struct other_record : saved_record_interface {
  std::string_view record_type() const override { return "save_data_info.saved_data"; }
  std::uint16_t record_version() const override { return 1; }
  void write_record(record_writer& out) const override { out.write_text("not the game record"); }
  bool read_record(record_reader& in, std::uint16_t) override { return !in.read_text().empty(); }
};

// The game record as a later build would write it.
struct game_record_v2 : game_info_mgr::saved_data {
  std::uint16_t record_version() const override { return 2; }
};

game_info_mgr::saved_data every_field_set() {
  game_info_mgr::saved_data d;
  d.uid = "1234567890123456";
  d.platform_id = "p-9";
  d.login_count = 12;
  d.nickname = "미로탐험가";
  d.sound_volume_bgm = 0.25f;
  d.sound_volume_effect = 0.5f;
  d.use_effect = false;
  d.use_damage = false;
  d.use_low_spec = false;
  d.use_sleep_mode = true;
  d.lang_type = lang_enum::lang_type::KR;
  d.chat_channel = ns_chat::chat_enum::channel::KR;
  d.did_review_popup_confirm = true;
  d.is_chat_hidden = true;
  d.did_survey = true;
  d.capsule_count = 42;
  d.did_show_advice_turn_1 = true;
  d.did_show_advice_wait = true;
  d.did_show_advice_capture = true;
  return d;
}

void expect_same(const game_info_mgr::saved_data& a, const game_info_mgr::saved_data& b) {
  EXPECT_EQ(a.uid, b.uid);
  EXPECT_EQ(a.platform_id, b.platform_id);
  EXPECT_EQ(a.login_count, b.login_count);
  EXPECT_EQ(a.nickname, b.nickname);
  EXPECT_EQ(a.sound_volume_bgm, b.sound_volume_bgm);
  EXPECT_EQ(a.sound_volume_effect, b.sound_volume_effect);
  EXPECT_EQ(a.use_effect, b.use_effect);
  EXPECT_EQ(a.use_damage, b.use_damage);
  EXPECT_EQ(a.use_low_spec, b.use_low_spec);
  EXPECT_EQ(a.use_sleep_mode, b.use_sleep_mode);
  EXPECT_EQ(a.lang_type, b.lang_type);
  EXPECT_EQ(a.chat_channel, b.chat_channel);
  EXPECT_EQ(a.did_review_popup_confirm, b.did_review_popup_confirm);
  EXPECT_EQ(a.is_chat_hidden, b.is_chat_hidden);
  EXPECT_EQ(a.did_survey, b.did_survey);
  EXPECT_EQ(a.capsule_count, b.capsule_count);
  EXPECT_EQ(a.did_show_advice_turn_1, b.did_show_advice_turn_1);
  EXPECT_EQ(a.did_show_advice_wait, b.did_show_advice_wait);
  EXPECT_EQ(a.did_show_advice_capture, b.did_show_advice_capture);
}

TEST_F(game_info_fixture, every_record_field_survives_the_local_file_and_the_server_copy) {
  const auto d = every_field_set();
  const auto bytes = util_serializer::ObjectToByteArraySerialize(&d);
  ASSERT_TRUE(bytes);
  const auto back = util_serializer::Deserialize<game_info_mgr::saved_data>(engine::byte_view(*bytes));
  ASSERT_TRUE(back);
  expect_same(*back, d);

  // The server copy: the 19 keys in record order, read back the same.
  const std::string json = d.to_json().dump();
  EXPECT_EQ(json.find("{\"uid\":\"1234567890123456\",\"platform_id\":\"p-9\",\"login_count\":12,"), 0u);
  EXPECT_NE(json.find("\"lang_type\":1,\"chat_channel\":1,"), std::string::npos);
  EXPECT_LT(json.find("\"capsule_count\":42"), json.find("\"did_show_advice_capture\":true}"));
  std::string why;
  const auto from_json = game_info_mgr::saved_data::from_json(nlohmann::ordered_json::parse(json), why);
  ASSERT_TRUE(from_json);
  expect_same(*from_json, d);
  const auto any = info().load_save_data_from_str(json);
  ASSERT_TRUE(any.has_value());
  EXPECT_EQ(std::any_cast<game_info_mgr::saved_data>(any).capsule_count, 42);

  // The manager's local file is the binary record, and the state comes back.
  info().set_uid("u-7");
  info().set_capsule_count(3);
  const auto file = info().save_to_data();
  ASSERT_TRUE(file);
  EXPECT_EQ(std::string(file->begin(), file->begin() + 4), "CMSR");
  info().init();
  ASSERT_TRUE(info().load_from_data(*file, false));
  EXPECT_EQ(info().uid(), "u-7");
  EXPECT_EQ(info().capsule_count(), 3);
}

TEST_F(game_info_fixture, the_local_file_refuses_other_records_versions_and_damage) {
  info().set_uid("u-keep");
  info().set_capsule_count(5);
  const engine::byte_buffer good = *info().save_to_data();

  other_record other;
  game_record_v2 later;
  later.uid = "u-later";
  game_info_mgr::saved_data bad_lang;
  bad_lang.lang_type = static_cast<lang_enum::lang_type>(57);
  struct kase {
    const char* what;
    engine::byte_buffer bytes;
    const char* reason;
  };
  const kase cases[] = {
      {"record of another type", *util_serializer::ObjectToByteArraySerialize(&other), "\"save_data_info.saved_data\""},
      {"version of a later build", *util_serializer::ObjectToByteArraySerialize(&later), "record version 2"},
      {"truncated", engine::byte_buffer(good.begin(), good.end() - 5), "does not match"},
      {"cut inside the header", engine::byte_buffer(good.begin(), good.begin() + 10), "ends inside"},
      {"an unknown language", *util_serializer::ObjectToByteArraySerialize(&bad_lang), "not a known language"},
      {"the old JSON bytes", engine::byte_buffer{'{', '"', 'u', 'i', 'd', '"', ':', '"', 'x', '"', '}'}, "bad magic"},
  };
  for (const auto& k : cases) {
    log_capture log;
    info().set_uid("u-keep");
    EXPECT_FALSE(info().load_from_data(k.bytes, false)) << k.what;
    EXPECT_TRUE(log.has("Deserialize error : ")) << k.what;
    EXPECT_TRUE(log.has(k.reason)) << k.what << ": " << (log.lines.empty() ? "" : log.lines.front().text);
    EXPECT_EQ(info().uid(), "u-keep") << k.what;  // the state is left as it was
    EXPECT_EQ(info().capsule_count(), 5) << k.what;
  }
  EXPECT_FALSE(info().load_from_data(engine::byte_view(), false));

  // A wrong kind in the server copy is refused with its reason.
  log_capture log;
  EXPECT_FALSE(info().load_from_str("{\"capsule_count\": \"many\"}", false));
  EXPECT_TRUE(log.has("load_save_data_from_str error : "));
  EXPECT_TRUE(log.has("capsule_count"));
  EXPECT_FALSE(info().load_from_str("[1, 2]", false));
  EXPECT_FALSE(info().load_save_data_from_str("{\"did_survey\": 1}").has_value());
  EXPECT_EQ(info().capsule_count(), 5);
}

}  // namespace
