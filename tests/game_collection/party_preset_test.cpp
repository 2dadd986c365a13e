// Current presets per battle scene type: defaults, the fallback for a type
// without an entry, and the repair of a loaded record.
#include <gtest/gtest.h>

#include "game/collection/party/party_preset.h"

namespace {

using namespace ns_party_preset;
using st = scene_type;

struct presets : ::testing::Test {
  void SetUp() override { party_preset_info_mgr_my::instance().init(); }
  void TearDown() override {
    party_preset_info_mgr_my::instance().init();
    party_preset_info_mgr_enemy::instance().init();
  }
};

TEST_F(presets, defaults_and_scene_types) {
  auto& s = party_preset_info_mgr_my::instance();
  EXPECT_EQ(s.get_current_preset(st::GAME), 0);
  EXPECT_EQ(s.get_current_preset(st::GAME_CONTROL), 3);
  EXPECT_EQ(s.get_current_preset(st::DUNGEON_MAZE), 6);
  EXPECT_EQ(s.get_current_preset(st::STORY), -1);
  EXPECT_EQ(s.get_current_preset(st::NONE), -1);
  EXPECT_EQ(&party_preset_info_mgr::get_info_mgr(ns_team::team_enum::team_type::NONE), &s);
  const struct {
    int preset;
    st type;
  } rows[] = {{-1, st::NONE}, {0, st::GAME}, {2, st::GAME}, {3, st::GAME_CONTROL},
              {5, st::GAME_CONTROL}, {6, st::DUNGEON_MAZE}, {7, st::NONE}};
  for (const auto& r : rows) EXPECT_EQ(party_preset_mgr::convert_scene_type(r.preset), r.type) << r.preset;
  EXPECT_FALSE(s.set_current_preset(st::GAME, 0, false));  // already current
  EXPECT_TRUE(s.set_current_preset(st::GAME, 6, false));
  EXPECT_EQ(s.get_current_preset(st::GAME), 6);
}

TEST_F(presets, saved_and_restored_with_repair) {
  auto& s = party_preset_info_mgr_my::instance();
  ASSERT_TRUE(s.set_current_preset(st::GAME, 2, false));
  const auto bytes = s.save_to_data();
  ASSERT_TRUE(bytes);
  s.init();
  ASSERT_TRUE(s.load_from_data(*bytes, false));
  EXPECT_EQ(s.get_current_preset(st::GAME), 2);

  // GAME_CONTROL on 1 and the maze on 5 are out of their ranges; GAME on 2
  // stays; preset 4 is missing and comes back.
  ASSERT_TRUE(s.load_from_str(
      R"({"items": {"0": 0, "1": 1, "2": 2, "3": 3, "5": 5, "6": 6}, "current_preset_items": {"1": 2, "2": 1, "3": 5}})",
      true));
  EXPECT_EQ(s.get_current_preset(st::GAME), 2);
  EXPECT_EQ(s.get_current_preset(st::GAME_CONTROL), 3);
  EXPECT_EQ(s.get_current_preset(st::DUNGEON_MAZE), 6);
  EXPECT_TRUE(s.is_exist(4));

  // A record that lacks the maze's entry gives the maze its own preset back,
  // not preset 0 (whose party belongs to the game).
  ASSERT_TRUE(s.load_from_str(R"({"items": null, "current_preset_items": {"1": 1}})", true));
  EXPECT_EQ(s.get_current_preset(st::DUNGEON_MAZE), 6);
  EXPECT_EQ(s.get_current_preset(st::GAME), 1);

  EXPECT_FALSE(s.load_from_str(R"({"items": {"x": 1}})", true));
  EXPECT_FALSE(s.load_from_str("not json", true));
  EXPECT_EQ(s.get_current_preset(st::GAME), 1);  // a failed load keeps the store
}

}  // namespace
