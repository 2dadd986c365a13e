// The title's continue button, the story record, the login's start on a
// phone and on a PC, and the restart through the init scene after the
// orientation is switched, on the game's own tables and records.
#include <gtest/gtest.h>

#include <vector>

#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/economy/ad/ad_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/setting/setting_info_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/ui/safe_area/safe_area.h"
#include "tests/support/trace_capture.h"
#include "game/scenes/startup/story.h"
#include "game/scenes/startup/story_view.h"
#include "game/scenes/startup/title.h"
#include "game/units/pet/pet_stores.h"
#include "tests/game_core/core_fixture.h"

namespace {

using team_type = ns_team::team_enum::team_type;

class startup_entry_test : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ASSERT_TRUE(ns_core::load_local_tables(*rt_));
    clear();
    ns_ad::ad_watch_mgr::instance().reset();
  }
  void TearDown() override {
    ns_ad::ad_watch_mgr::instance().reset();
    core_fixture::TearDown();
  }

  // No maze pet and an empty maze party.
  void clear() {
    ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().reset();
    preset_ = ns_party_preset::party_preset_info_mgr::get_current_preset(team_type::MY_TEAM,
                                                                         ns_scene::scene_enum::type::DUNGEON_MAZE);
    for (int slot = 0; slot < ns_party::party_enum::SLOT_COUNT_MAX; ++slot)
      ns_party::party_info_mgr_my::instance().equip_set(preset_, slot, -1);
  }

  // A maze pet with that stored HP, in the party at a slot (-1: benched).
  void add_pet(int in_hp, int in_slot) {
    auto pet = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().add_item(0, false, 1, 1);
    ASSERT_NE(pet, nullptr);
    pet->set_hp_backup(in_hp);
    if (in_slot >= 0) ns_party::party_info_mgr_my::instance().equip_set(preset_, in_slot, pet->list_index());
  }

  int preset_ = 0;
};

struct slot_case {
  const char* what;
  std::vector<std::pair<int, int>> pets;  // (stored HP, party slot or -1), in list order
  int want;
};

TEST_F(startup_entry_test, continue_starts_with_the_first_living_party_pet) {
  const std::vector<slot_case> cases = {
      {"a living benched pet ahead of the party is passed over", {{30, -1}, {0, 0}, {12, 1}}, 1},
      {"the party is walked in slot order, not list order", {{20, 2}, {15, 0}}, 0},
      {"every party pet fainted", {{0, 0}, {0, 1}, {40, -1}}, -1},
      {"no pet at all", {}, -1},
  };
  for (const auto& c : cases) {
    clear();
    for (const auto& [hp, slot] : c.pets) add_pet(hp, slot);
    EXPECT_EQ(ns_scene_login::btn_list::find_party_slot_live(), c.want) << c.what;
  }
}

TEST_F(startup_entry_test, a_story_is_marked_seen_once) {
  auto& stories = ns_story::story_info_mgr::instance();
  stories.init();
  using index = ns_story::story_enum::index;
  EXPECT_FALSE(stories.is_exist(index::CHAPTER_1));
  EXPECT_TRUE(stories.push_data(index::CHAPTER_1, false));
  EXPECT_TRUE(stories.is_exist(index::CHAPTER_1));
  EXPECT_FALSE(stories.push_data(index::CHAPTER_1, false));
  EXPECT_FALSE(stories.push_data(index::NONE, false));
  EXPECT_EQ(stories.index_list().size(), 1u);
  // The record reads back what it wrote, in both forms.
  auto bytes = stories.save_to_data();
  ASSERT_TRUE(bytes.has_value());
  const std::string text = stories.save_to_str();
  stories.init();
  ASSERT_TRUE(stories.load_from_data(*bytes, false));
  EXPECT_TRUE(stories.is_exist(index::CHAPTER_1));
  stories.init();
  ASSERT_TRUE(stories.load_from_str(text, false));
  EXPECT_TRUE(stories.is_exist(index::CHAPTER_1));
  EXPECT_FALSE(stories.load_from_str("{\"items\": [1]}", false));

  auto& mgr = ns_story::story_mgr::instance();
  EXPECT_EQ(mgr.get_path(index::CHAPTER_1), "prefab/popup/story/type/chapter1");
  EXPECT_EQ(mgr.get_path(index::NONE), "");
  game_info_mgr::instance().set_uid("");
  EXPECT_EQ(mgr.get_next_scene_type(index::CHAPTER_1), ns_scene::scene_enum::type::LOGIN);
  game_info_mgr::instance().set_uid("1234567890123456");
  EXPECT_EQ(mgr.get_next_scene_type(index::CHAPTER_1), ns_scene::scene_enum::type::GAME);
  EXPECT_EQ(ns_story::story_mgr::str_num(7), "07");
  EXPECT_EQ(ns_story::story_mgr::str_num(12), "12");
}

}  // namespace

