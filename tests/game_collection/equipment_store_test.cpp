// The equipment stores, their saved record and the manager.
#include <gtest/gtest.h>

#include "game/collection/equipment/equipment_info_mgr.h"
#include "game/collection/equipment/equipment_mgr.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "equipment_fixture.h"

namespace {

using namespace ns_equipment;
using equipment_test::make_item;
using team = ns_team::team_enum::team_type;
using stat = ns_unit::stat_enum::index;

// Gives each test an empty item store over the small table. The table is loaded before the store
// is reset and dropped after it, so the store does not hold items without their rows.
class equipment_store : public equipment_test::with_table {
 protected:
  void SetUp() override {
    with_table::SetUp();
    my().init();
  }
  void TearDown() override {
    my().init();
    with_table::TearDown();
  }
  static equipment_info_mgr_my& my() { return equipment_info_mgr_my::instance(); }
};

TEST_F(equipment_store, AddKeepsAFreeOwnIndexAndOtherwiseSearchesWithWrap) {
  equipment_info seven = make_item(0);
  seven.set_inventory_index(7);
  auto stored = my().add_item(&seven, true, false);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->inventory_index(), 7);
  // Index 7 was free and came with the item, so no search ran and the search position is still 0.
  EXPECT_EQ(my().inventory_index_next(), 0);
  EXPECT_EQ(my().record_add_count(), 1);

  // The same index again is taken: a new one is searched for.
  EXPECT_EQ(my().add_item(&seven, true, false)->inventory_index(), 0);
  // The search began at 0, found it free, and moved one past it.
  EXPECT_EQ(my().inventory_index_next(), 1);

  equipment_info empty(2, team::MY_TEAM);  // no stats: refused, but the search moved on
  EXPECT_EQ(my().add_item(&empty, true, false), nullptr);
  EXPECT_EQ(my().inventory_index_next(), 2);
  // The refused item used up a search position but left nothing in the store: the weapons at 7 and
  // 0 are all there is.
  EXPECT_EQ(my().count(), 2);
  EXPECT_EQ(my().get_item(equipment_enum::type::WEAPON)->count(), 2);
  // Looking up by inventory index yields the list of the item's kind, not the item itself. Both
  // weapons share that list.
  EXPECT_EQ(my().get_item_using_inventory_index(7), my().get_item(equipment_enum::type::WEAPON));
}

TEST_F(equipment_store, LockAndRemove) {
  auto ring = make_item(2);
  auto stored = my().add_item(&ring, true, false);
  ASSERT_NE(stored, nullptr);
  EXPECT_FALSE(my().lock_set(99, true));
  EXPECT_TRUE(my().lock_set(stored->inventory_index(), true));
  EXPECT_TRUE(my().get_info(stored->inventory_index())->is_lock());
  // A lock does not stop remove(): the ring locked just above goes. Code that must keep locked
  // items has to check is_lock() before calling it.
  EXPECT_TRUE(my().remove(stored->inventory_index()));
  EXPECT_FALSE(my().remove(stored->inventory_index()));
  EXPECT_EQ(equipment_info_mgr::get_info_mgr(team::NONE), nullptr);
}

