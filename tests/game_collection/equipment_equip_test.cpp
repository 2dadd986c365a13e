// Equip sets, the equip stores with their saved record, and equip requests.
#include <gtest/gtest.h>

#include "game/collection/equipment/equipment_info_mgr.h"
#include "game/collection/equipment_equip/equipment_equip.h"
#include "equipment_fixture.h"

namespace {

using namespace ns_equipment_equip;
using ns_equipment::equipment_enum;
using kind = equipment_enum::type;
using scene = ns_scene::scene_enum::index;
using result = equipment_equip_enum::equip_result;

// Covers one set record: a slot per kind, the lookup from a worn inventory index back to its kind,
// and two ways of copying a set.
TEST(equip_set_record, WearAndFindAndClone) {
  equipment_equip_info set(scene::GAME_M, 0);
  EXPECT_EQ(set.get_inventory_index(kind::WEAPON), -1);
  ASSERT_TRUE(set.equip_set(kind::WEAPON, 3));
  EXPECT_EQ(set.get_type(3), kind::WEAPON);
  EXPECT_TRUE(set.is_equipped(3));
  // An empty slot also holds -1, so the reverse lookup has to answer NONE for -1 instead of naming
  // the first kind that wears nothing.
  EXPECT_EQ(set.get_type(-1), kind::NONE);
  EXPECT_FALSE(set.equip_set(kind::NONE, 3));

  equipment_equip_info ring(scene::GAME_M, 1);
  ring.equip_set(kind::RING, 9);
  // Cloning replaces the whole set and does not merge. RING 9 arrives, while the WEAPON 3 put on
  // above falls back to -1 because the source wears no weapon.
  ASSERT_TRUE(set.clone(&ring));
  EXPECT_EQ(set.get_inventory_index(kind::RING), 9);
  EXPECT_EQ(set.get_inventory_index(kind::WEAPON), -1);
  EXPECT_EQ(set.get_scene_index(), scene::GAME_M);
  const equipment_equip_info copy(&ring);
  // A set built from another takes over the worn items but belongs to no position, so its index is
  // -1 although the source was made with index 1.
  EXPECT_EQ(copy.set_index(), -1);
  EXPECT_EQ(copy.get_inventory_index(kind::RING), 9);
}

TEST(equip_set_record, SetsOfASceneAndTheCurrentSet) {
  equipment_equip_dungeon_info d(scene::DUNGEON_MAZE_M, 2);
  // As a set index, -1 means the current set, which starts out as set 0.
  EXPECT_EQ(d.get_item(-1), d.get_item(0));
  d.set_current_set_index(5);
  // Two sets give the valid indexes 0 and 1. Index 5 is ignored, so the earlier choice stays in
  // place.
  EXPECT_EQ(d.current_set_index(), 0);
  d.set_current_set_index(1);
  EXPECT_EQ(d.get_item(-1), d.get_item(1));
}

TEST(equip_store, EmptyStoreWearsNothingAndRequestsChangeNothing) {
  auto& store = equipment_equip_info_mgr_my::instance();
  EXPECT_EQ(store.get_inventory_index(kind::WEAPON), -1);
  EXPECT_FALSE(store.is_equipped(0));
  EXPECT_FALSE(equipment_equip_mgr::instance().equip_set(kind::WEAPON, 0, true, true));
  // A team without a store gets the same -1 as an empty slot, so callers need no separate check
  // for it.
  EXPECT_EQ(equipment_equip_info_mgr::get_inventory_index(ns_team::team_enum::team_type::NONE, kind::RING), -1);
  EXPECT_FALSE(equipment_equip_mgr::instance().get_util_equip()->show_equip_fail_notice(result::OK));
}

// The saved record keeps every scene's sets, their worn items and the
// current set; bytes and server text alike.
TEST(equip_store, RecordRoundTripWithContents) {
  auto& store = equipment_equip_info_mgr_enemy::instance();
  equipment_equip_info_mgr::saved_data d;
  d.items = std::make_shared<scene_items>();
  auto sets = std::make_shared<equipment_equip_dungeon_info>(scene::GAME_M, 2);
  sets->get_item(1)->equip_set(kind::HELMET, 12);
  // The two items go into different sets, so a record that mixed up or dropped a set would show in
  // the checks below.
  sets->get_item(0)->equip_set(kind::WEAPON, 4);
  sets->set_current_set_index(1);
  d.items->add(scene::GAME_M, sets);
  ASSERT_TRUE(store.load_from_save_data(&d));
  // Both forms are taken before the loop, because the loop empties the store at the start of each
  // round.
  const auto bytes = store.save_to_data();
  ASSERT_TRUE(bytes);
  const std::string text = store.save_to_str();
  for (int form = 0; form < 2; ++form) {
    equipment_equip_info_mgr::saved_data empty;
    // Loading a record without items clears the store. Without this step the second round could
    // pass on what the first one left behind.
    ASSERT_TRUE(store.load_from_save_data(&empty));
    ASSERT_EQ(store.get_equip_dungeon_info(scene::GAME_M), nullptr);
    ASSERT_TRUE(form == 0 ? store.load_from_data(*bytes, false) : store.load_from_str(text, true)) << form;
    // The weapon sits in set 0 while set 1 is current, so the lookup by kind alone reads set 0
    // here and does not follow the current set.
    EXPECT_EQ(store.get_inventory_index(kind::WEAPON), 4);
    EXPECT_EQ(store.get_inventory_index(scene::GAME_M, 1, kind::HELMET), 12);
    EXPECT_TRUE(store.is_equipped(scene::GAME_M, 1, 12));
    EXPECT_EQ(store.get_equip_dungeon_info(scene::GAME_M)->current_set_index(), 1);
  }
  // The store is a singleton shared with the other tests of this process, so it is left empty.
  equipment_equip_info_mgr::saved_data empty;
  store.load_from_save_data(&empty);
}

// Runs the equip checks against the loaded equipment table. Both singleton stores are emptied
// while the table is still there, and the base class drops the table last.
class equip_rules : public equipment_test::with_table {
 protected:
  void TearDown() override {
    ns_equipment::equipment_info_mgr_my::instance().init();
    equipment_equip_info_mgr::saved_data empty;
    equipment_equip_info_mgr_my::instance().load_from_save_data(&empty);
    with_table::TearDown();
  }
};

TEST_F(equip_rules, CheckRefusesMissingAndWornItems) {
  auto& items = ns_equipment::equipment_info_mgr_my::instance();
  auto ring = equipment_test::make_item(2);
  auto stored = items.add_item(&ring, true, false);
  ASSERT_NE(stored, nullptr);
  const int idx = stored->inventory_index();
  util_equip u;
  // The item index is a valid one here, so the refusal comes from the set index -1 alone.
  EXPECT_EQ(u.is_equip_enable(scene::GAME_M, -1, idx, true), result::FAIL_NOT_EXIST);
  EXPECT_EQ(u.is_equip_enable(scene::GAME_M, 0, idx + 100, true), result::FAIL_NOT_EXIST);
  // No sets have been loaded by this test yet, and that does not stop the item from being allowed.
  EXPECT_EQ(u.is_equip_enable(scene::GAME_M, 0, idx, true), result::OK);

  equipment_equip_info_mgr::saved_data d;
  d.items = std::make_shared<scene_items>();
  auto sets = std::make_shared<equipment_equip_dungeon_info>(scene::GAME_M, 1);
  sets->get_item(0)->equip_set(kind::RING, idx);
  d.items->add(scene::GAME_M, sets);
  equipment_equip_info_mgr_my::instance().load_from_save_data(&d);
  EXPECT_EQ(u.is_equip_enable(scene::GAME_M, 0, idx, true), result::FAIL_ALREADY_EQUIPPED);
  // The last argument decides whether being worn counts as a refusal: the same item in the same
  // set gives FAIL_ALREADY_EQUIPPED with true and OK with false.
  EXPECT_EQ(u.is_equip_enable(scene::GAME_M, 0, idx, false), result::OK);
  // The equip store keeps just the inventory index. The item is looked up in the equipment store,
  // so the very object added above comes back.
  EXPECT_EQ(equipment_equip_info_mgr_my::instance().get_equipment_info(kind::RING), stored);
  // The request reaches the store, which changes nothing yet.
  EXPECT_FALSE(u.equip_set(scene::GAME_M, 0, kind::RING, idx, false, false));
  EXPECT_EQ(equipment_equip_info_mgr_my::instance().get_inventory_index(kind::RING), idx);
}

}  // namespace