namespace {

TEST_F(startup_entry_test, a_story_turns_its_pages_one_at_a_time) {
  engine::game_object* holder = rt_->create_object("holder");
  engine::game_object* obj = rt_->instantiate("prefab/popup/story/type/chapter1", holder);
  ASSERT_NE(obj, nullptr);
  auto* pages = obj->get_component<ns_story::story_img>();
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->page_count(), 5);
  EXPECT_FALSE(pages->prev_page());
  EXPECT_TRUE(pages->set_page(0));
  EXPECT_TRUE(pages->is_first_page());
  EXPECT_FALSE(pages->prev_page());
  EXPECT_TRUE(pages->next_page());
  EXPECT_EQ(pages->current_index(), 1);
  int shown = 0;
  for (int k = 0; k < pages->page_count(); ++k) shown += pages->get_item(k)->active_self() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(pages->set_page(9));
  EXPECT_EQ(pages->current_index(), 1);
  EXPECT_TRUE(pages->set_page(4));
  EXPECT_TRUE(pages->is_last_page());
  EXPECT_FALSE(pages->next_page());
  EXPECT_EQ(pages->get_item(-1), nullptr);
}

TEST_F(startup_entry_test, the_story_scene_moves_on_when_no_viewer_can_show) {
  auto& stories = ns_story::story_info_mgr::instance();
  stories.init();
  game_info_mgr::instance().set_uid("");
  ASSERT_TRUE(ns_story::story_mgr::instance().check_start(ns_story::story_enum::index::CHAPTER_1, false));
  // A story already seen starts only when forced.
  stories.push_data(ns_story::story_enum::index::CHAPTER_1, false);
  EXPECT_FALSE(ns_story::story_mgr::instance().check_start(ns_story::story_enum::index::CHAPTER_1, false));
  stories.init();
  // Through the loading scene into the story scene, which leaves at once
  // without marking the story seen.
  int k = 0;
  while (rt_->active_scene().rfind("story_", 0) != 0 && k++ < 200) step();
  ASSERT_EQ(rt_->active_scene().rfind("story_", 0), 0u) << rt_->active_scene();
  while (rt_->active_scene().rfind("story_", 0) == 0 && k++ < 400) step();
  EXPECT_FALSE(stories.is_exist(ns_story::story_enum::index::CHAPTER_1));
  // A new player goes on to the login scene.
  while (rt_->active_scene().rfind("login_", 0) != 0 && k++ < 600) step();
  EXPECT_EQ(rt_->active_scene().rfind("login_", 0), 0u) << rt_->active_scene();
  EXPECT_EQ(ns_story::story_mgr::instance().reserved_story_index(), ns_story::story_enum::index::NONE);
}

}  // namespace

namespace {

// The login machine's states as the trace reports them.
class login_trace {
 public:
  login_trace() {
    id_ = ns_trace::event_trace::instance().add_listener([this](const std::string& in_line) {
      const auto at = in_line.find("\"machine\":\"login\"");
      if (at == std::string::npos) return;
      const auto name = in_line.find("\"name\":\"", at);
      if (name != std::string::npos) states.push_back(in_line.substr(name + 8, in_line.find('"', name + 8) - name - 8));
    });
  }
  ~login_trace() { ns_trace::event_trace::instance().remove_listener(id_); }
  std::vector<std::string> states;