// The saved record keeps every item with its stats, the reserved item and
// both counters; bytes and the server text alike.
TEST_F(equipment_store, RecordRoundTripWithContents) {
  auto ring = make_item(2, 4.5f);
  ring.set_lv(9);
  ring.set_property(3);
  ring.set_is_new(true);
  my().add_item(&ring, true, false);
  auto helmet = make_item(3, 2.0f);
  auto stored_helmet = my().add_item(&helmet, true, false);
  my().lock_set(stored_helmet->inventory_index(), true);
  // The reserved item lives beside the list. It carries index 55 and is not counted, so the count
  // after loading stays at 2.
  my().set_item_reserved(std::make_shared<equipment_info>(&helmet, 55));
  // Both forms are saved before the loop, whose init() empties the store each round.
  const auto bytes = my().save_to_data();
  ASSERT_TRUE(bytes);
  const std::string text = my().save_to_str();

  for (int form = 0; form < 2; ++form) {
    my().init();
    ASSERT_EQ(my().count(), 0);
    ASSERT_TRUE(form == 0 ? my().load_from_data(*bytes, false) : my().load_from_str(text, true)) << form;
    EXPECT_EQ(my().count(), 2);
    EXPECT_EQ(my().record_add_count(), 2);
    // The two items took indexes 0 and 1. The position has to come back as 2, since a restart at 0
    // would make the next search pass over taken indexes.
    EXPECT_EQ(my().inventory_index_next(), 2);
    auto r = my().get_info(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->equipment_index(), 2);
    EXPECT_EQ(r->lv(), 9);
    EXPECT_EQ(r->property(), 3);
    EXPECT_TRUE(r->is_new());
    // 4.5 has an exact binary form, so the comparison can demand equality after both round trips.
    EXPECT_EQ(r->get_stat(stat::ATTACK)->value(), 4.5f);
    EXPECT_TRUE(my().get_info(1)->is_lock());
    ASSERT_NE(my().item_reserved(), nullptr);
    EXPECT_EQ(my().item_reserved()->inventory_index(), 55);
  }
  auto broken = *bytes;
  // XOR with a value other than zero always changes the byte, so the record is certain to differ
  // from the one saved.
  broken[broken.size() / 2] ^= 0x33;
  std::string why;
  EXPECT_FALSE(my().check_data(broken, why));
  // This text is well-formed JSON, so parsing alone must not be enough for a record to be
  // accepted.
  EXPECT_FALSE(my().load_from_str("{\"data\": 5}", false));
}

TEST(equipment_index_search, WrapsAtTheTopAndRestartsOutOfRange) {
  // A store of the test's own, so that the extreme search positions do not reach the shared
  // singletons.
  struct probe : equipment_info_mgr {
    probe() : equipment_info_mgr(team::ENEMY_TEAM) {}
    const char* TAG() const override { return "probe"; }
  };
  // There is no fixture here, so the test loads the table itself and disposes of it at the end.
  const engine::text_asset asset(equipment_test::EQUIPMENT_ROWS);
  ASSERT_TRUE(local_data::instance().load_data(&asset));
  probe p;
  equipment_info_mgr::saved_data d;
  // 10000 is the highest index the search hands out. The item receives it, and the position wraps
  // to 0.
  d.inventory_index_next = 10000;
  ASSERT_TRUE(p.load_from_save_data(&d));
  auto item = make_item(0, 1.0f, team::ENEMY_TEAM);
  EXPECT_EQ(p.add_item(&item, false, false)->inventory_index(), 10000);
  EXPECT_EQ(p.inventory_index_next(), 0);
  // 20000 lies beyond the top, so the search starts over at 0 instead of handing the number out.
  d.inventory_index_next = 20000;
  ASSERT_TRUE(p.load_from_save_data(&d));
  EXPECT_EQ(p.add_item(&item, false, false)->inventory_index(), 0);
  local_data::instance().dispose();
}

TEST(equipment_manager, EventsPicturesAndCaps) {
  auto& m = equipment_mgr::instance();
  // A dispatch reports whether somebody listened: false before the listener is added, true with
  // the same arguments afterwards.
  EXPECT_FALSE(m.dispatch_refresh(3, true));
  int got = -1;
  // Just the address of this variable matters, as the listener's identity. The listener captures a
  // local by reference, so it has to be removed before the test ends.
  int key = 0;
  m.event_refresh.add(&key, [&](int v) { got = v; });
  EXPECT_TRUE(m.dispatch_refresh(3, true));
  EXPECT_EQ(got, 3);
  m.event_refresh.remove(&key);
  EXPECT_FALSE(m.dispatch_select(-1));
  EXPECT_FALSE(m.dispatch_levelup_succ(-1));
  EXPECT_EQ(m.get_pic_bg(7), nullptr);
  EXPECT_EQ(equipment_mgr::get_pic_atlas(equipment_enum::type::RING),
            static_cast<int>(ns_atlas::atlas_enum::type::EQUIPMENT_RING_PIC));
  EXPECT_EQ(m.get_data(-1), nullptr);
  EXPECT_EQ(m.lv_max_base(), 150);
  EXPECT_EQ(m.lv_max_add_transcedence(), 50);
  EXPECT_EQ(m.make_equipment(), nullptr);
}

}  // namespace
