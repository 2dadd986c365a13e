// The login's table step on tables start-up has read: it takes their rows
// as they are (the same row objects, nothing read twice), still drops the
// matchup rows once they live in the types, and answers data_load_succ.
// Start-up reads the login's tables only: the tables of the features the
// game does not open stay unread. The language loader takes a downloaded
// table only from a good answer.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/net/http_client.h"
#include "game/core/lang/lang_mgr.h"

#include "game/core/boot.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/json/local_data_registry.h"
#include "game/scenes/startup/loaders.h"
#include "game/units/pet/local_data.h"
#include "game/units/rules/property/local_data.h"
#include "tests/game_core/core_fixture.h"

namespace {

class login_tables_test : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ASSERT_TRUE(ns_core::load_local_tables(*rt_));
    game_mgr::instance().set_need_reset_str(false);
    loader_ = rt_->create_object("loaders")->add_component<ns_scene_login::json_loader>();
    game_event_mgr::instance().event_data_load_succ.add(this, [this] { ++succ_; });
  }
  void TearDown() override {
    game_event_mgr::instance().event_data_load_succ.remove(this);
    game_mgr::instance().set_need_reset_str(false);
    core_fixture::TearDown();
  }

  ns_scene_login::json_loader* loader_ = nullptr;
  int succ_ = 0;
};

TEST_F(login_tables_test, the_tables_read_at_start_up_are_taken_as_they_are) {
  auto& pets = ns_unit::pet::local_data::instance();
  ASSERT_GT(pets.item_count(), 0);
  const auto first_row = pets.get_data_using_index(pets.index_list()->front());
  const int rows = pets.item_count();
  // Every table the step names is a table of the game, and start-up read it.
  for (const std::string& name : ns_core::login_table_names()) {
    auto* t = local_json_data::local_data_registry::instance().find(name);
    ASSERT_NE(t, nullptr) << "no table is registered as " << name;
    EXPECT_TRUE(t->was_read()) << name;
  }

  ASSERT_TRUE(loader_->lood_json_data_addr());
  EXPECT_EQ(succ_, 1);
  EXPECT_TRUE(loader_->failed_table().empty());
  EXPECT_EQ(pets.get_data_using_index(pets.index_list()->front()), first_row);
  EXPECT_EQ(pets.item_count(), rows);
  // The matchup rows were needed only to build the types.
  EXPECT_EQ(ns_property::local_data_result::instance().item_count(), 0);
  EXPECT_TRUE(ns_property::local_data_result::instance().was_read());
  EXPECT_TRUE(game_mgr::instance().need_reset_str());

  // A later arrival takes them again, the matchup rows dropped as they are.
  game_mgr::instance().set_need_reset_str(false);
  ASSERT_TRUE(loader_->lood_json_data_addr());
  EXPECT_EQ(succ_, 2);
  EXPECT_EQ(pets.get_data_using_index(pets.index_list()->front()), first_row);
  EXPECT_EQ(ns_property::local_data_result::instance().item_count(), 0);
}

TEST_F(login_tables_test, start_up_reads_the_logins_tables_and_leaves_the_others_unread) {
  const auto& login = ns_core::login_table_names();
  auto& registry = local_json_data::local_data_registry::instance();
  for (const auto* t : registry.tables()) {
    if (!t->has_file()) continue;
    const bool named = std::find(login.begin(), login.end(), t->filename_addr()) != login.end();
    EXPECT_EQ(t->was_read(), named) << t->filename_addr();
  }
  // The shop, purchases, ads, missions, achievements, quests and trophies.
  for (const char* name : {"data_shop", "data_iap", "data_ad", "data_mission_daily", "data_mission_repeat",
                           "data_achievement", "data_achievement_detail", "data_quest", "data_quest_type",
                           "data_trophy"}) {
    const auto* t = registry.find(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_FALSE(t->was_read()) << name;
  }
}

TEST_F(login_tables_test, a_downloaded_language_table_is_taken_only_from_a_good_answer) {
  auto* langs = rt_->create_object("lang_loader")->add_component<ns_scene_login::lang_loader>();
  auto& texts = lang_mgr::instance();
  texts.init_base(true, lang_enum::lang_type::ENG);
  ASSERT_FALSE(texts.did_init_asset());
  EXPECT_FALSE(langs->load_lang_using_web_internal(nullptr));
  engine::http_response failed;
  failed.status = 500;
  failed.body = R"({"infos": [{"i": "WEB_ONLY", "s": "from the web"}]})";
  EXPECT_FALSE(langs->load_lang_using_web_internal(&failed));
  EXPECT_FALSE(texts.did_init_asset());
  engine::http_response good = failed;
  good.status = 200;
  EXPECT_TRUE(langs->load_lang_using_web_internal(&good));
  EXPECT_TRUE(texts.did_init_asset());
  EXPECT_EQ(texts.get_text("WEB_ONLY"), "from the web");
}

}  // namespace
