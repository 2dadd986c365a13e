// Party records: the maze party size and starting count by trainer level,
// the slot rules of a record, resets by scene type and the saved record.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "game/collection/party/party_info.h"
#include "game/collection/trainer/trainer_data.h"
#include "game/collection/trainer/trainer_info.h"

namespace {

using namespace ns_party;
using res = party_enum::equip_result;

// The party stores, the level table and the trainer record are singletons that outlive a test, so
// whatever a test writes into them is cleared on the way out.
struct parties : ::testing::Test {
  void SetUp() override {
    party_info_mgr_my::instance().init();
    party_info_mgr_enemy::instance().init();
    ns_trainer::local_data_lv::instance().dispose();
    // Levels 1-12, ten experience apart.
    std::string rows = R"({"infos": [)";
    // Level l needs (l - 1) * 10 experience: level 1 starts at 0, level 6 at 50, level 12 at 110.
    // The comma goes before each row but the first, which keeps the JSON valid.
    for (int l = 1; l <= 12; ++l)
      rows.append(l > 1 ? "," : "").append("{\"l\": ").append(std::to_string(l)).append(", \"e\": ")
          .append(std::to_string((l - 1) * 10)).append("}");
    rows += "]}";
    const engine::text_asset asset(rows);
    ASSERT_TRUE(ns_trainer::local_data_lv::instance().load_data(&asset));
  }
  void TearDown() override {
    ns_trainer::local_data_lv::instance().dispose();
    ns_trainer::trainer_info_mgr_my::instance().init();
    party_info_mgr_my::instance().init();
    party_info_mgr_enemy::instance().init();
  }
};

TEST_F(parties, maze_size_and_starting_count_by_trainer_level) {
  // Level: party size, starting pets.
  const int table[][3] = {{-1, 2, 1}, {0, 2, 1}, {1, 2, 1}, {2, 2, 2}, {3, 3, 2}, {4, 3, 2}, {5, 3, 3},
                          {6, 4, 3},  {7, 4, 3}, {8, 4, 4}, {9, 5, 4}, {10, 5, 4}, {11, 5, 5}, {12, 6, 5},
                          {40, 6, 5}};
  // From level 0 on, in whole numbers, the size is 2 + level / 3, at most 6, and the start count
  // is 1 + (level + 1) / 3, at most 5. Level 8 gives 2 + 2 = 4 slots and 1 + 3 = 4 pets. Level -1
  // counts as level 0.
  for (const auto& r : table) {
    EXPECT_EQ(party_mgr::get_party_count_max_dungeon_maze(r[0]), r[1]) << r[0];
    EXPECT_EQ(party_mgr::get_pet_start_count_dungeon_maze(r[0]), r[2]) << r[0];
  }
  // The player's maze preset follows the trainer, up to past the last row.
  auto& trainer = *ns_trainer::trainer_info_mgr_my::instance().item();
  auto maze = party_info_mgr_my::instance().get_item(6);
  ASSERT_TRUE(maze);
  trainer.set_exp(0);
  // The limit follows the trainer's present level: the same record answers 2, 4 and 6 as the
  // experience rises.
  EXPECT_EQ(maze->count_max(), 2);
  trainer.set_exp(50);  // level 6
  EXPECT_EQ(maze->count_max(), 4);
  EXPECT_EQ(party_mgr::instance().get_pet_start_count_dungeon_maze(), 3);
  trainer.set_exp(100000);  // past the last row: level 12
  EXPECT_EQ(maze->count_max(), 6);
  // The trainer stands at level 12 here, yet the enemy's maze party keeps one slot and the game
  // presets keep six.
  EXPECT_EQ(party_mgr::instance().get_party_count_max(scene_type::DUNGEON_MAZE, team_type::ENEMY_TEAM), 1);
  EXPECT_EQ(party_mgr::instance().get_party_count_max(scene_type::GAME, team_type::MY_TEAM), 6);
  EXPECT_EQ(party_info_mgr_my::instance().get_item(0)->count_max(), 6);
}

TEST_F(parties, slots_fill_and_the_enemy_maze_party_holds_one) {
  auto p = party_info_mgr_my::instance().get_item(0);
  EXPECT_EQ(p->count_equip(), 0);
  EXPECT_EQ(p->slot_empty(), 0);
  EXPECT_EQ(p->index_list(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Pet indexes are offset by 10 from the slots, so a lookup that mixed up the two would show: pet
  // 13 must be found in slot 3.
  for (int s = 0; s < 6; ++s) p->equip_set(s, 10 + s);
  EXPECT_TRUE(p->is_slot_full());
  EXPECT_EQ(p->slot_empty(), -1);
  EXPECT_EQ(p->get_slot(13), 3);
  EXPECT_EQ(p->get_slot(-1), -1);
  // Full comes first, even for a pet that does not exist.
  EXPECT_EQ(party_mgr::instance().get_util_equip().is_equip_enable(p.get(), team_type::MY_TEAM, 0, 999, true),
            res::FAIL_FULL);
  // The same full party without a side reports FAIL_NOT_EXIST, so the missing side is noticed
  // ahead of the full slots.
  EXPECT_EQ(party_mgr::instance().get_util_equip().is_equip_enable(p.get(), team_type::NONE, 0, 1, true),
            res::FAIL_NOT_EXIST);
  // Emptying a slot never fails.
  EXPECT_TRUE(party_info_mgr_my::instance().equip_set(0, 2, -1));
  EXPECT_EQ(p->get_item(2), -1);
  // The slot number must still be a real one: slot -1 is refused even when the value would only
  // empty it.
  EXPECT_FALSE(party_info_mgr_my::instance().equip_set(0, -1, -1));

  auto enemy_maze = party_info_mgr_enemy::instance().get_item(6);
  enemy_maze->equip_set(0, 4);
  EXPECT_TRUE(enemy_maze->is_slot_full());
  EXPECT_EQ(enemy_maze->slot_empty(), -1);
}

TEST_F(parties, reset_by_scene_type) {
  auto& s = party_info_mgr_my::instance();
  // One pet in each preset makes the counts show which presets a reset reached: 6 for the maze, 0
  // to 2 for the game, while 5 and 3 keep theirs.
  for (int p = 0; p < 7; ++p) s.get_item(p)->equip_set(0, p);
  EXPECT_FALSE(s.reset(scene_type::NONE));
  EXPECT_TRUE(s.reset(scene_type::DUNGEON_MAZE));
  EXPECT_EQ(s.get_item(6)->count_equip(), 0);
  EXPECT_EQ(s.get_item(5)->count_equip(), 1);
  EXPECT_TRUE(s.reset(scene_type::GAME));
  for (int p = 0; p < 3; ++p) EXPECT_EQ(s.get_item(p)->count_equip(), 0) << p;
  EXPECT_EQ(s.get_item(3)->count_equip(), 1);
}

TEST_F(parties, saved_and_restored) {
  auto& s = party_info_mgr_my::instance();
  s.get_item(6)->equip_set(1, 7);
  s.get_item(2)->equip_set(5, 3);
  const auto bytes = s.save_to_data();
  ASSERT_TRUE(bytes);
  const std::string text = s.save_to_str();
  // Emptying the store first means that the values read below can come only from the saved bytes.
  s.init();
  ASSERT_TRUE(s.load_from_data(*bytes, false));
  EXPECT_EQ(s.get_item(6)->get_item(1), 7);
  EXPECT_EQ(s.get_item(2)->get_item(5), 3);
  EXPECT_EQ(s.get_item(6)->team(), team_type::MY_TEAM);
  s.init();
  ASSERT_TRUE(s.load_from_str(text, true));
  EXPECT_EQ(s.get_item(6)->get_item(1), 7);
  EXPECT_EQ(s.get_item(6)->preset(), 6);

  // A record without preset 4 gets an empty one and keeps the rest.
  ASSERT_TRUE(s.load_from_str(R"({"items": {"6": {"team": 0, "preset": 6, "items": {"0": 9}}}})", true));
  ASSERT_TRUE(s.get_item(4));
  EXPECT_EQ(s.get_item(4)->count_equip(), 0);
  EXPECT_EQ(s.get_item(6)->get_item(0), 9);
  // An entry lacking its preset and items fails the whole load, and the store stays as the
  // previous load left it.
  EXPECT_FALSE(s.load_from_str(R"({"items": {"6": {"team": 0}}})", true));
  EXPECT_FALSE(s.load_from_str("", true));
  EXPECT_EQ(s.get_item(6)->get_item(0), 9);  // a failed load keeps the store
}

}  // namespace