 private:
  int id_ = 0;
};

TEST_F(startup_entry_test, a_later_arrival_starts_at_the_asset_step_and_passes_no_first_arrival_state) {
  login_trace trace;
  ASSERT_TRUE(rt_->load_scene_now("init"));
  for (int k = 0; k < 400 && (trace.states.empty() || trace.states.back() != "INPUT_READY"); ++k) step();
  ASSERT_FALSE(trace.states.empty());
  ASSERT_EQ(trace.states.back(), "INPUT_READY");
  const std::vector<std::string> first(trace.states.begin(), trace.states.begin() + 3);
  EXPECT_EQ(first, (std::vector<std::string>{"SAVE_DATA_BASIC_LOAD", "SOUND_LOAD", "ASSET_LOAD"}));
  const std::string uid = game_info_mgr::instance().uid();
  EXPECT_EQ(uid.size(), 16u);
  EXPECT_EQ(uid.find_first_not_of("0123456789"), std::string::npos);

  // Back to the login scene (a relogin): the full language table is still
  // there, so the machine starts at the asset step, and the account stays.
  trace.states.clear();
  ASSERT_TRUE(game_mgr::instance().relogin(false, ""));
  for (int k = 0; k < 400 && (trace.states.empty() || trace.states.back() != "INPUT_READY"); ++k) step();
  ASSERT_FALSE(trace.states.empty());
  EXPECT_EQ(trace.states.front(), "ASSET_LOAD");
  EXPECT_EQ(trace.states.back(), "INPUT_READY");
  for (const auto& s : trace.states) {
    EXPECT_NE(s, "SAVE_DATA_BASIC_LOAD");
    EXPECT_NE(s, "SOUND_LOAD");
  }
  EXPECT_EQ(game_info_mgr::instance().uid(), uid);
  // Rewarded ads are set up on phones only.
  EXPECT_FALSE(ns_ad::ad_watch_mgr::instance().did_init());
}

TEST_F(startup_entry_test, switching_the_orientation_on_a_phone_restarts_the_game_through_the_init_scene) {
  rt_->device().is_mobile = true;
  ns_setting::setting_info_mgr::instance().reset_mode_horizontal();
  trace_capture trace;
  const auto files = [&] {
    std::vector<std::string> out;
    for (const auto& e : trace.events("scene")) out.push_back(e.value("file", std::string()));
    return out;
  };
  login_trace login;
  const auto until_input_ready = [&] {
    for (int k = 0; k < 600 && (login.states.empty() || login.states.back() != "INPUT_READY"); ++k) step();
    return !login.states.empty() && login.states.back() == "INPUT_READY";
  };
  ASSERT_TRUE(rt_->load_scene_now("init"));
  ASSERT_TRUE(until_input_ready());
  EXPECT_EQ(files(), (std::vector<std::string>{"init", "login_m"})) << "a phone starts in portrait";
  // The login set up the rewarded ads of the phone's two networks.
  auto& ads = ns_ad::ad_watch_mgr::instance();
  EXPECT_TRUE(ads.did_init());
  EXPECT_TRUE(ads.is_enable_network_1());
  EXPECT_TRUE(ads.is_enable_network_2());

  // The orientation button on the title: the change is confirmed, then the restart.
  engine::game_object* holder = rt_->create_object("orientation");
  auto* button = holder->add_component<ns_etc::btn_orientation>();
  ASSERT_TRUE(holder->active_self()) << "shown on a phone";
  trace.clear();
  login.states.clear();
  button->onChange({});
  EXPECT_TRUE(game_mgr::instance().is_mode_horizontal());
  button->onRestart({});
  ASSERT_TRUE(until_input_ready());
  EXPECT_EQ(files(), (std::vector<std::string>{"loading", "init", "login_p"}));
  EXPECT_EQ(ns_scene::scene_mgr::instance()->platform_type(), ns_scene::scene_enum::platform_type::PC);
  // The choice was saved before the restart: the init scene read it back.
  ns_setting::setting_info_mgr::instance().reset_mode_horizontal();
  EXPECT_FALSE(game_mgr::instance().is_mode_horizontal());
  ASSERT_TRUE(ns_save_data::save_data_mgr::instance()->load(ns_save_data::save_data_enum::type::SETTING));
  EXPECT_TRUE(game_mgr::instance().is_mode_horizontal());
}

}  // namespace
