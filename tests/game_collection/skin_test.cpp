// Skins: the tables, the stores with their saved record, and the facade.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "game/collection/skin/skin_info_mgr.h"
#include "game/collection/skin/skin_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/records/saved_record.h"

namespace {

using ns_skin::skin_enum;
using team = ns_team::team_enum::team_type;

// The tests run the skin stores, their saved forms, the skin tables and the events against the
// game's shared instances. Since those instances outlive a test, the fixture initialises both
// stores each time, and a listener has to be removed before the locals it captures go away. The
// store tests change the player's store, then save, reload or damage its record and compare the
// owned skins, new marks and selection. The table tests load small JSON texts and read them back
// through the manager.
class skin_store : public ::testing::Test {
 protected:
  void SetUp() override {
    ns_skin::skin_info_mgr_my::instance().init();
    ns_skin::skin_info_mgr_enemy::instance().init();
  }
  ns_skin::skin_info_mgr_my& my() { return ns_skin::skin_info_mgr_my::instance(); }
};

TEST_F(skin_store, NewStoreOwnsOnlyTheDefaultSelectedAndSeen) {
  EXPECT_EQ(my().count(), 1);
  EXPECT_TRUE(my().is_exist(skin_enum::index::DEFAULT));
  EXPECT_FALSE(my().is_exist(skin_enum::index::SLIME));
  EXPECT_EQ(my().select_skin_index(), skin_enum::index::DEFAULT);
  // The default skin is granted already seen, so a fresh store shows no new mark.
  EXPECT_FALSE(my().is_new_all());
  EXPECT_EQ(ns_skin::skin_info_mgr::get_select_skin_index(team::NONE), skin_enum::index::NONE);
  EXPECT_EQ(ns_skin::skin_info_mgr::get_have_count(team::ENEMY_TEAM), 1);
  EXPECT_FALSE(my().add_item(skin_enum::index::NONE, false));
}

TEST_F(skin_store, SelectionNeedsAnOwnedSkinAndNewMarksClearOnView) {
  // Selecting a skin that is not owned changes nothing, and the selection stays on the default.
  my().set_select_skin_index(skin_enum::index::SLIME);
  EXPECT_EQ(my().select_skin_index(), skin_enum::index::DEFAULT);

  int selected = 0;
  // Listening starts after the refused selection, so the count of one belongs to the accepted one
  // alone.
  ns_skin::skin_mgr::instance().event_select_succ.add(this, [&](skin_enum::index) { ++selected; });
  ASSERT_TRUE(my().add_item(skin_enum::index::SLIME, false));
  EXPECT_TRUE(my().is_new(skin_enum::index::SLIME));
  EXPECT_TRUE(my().is_new_all());
  my().set_select_skin_index(skin_enum::index::SLIME);
  EXPECT_EQ(my().select_skin_index(), skin_enum::index::SLIME);
  EXPECT_EQ(selected, 1);
  // The lambda holds a reference to the local counter, so it must not stay registered after the
  // test returns.
  ns_skin::skin_mgr::instance().event_select_succ.remove(this);

  EXPECT_TRUE(my().set_view(skin_enum::index::SLIME));
  // set_view reports whether it cleared a mark, so viewing the same skin twice gives true, then
  // false.
  EXPECT_FALSE(my().set_view(skin_enum::index::SLIME));
  EXPECT_FALSE(my().is_new_all());
}

// The saved record carries the owned skins with their new marks and the
// selection, in the local bytes and in the server's JSON alike.
TEST_F(skin_store, RecordRoundTripKeepsSkinsMarksAndSelection) {
  my().add_item(skin_enum::index::SLIME, false);
  my().set_select_skin_index(skin_enum::index::SLIME);
  const auto bytes = my().save_to_data();
  ASSERT_TRUE(bytes);
  const std::string text = my().save_to_str();

  for (int form = 0; form < 2; ++form) {
    // Each round starts from an empty store, form 0 with the bytes and form 1 with the JSON. The
    // second skin can then only come from the record.
    my().init();
    ASSERT_EQ(my().count(), 1);
    ASSERT_TRUE(form == 0 ? my().load_from_data(*bytes, false) : my().load_from_str(text, true)) << form;
    EXPECT_EQ(my().count(), 2);
    EXPECT_EQ(my().index_list(), (std::vector{skin_enum::index::DEFAULT, skin_enum::index::SLIME}));
    EXPECT_TRUE(my().is_new(skin_enum::index::SLIME));
    EXPECT_FALSE(my().is_new(skin_enum::index::DEFAULT));
    EXPECT_EQ(my().select_skin_index(), skin_enum::index::SLIME);
  }
}

TEST_F(skin_store, BadRecordsAreRefusedAndLeaveTheStore) {
  my().add_item(skin_enum::index::SLIME, false);
  EXPECT_FALSE(my().load_from_str(R"({"items": [{"index": 9}]})", false));
  EXPECT_FALSE(my().load_from_str("not json", false));
  EXPECT_FALSE(my().load_from_str("", false));
  auto bytes = *my().save_to_data();
  // XOR with any nonzero value is certain to change the byte, so the damage never depends on what
  // was saved.
  bytes[bytes.size() - 1] ^= 0x5a;
  std::string why;
  EXPECT_FALSE(my().check_data(bytes, why));
  EXPECT_FALSE(my().load_from_data(bytes, false));
  // The refused loads left both skins owned; nothing was cleared or half applied.
  EXPECT_EQ(my().count(), 2);
  // A record that lost the default skin and selects one it lacks loads
  // with the default owned and selected.
  ASSERT_TRUE(my().load_from_str(R"({"items": [], "select_skin_index": 1})", false));
  // A load replaces the store and does not merge into it: the slime skin added above is gone.
  // Selection 1 is therefore not owned and falls back to the default.
  EXPECT_EQ(my().count(), 1);
  EXPECT_EQ(my().select_skin_index(), skin_enum::index::DEFAULT);
}

TEST(skin_tables, RowsNamesAndCollectionAbility) {
  // The row holds only the key SKIN_NAME_1; the shown name comes from this language entry.
  lang_mgr::instance().add_item("SKIN_NAME_1", "Slime Suit", false);
  const engine::text_asset rows(R"({"infos": [{"i": 0, "n": "SKIN_NAME_0", "f": "a", "o": 0},
      {"i": 1, "n": "SKIN_NAME_1", "f": "b", "o": 1}]})");
  ASSERT_TRUE(ns_skin::local_data::instance().load_data(&rows));
  auto& mgr = ns_skin::skin_mgr::instance();
  EXPECT_EQ(mgr.str_name(1), "Slime Suit");
  EXPECT_EQ(mgr.get_filename(1), "b");
  EXPECT_EQ(mgr.str_name(7), "");

  const engine::text_asset coll(R"({"infos": [
      {"i": 0, "c": 2, "ab_i": 3, "ab_r": 0.1, "ab_p": 1, "ab_d": 0, "ab_c": 0, "ab_t_t": 3},
      {"i": 1, "c": 5}]})");
  ASSERT_TRUE(ns_skin::local_data_collection::instance().load_data(&coll));
  ASSERT_NE(mgr.get_collection_data(0), nullptr);
  ASSERT_NE(mgr.get_collection_data(0)->ability_stat_data(), nullptr);
  EXPECT_EQ(mgr.get_collection_data(0)->ability_stat_data()->index, 3);
  // Row 1 has no ability fields, so its ability data is null and callers must check before reading
  // it.
  EXPECT_EQ(mgr.get_collection_data(1)->ability_stat_data(), nullptr);
}

