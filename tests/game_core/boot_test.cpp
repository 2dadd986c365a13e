// Start-up: the persistent objects exist once, survive scene loads and drive
// the game frame by frame.
#include "core_fixture.h"
#include "log_capture.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"

#include "game/core/boot.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/time_updater.h"
#include "game/core/timer/timer.h"
#include "game/core/lang/lang_forbidden.h"
#include "game/net_save/record/record_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/core/scene_mgr.h"

namespace {

// Checks that start-up leaves a single set of persistent objects which outlives a scene load, that
// stepped frames drive the play-time record, and that the local tables load for the language held
// in the settings. core_fixture boots the runtime before each body runs, so the bodies only step
// frames, change settings or load tables. The text, word and record managers live for the whole
// process, so a test sets the language it needs and measures play time from a starting value.
class boot_fixture : public core_fixture {};

TEST_F(boot_fixture, start_up_objects_exist_once_and_survive_a_scene_load) {
  const std::size_t objects = rt_->object_count();
  // SetUp has already booted this runtime, so this is a second boot, and the unchanged count shows
  // that it adds nothing.
  ns_startup::boot(*rt_);
  EXPECT_EQ(rt_->object_count(), objects);
  ASSERT_NE(time_updater::instance(), nullptr);
  ASSERT_NE(ns_timer::timer::instance(), nullptr);
  ASSERT_NE(ns_delay_timer::delay_timer::instance(), nullptr);
  ASSERT_NE(ns_save_data::save_data_mgr::instance(), nullptr);
  ASSERT_NE(ns_scene::scene_mgr::instance(), nullptr);
  EXPECT_NE(rt_->find_with_tag("contents_forever"), nullptr);

  // The scene's builder is empty, so an equal object count after the load means the start-up
  // objects were neither lost nor made twice.
  rt_->register_scene("next", [](engine::runtime&) {});
  rt_->load_scene_now("next");
  step();
  EXPECT_NE(time_updater::instance(), nullptr);
  EXPECT_NE(ns_timer::timer::instance(), nullptr);
  EXPECT_EQ(rt_->object_count(), objects);
}

TEST_F(boot_fixture, play_time_counts_real_seconds_until_an_error) {
  auto& record = ns_record::record_info_mgr::instance();
  const int start = record.play_time();
  game_info_mgr::instance().set_is_pause(true);  // real time runs on while paused
  steps(64);                                     // 2 s
  // 64 frames of 1/32 s add up to exactly 2, since that fraction is exact in binary, so whole
  // seconds compare without a tolerance.
  EXPECT_EQ(record.play_time(), start + 2);
  game_info_mgr::instance().set_is_error(true);
  steps(64);
  EXPECT_EQ(record.play_time(), start + 2);
}

TEST_F(boot_fixture, local_tables_load_for_the_settings_language) {
  auto& info = game_info_mgr::instance();
  auto& texts = lang_mgr::instance();
  info.set_lang_type(lang_enum::lang_type::ENG);
  log_capture log;
  ASSERT_TRUE(ns_core::load_local_tables(*rt_));
  EXPECT_EQ(texts.current_lang_type(), lang_enum::lang_type::ENG);
  EXPECT_TRUE(texts.did_init_asset());
  EXPECT_EQ(texts.get_text(lang_enum::NICKNAME), "Nickname");
  EXPECT_EQ(texts.get_text(lang_enum::ERROR_LANG_LOAD), "The language data could not be loaded.");
  EXPECT_GT(ns_lang_forbidden::local_data::instance().item_count(), 0);
  // The search finds a listed word inside a longer text, whatever the case, and returns it as the
  // table spells it.
  EXPECT_TRUE(ns_lang_forbidden::lang_forbidden_mgr::instance().find_str("xadminx") == "ADMIN");
  EXPECT_TRUE(ns_core::load_local_tables(*rt_));  // nothing to do the second time

  // A load that had nothing to do for English must still run again once the settings name another
  // language.
  info.set_lang_type(lang_enum::lang_type::KR);
  ASSERT_TRUE(ns_core::load_local_tables(*rt_));
  EXPECT_TRUE(texts.did_init_asset());
  EXPECT_EQ(texts.get_text(lang_enum::NICKNAME), "닉네임");
  EXPECT_EQ(texts.get_text(lang_enum::ERROR_LANG_LOAD), "언어 데이터를 불러오지 못했습니다.");
  // This has to come before the missing-key lookups, which log a warning; it covers the loads in
  // both languages.
  EXPECT_EQ(log.lines.size(), 0u);

  // A key in neither layer: the empty text, never the key, and one warning.
  EXPECT_EQ(texts.get_text("KEY_THAT_NO_TABLE_HAS"), "");
  EXPECT_EQ(texts.get_text("KEY_THAT_NO_TABLE_HAS"), "");
  EXPECT_EQ(log.count(engine::log::level::warning, "KEY_THAT_NO_TABLE_HAS"), 1);
}

TEST_F(boot_fixture, tables_that_do_not_load_are_reported_and_the_old_texts_stay) {
  auto& texts = lang_mgr::instance();
  // English goes in first, so that there are old texts for the failed switch to Korean to leave in
  // place.
  ASSERT_TRUE(texts.init_base(true, lang_enum::lang_type::ENG));
  ASSERT_TRUE(texts.init_asset_using_resource(lang_enum::lang_type::ENG));
  // A word table still loaded from an earlier test could hide the failure expected for it below.
  ns_lang_forbidden::local_data::instance().dispose();
  const auto empty = data_dir_ / "no_assets";
  std::filesystem::create_directories(empty);
  // With an empty folder as the only root, no resource can be found.
  rt_->resources().set_roots({empty});

  game_info_mgr::instance().set_lang_type(lang_enum::lang_type::KR);
  log_capture log;
  EXPECT_FALSE(ns_core::load_local_tables(*rt_));
  EXPECT_EQ(log.count(engine::log::level::error, "lang/base/lang_base_kr"), 1);
  // The failed language table does not end the loading: the word table is still tried and reports
  // its own error.
  EXPECT_EQ(log.count(engine::log::level::error, "data/data_lang_forbidden"), 1);
  // The current language changes only with a successful load, so it stays English although the
  // settings already say Korean.
  EXPECT_EQ(texts.current_lang_type(), lang_enum::lang_type::ENG);
  EXPECT_EQ(texts.get_text(lang_enum::NICKNAME), "Nickname");

  // Without a current runtime nothing is read.
  engine::runtime other(std::make_unique<engine::manual_clock>());
  // Constructing the second runtime made it the current one, so rt_ is now turned away; a fresh
  // capture keeps this error apart from the earlier ones.
  log_capture log2;
  EXPECT_FALSE(ns_core::load_local_tables(*rt_));
  EXPECT_EQ(log2.count(engine::log::level::error, "not the current one"), 1);
}

}  // namespace
