// Equipment rows, items and the per-kind container.
#include <gtest/gtest.h>

#include "game/collection/equipment/equipment_info.h"
#include "game/collection/equipment/util_stat_make.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/random/random_source.h"
#include "equipment_fixture.h"

namespace {

using namespace ns_equipment;
using equipment_test::make_item;
using stat = ns_unit::stat_enum::index;
using team = ns_team::team_enum::team_type;
using a = equipment_enum::ability;

TEST(equipment_dormant, WithoutTheTableItemsHaveNoRowAndAreNotValid) {
  // The table is a shared instance that another test may have filled, so it is emptied here. The
  // item can still be made, as it finds its row by index only when asked.
  ns_equipment::local_data::instance().dispose();
  equipment_info r = make_item(0);
  EXPECT_EQ(r.get_equipment_data(), nullptr);
  EXPECT_EQ(r.type(), equipment_enum::type::NONE);
  EXPECT_EQ(r.grade(), equipment_enum::grade::NONE);
  EXPECT_EQ(r.data_level(), -1);
  EXPECT_EQ(r.type_order(), -1);
  EXPECT_EQ(r.name_sub_type(), -1);
  EXPECT_EQ(r.name(), "");
  EXPECT_FALSE(r.make_all_stat());
  EXPECT_FALSE(r.is_valid());
  // Without a table the result is a null list, not an empty one, so callers must check it before
  // using it.
  EXPECT_FALSE(local_data::instance().get_data_list_using_type(equipment_enum::type::WEAPON));
}

using equipment_rows = equipment_test::with_table;

TEST_F(equipment_rows, TypeOrderGradeValueNameAndLookups) {
  lang_mgr::instance().add_item("EQUIPMENT_NAME_3", "Ward Rune", false);
  auto& t = local_data::instance();
  // Must follow add_item: the rows take their names from the language table here, row 3 through
  // the key EQUIPMENT_NAME_3.
  ASSERT_TRUE(t.reset_str());
  auto helmet = t.get_data_using_index(3);
  ASSERT_NE(helmet, nullptr);
  EXPECT_EQ(helmet->type_order(), 10);  // B, star 3
  EXPECT_EQ(helmet->name(), "Ward Rune");
  EXPECT_EQ(helmet->name_sub_type(), 1);
  EXPECT_EQ(t.get_data_using_index(0)->type_order(), 0);
  EXPECT_EQ(t.get_data_using_index(0)->name_sub_type(), 0);
  EXPECT_EQ(t.get_data_using_index(5)->type_order(), -1);
  EXPECT_EQ(t.get_data_using_index(5)->grade_value(), -1);
  EXPECT_EQ(t.get_data_using_index(1)->grade_value(), 6);

  EXPECT_EQ(t.get_data_using_type(equipment_enum::type::WEAPON, 13), t.get_data_using_index(4));
  // Rows without an order report -1, as row 5 does, so -1 must not work as a search key.
  EXPECT_EQ(t.get_data_using_type(equipment_enum::type::WEAPON, -1), nullptr);
  EXPECT_EQ(t.get_data_using_level(equipment_enum::type::RING, equipment_enum::grade::A, 1), t.get_data_using_index(2));
  EXPECT_EQ(t.get_data_using_level(equipment_enum::type::RING, equipment_enum::grade::A, 0), nullptr);
  EXPECT_EQ(t.get_data_list_using_type(equipment_enum::type::WEAPON)->size(), 3u);
  EXPECT_EQ(t.get_data_list_using_grade(equipment_enum::grade::SS)->size(), 2u);
  EXPECT_EQ(t.get_data_list_using_type_grade(equipment_enum::type::RING, equipment_enum::grade::SS)->size(), 1u);
}

TEST_F(equipment_rows, AbilityListsByKindAndGrade) {
  auto& t = local_data::instance();
  // The comparison is sensitive to order as well as content. Row 1 lists three abilities when
  // owned but only the first of them when equipped.
  EXPECT_EQ(t.get_data_using_index(1)->ability_have_list(), (ability_list{a::ATK_ADD_SOLDIER, a::GOLD_ADD, a::ATK_ADD_HERO}));
  EXPECT_EQ(t.get_data_using_index(1)->ability_equip_list(), (ability_list{a::ATK_ADD_SOLDIER}));
  EXPECT_EQ(t.get_data_using_index(4)->ability_have_list(), (ability_list{a::ATK_ADD_HERO}));
  EXPECT_EQ(t.get_data_using_index(6)->ability_have_list(), (ability_list{a::GOLD_ADD, a::ATK_ADD_HERO, a::GOLD_ADD_2}));
}

TEST_F(equipment_rows, ItemSettersRefuseOutOfRangeAndCapFollowsTranscendence) {
  equipment_info r = make_item(0);
  r.set_lv(5);
  // Out-of-range values are ignored, not clamped: the level stays 5 and does not drop to a
  // minimum. The same holds for the -1 passed to the two setters below.
  r.set_lv(0);
  r.set_transcedence(2);
  r.set_transcedence(-1);
  r.set_count(3);
  r.set_count(-1);
  EXPECT_EQ(r.lv(), 5);
  EXPECT_EQ(r.transcedence(), 2);
  EXPECT_EQ(r.count(), 3);
  EXPECT_EQ(r.lv_max(), 250);
  EXPECT_FALSE(r.is_lv_max());
  r.set_lv(250);
  EXPECT_TRUE(r.is_lv_max());
  // A negative setting is not used as the base, which reads 150 and not -4.
  equipment_formula::lv_max_base_setting() = -4;
  EXPECT_EQ(equipment_formula::lv_max_base(), 150);
  // The setting is global and outlives the test, so it is put back; otherwise later level caps
  // would be worked out with -4 in place.
  equipment_formula::lv_max_base_setting() = 0;
}

TEST_F(equipment_rows, ValidityCopyAndContainer) {
  equipment_info r = make_item(2);
  r.set_is_lock(true);
  r.set_property(4);
  EXPECT_TRUE(r.is_valid());
  // The copy takes the inventory index given here and the rest from the source, including the
  // lock.
  const equipment_info copy(&r, 9);
  EXPECT_EQ(copy.inventory_index(), 9);
  EXPECT_EQ(copy.equipment_index(), 2);
  EXPECT_TRUE(copy.is_lock());
  EXPECT_EQ(copy.property(), 4);
  ASSERT_NE(copy.get_stat(stat::ATTACK), nullptr);
  EXPECT_NE(copy.get_stat(stat::ATTACK), r.get_stat(stat::ATTACK));  // a deep copy
  // With no source the index 3 is ignored too, and the result reads as an unset item with -1 in
  // its fields.
  const equipment_info none(nullptr, 3);
  EXPECT_EQ(none.lv(), -1);
  EXPECT_EQ(none.inventory_index(), -1);

  equipment_info_struct rings(equipment_enum::type::RING, team::MY_TEAM);
  EXPECT_NE(rings.push_item(&r, 4, false), nullptr);
  // The stored item carries the key it was pushed under, so the container key and the inventory
  // index agree.
  EXPECT_EQ(rings.get_info(4)->inventory_index(), 4);
  // A matching type is not enough: an item whose stat is zero is refused. The weapon below fails
  // the other way, with a good stat but the wrong type for a ring container.
  equipment_info zero = make_item(2, 0.0f);
  EXPECT_EQ(rings.push_item(&zero, 5, false), nullptr);
  equipment_info weapon = make_item(0);
  EXPECT_EQ(rings.push_item(&weapon, 5, false), nullptr);
  EXPECT_EQ(rings.count(), 1);
  EXPECT_FALSE(rings.remove(-1));
  EXPECT_TRUE(rings.remove(4));
  EXPECT_FALSE(rings.remove(4));
}

TEST(equipment_record, ItemRoundTripKeepsEveryField) {
  equipment_info r = make_item(6, 7.5f, team::ENEMY_TEAM);
  // The numbers differ from one another, and only one of the two flags is set, so fields swapped
  // between writing and reading would show up.
  r.set_inventory_index(42);
  r.set_lv(12);
  r.set_transcedence(1);
  r.set_count(3);
  r.set_property(11);
  r.set_is_new(true);
  // Copies the list before adding to it, then hands the longer list to the item, which now has two
  // stats.
  auto more = std::make_unique<stat_list>(*r.get_stat_list());
  more->push_back(std::make_shared<ns_unit::stat_data>(stat::HP, 30.25f));
  r.set_stat_list(std::move(more));
  record_writer w;
  r.write_record(w);
  record_reader in(w.bytes());
  auto back = equipment_info::read_record(in);
  ASSERT_NE(back, nullptr) << in.error();
  // Bytes left over would mean that a field was written but not read back.
  EXPECT_TRUE(in.at_end());
  EXPECT_EQ(back->inventory_index(), 42);
  EXPECT_EQ(back->equipment_index(), 6);
  EXPECT_EQ(back->team(), team::ENEMY_TEAM);
  EXPECT_EQ(back->lv(), 12);
  EXPECT_EQ(back->transcedence(), 1);
  EXPECT_EQ(back->count(), 3);
  EXPECT_EQ(back->property(), 11);
  EXPECT_TRUE(back->is_new());
  EXPECT_FALSE(back->is_lock());
  ASSERT_EQ(back->get_stat_list()->size(), 2u);
  // Exact comparison works because 30.25 and 7.5 have exact binary forms and are stored without
  // conversion.
  EXPECT_EQ(back->get_stat(stat::HP)->value(), 30.25f);
  EXPECT_EQ(back->get_stat(stat::ATTACK)->value(), 7.5f);
}

TEST(equipment_stat_roll, EmptyRangesRollNothingAndEachRangeIsDrawnOnce) {
  EXPECT_EQ(util_stat_make::make_stat(equipment_enum::type::WEAPON, equipment_enum::grade::D), nullptr);
  EXPECT_EQ(util_stat_make::get_stat_count(equipment_enum::grade::END), -1);
  stat_range_list ranges;
  ASSERT_TRUE(util_stat_make::make_stat_range_internal(stat::ATTACK, 1.0f, 2.0f, &ranges));
  ASSERT_TRUE(util_stat_make::make_stat_range_internal(stat::HP, 10.0f, 20.0f, &ranges));
  // A range whose ends are equal is accepted and counts as one that can be drawn; only the stat
  // NONE is refused below.
  ASSERT_TRUE(util_stat_make::make_stat_range_internal(stat::DEFENSE, 3.0f, 3.0f, &ranges));
  EXPECT_FALSE(util_stat_make::make_stat_range_internal(stat::NONE, 1.0f, 2.0f, &ranges));
  auto out = util_stat_make::make_stat_using_range_list(equipment_enum::grade::B, ranges);
  ASSERT_NE(out, nullptr);
  // Grade B draws as many stats as there are ranges here, so each one has to come up.
  ASSERT_EQ(out->size(), 3u);
  int seen = 0;
  for (const auto& s : *out) {
    // One bit for each stat index. Had a stat been drawn twice, the list would still hold three
    // entries but one of the bits would be missing.
    seen |= 1 << static_cast<int>(s->index());
    if (s->index() == stat::HP) {
      EXPECT_TRUE(s->value() >= 10.0f && s->value() <= 20.0f);
    }
  }
  // Stat indexes 0, 1 and 4 give 1 + 2 + 16 = 19.
  EXPECT_EQ(seen, (1 << 0) | (1 << 1) | (1 << 4));
  // Grade D draws one stat only.
  EXPECT_EQ(util_stat_make::make_stat_using_range_list(equipment_enum::grade::D, ranges)->size(), 1u);
}

}  // namespace