TEST(skin_util, FindCountAccumulate) {
  struct row { int have, need, expect; };
  // This is not plain division: 24 with a need of 5 counts 2, not 4, and one more makes it 3. A
  // need of zero gives 0.
  for (const row& r : {row{25, 5, 3}, row{24, 5, 2}, row{7, 3, 1}, row{0, 1, 0}, row{5, 0, 0}})
    EXPECT_EQ(ns_skin::util_global_buff::find_count_accumulate(r.have, r.need), r.expect) << r.have << "/" << r.need;
}

TEST(skin_util, GlobalBuffMarksEachSceneOnce) {
  ns_skin::util_global_buff u;
  EXPECT_FALSE(u.refresh(ns_scene::scene_enum::index::GAME_M, team::MY_TEAM, false));
  // The scene counts as refreshed even though the call above returned false, so that result does
  // not mean the scene was left unmarked.
  EXPECT_TRUE(u.did_refresh(ns_scene::scene_enum::index::GAME_M));
  EXPECT_FALSE(u.refresh(ns_scene::scene_enum::index::NONE, team::MY_TEAM, false));
}

TEST(skin_mgr_events, DispatchNeedsAListener) {
  auto& mgr = ns_skin::skin_mgr::instance();
  EXPECT_FALSE(mgr.dispatch_refresh(skin_enum::index::DEFAULT, true));
  // A start value that no skin uses, so the 1 checked below must have come from the event.
  int got = -5;
  // Only the address matters: it identifies the listener, and the same address removes it.
  int key = 0;
  mgr.event_refresh.add(&key, [&](skin_enum::index s) { got = static_cast<int>(s); });
  EXPECT_TRUE(mgr.dispatch_refresh(skin_enum::index::SLIME, true));
  EXPECT_EQ(got, 1);
  mgr.event_refresh.remove(&key);
  EXPECT_FALSE(mgr.dispatch_select_succ(skin_enum::index::NONE));
}

}  // namespace
