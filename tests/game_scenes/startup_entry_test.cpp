// The title's continue button and the story record, on the game's own tables
// and records.
#include <gtest/gtest.h>

#include <vector>

#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/scenes/startup/story.h"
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
