// Team-wide buffs: records filed by maker, scene, part and target, copied
// into a pet's abilities when the pet's abilities are refreshed.
#include <gtest/gtest.h>

#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/units/pet/pet_mgr.h"
#include "tests/game_core/scene_stub.h"
#include "tests/game_battle/ability_fixture.h"
#include "tests/game_units/pet_tables_fixture.h"

namespace {

using namespace ability_test;
using ns_ability::ability_container;
using ns_ability::ability_stat_data;
using ns_global_buff::global_buff_ability_mgr;
using ns_global_buff::global_buff_mgr;
using part = ns_global_buff::global_buff_enum::part;

// Sides are plain ints here. In a filed entry -1 stands for either side, which is why the rules
// test at the end expects an entry of -1 to match ENEMY.
constexpr int MY = 0;
constexpr int ENEMY = 1;
constexpr int PET = 0;
constexpr int TEAM = 1;
constexpr int SCENE = 20;  // GAME_M
// The target is read from the maker's point of view: a TARGET_PET record made by MY lands on ENEMY
// pets, while a TARGET_TEAM_MY record made by ENEMY stays with ENEMY. TARGET_ONE is refused.
constexpr int TARGET_PET = 5;
constexpr int TARGET_TEAM_MY = 3;
constexpr int TARGET_ONE = 1;

struct team_buffs : tables {
  // As a member it is built before SetUp and destroyed after TearDown, so both rebuilds and the
  // resets run with the stub in place.
  cm_test::scene_stub scenes;  // GAME_M is a battle scene
  void SetUp() override {
    tables::SetUp();
    pet_test::load(ns_unit::pet::local_data::instance(), pet_test::PET_ROWS);
    global_buff_ability_mgr::instance().rebuild();
  }
  void TearDown() override {
    // The managers are singletons that outlive a test. A FREEZE record left behind would make the
    // next test's identical add return false as a duplicate, so both possible makers are cleared.
    global_buff_mgr::instance().reset(MY);
    global_buff_mgr::instance().reset(ENEMY);
    global_buff_ability_mgr::instance().rebuild();
    ns_unit::pet::local_data::instance().dispose();
    tables::TearDown();
  }
  // A pet's abilities refreshed the way its stat refresh does: emptied, then
  // filled from both sides' stores.
  static ability_container refreshed(int in_team, int in_pet_index) {
    // A new container per call means a flag found in it came from this refresh, not from an
    // earlier one.
    ability_container c;
    ns_unit::pet::pet_mgr::instance().get_util_stat().refresh_ability(in_pet_index, &c, SCENE, in_team, -1, true, 1,
                                                                      0);
    return c;
  }
};

TEST_F(team_buffs, a_debuff_on_pets_reaches_the_other_sides_pets_only) {
  const ability_stat_data freeze(FREEZE, 0.0f, 1.0f, 0.0f, 2.0f, TARGET_PET);
  // The last argument is the maker's unit id, kept with the record and read back through
  // maker_unit_id().
  ASSERT_TRUE(global_buff_mgr::instance().add(SCENE, part::TROPHY, &freeze, MY, 3));
  EXPECT_TRUE(refreshed(ENEMY, 0).has_ability_bool(FREEZE));
  EXPECT_FALSE(refreshed(MY, 0).has_ability_bool(FREEZE));
  EXPECT_FALSE(refreshed(ENEMY, 99).has_ability_bool(FREEZE)) << "no row, no base stat: nothing copied";

  // A refresh after the part is reset loses the flag again.
  global_buff_mgr::instance().reset_part(MY, SCENE, part::TROPHY);
  // The reset named MY, the maker, yet the flag disappears from ENEMY pets: a part is found by who
  // made the record, not by whom it hits.
  EXPECT_FALSE(refreshed(ENEMY, 0).has_ability_bool(FREEZE));
}

TEST_F(team_buffs, an_enemy_buff_on_its_team_is_filed_for_the_enemy_team_and_never_reaches_a_pet) {
  const ability_stat_data rally(RALLY, 0.0f, 1.0f, 0.0f, 0.0f, TARGET_TEAM_MY);
  ASSERT_TRUE(global_buff_mgr::instance().add(SCENE, part::EQUIPMENT_EQUIP, &rally, ENEMY, 1));
  const auto* p = global_buff_ability_mgr::instance().find_part(ENEMY, SCENE, part::EQUIPMENT_EQUIP);
  ASSERT_NE(p, nullptr);
  auto team_query = p->get_data_list(ENEMY, TEAM, 0, -1);
  ASSERT_NE(team_query, nullptr);
  ASSERT_EQ(team_query->size(), 1u);
  EXPECT_TRUE(team_query->front()->has_ability_bool(RALLY));
  EXPECT_EQ(team_query->front()->unit_name(), "global_ENEMY_TEAM");
  // A query without a match gives an empty list, not null. Team and index must both fit: MY with
  // index 0 and ENEMY with index 1 each miss the entry.
  EXPECT_TRUE(p->get_data_list(MY, TEAM, 0, -1)->empty());
  EXPECT_TRUE(p->get_data_list(ENEMY, TEAM, 1, -1)->empty());
  EXPECT_FALSE(refreshed(ENEMY, 0).has_ability_bool(RALLY));
  EXPECT_FALSE(refreshed(MY, 0).has_ability_bool(RALLY));
}

TEST_F(team_buffs, records_that_are_not_team_wide_or_aim_at_one_unit_are_refused) {
  auto& m = global_buff_mgr::instance();
  // Each refused call differs in one respect from the accepted one further down: target, ability,
  // scene or a null record.
  const ability_stat_data one(FREEZE, 0.0f, 1.0f, 0.0f, 0.0f, TARGET_ONE);
  EXPECT_FALSE(m.add(SCENE, part::TROPHY, &one, MY, 1));
  const ability_stat_data guard(GUARD, 0.0f, 1.0f, 0.0f, 0.0f, TARGET_PET);
  EXPECT_FALSE(m.add(SCENE, part::TROPHY, &guard, MY, 1)) << "not a team-wide ability";
  const ability_stat_data freeze(FREEZE, 0.0f, 1.0f, 0.0f, 0.0f, TARGET_PET);
  EXPECT_FALSE(m.add(3, part::TROPHY, &freeze, MY, 1)) << "scene 3 is no battle scene here";
  EXPECT_FALSE(m.add(SCENE, part::TROPHY, nullptr, MY, 1));

  // The same ability for the same target from a second maker adds nothing.
  EXPECT_TRUE(m.add(SCENE, part::TROPHY, &freeze, MY, 1));
  EXPECT_FALSE(m.add(SCENE, part::TROPHY, &freeze, MY, 2));
  const ability_container c = refreshed(ENEMY, 0);
  // The first maker keeps the entry: the refused add from maker 2 did not overwrite id 1.
  EXPECT_EQ(c.get_item(FREEZE)->maker_unit_id(), 1);
  EXPECT_EQ(m.get_team_buff_ratio_infinity(24, MY, false, false), 0.0f);
}

// These matchers are static and take only ints, so no fixture, tables or stores are needed.
TEST(team_buff_rules, each_field_of_an_entry_matches_on_its_own) {
  using ns_global_buff::global_buff_ability;
  EXPECT_TRUE(global_buff_ability::is_proper_team(-1, ENEMY));
  EXPECT_TRUE(global_buff_ability::is_proper_team(MY, MY));
  EXPECT_FALSE(global_buff_ability::is_proper_team(MY, ENEMY));
  EXPECT_TRUE(global_buff_ability::is_proper_sub_type(-1, 3));
  EXPECT_FALSE(global_buff_ability::is_proper_sub_type(2, 3));
  struct unit_case {
    int entry_type, entry_index, type, index;
    bool proper;
  };
  // An entry index of -1 fits any pet, so {PET, -1} accepts pet 4 while {PET, 3} does not. An
  // entry type of -1 covers pets but not TEAM, which must be named outright.
  for (const auto& k : {unit_case{-1, -1, PET, 4, true}, unit_case{PET, -1, PET, 4, true},
                        unit_case{PET, 4, PET, 4, true}, unit_case{PET, 3, PET, 4, false},
                        unit_case{PET, -1, TEAM, 0, false}, unit_case{-1, -1, TEAM, 0, false},
                        unit_case{TEAM, -1, TEAM, 0, true}, unit_case{TEAM, -1, PET, 4, false}})
    EXPECT_EQ(global_buff_ability::is_proper_unit(k.entry_type, k.entry_index, k.type, k.index), k.proper)
        << k.entry_type << " " << k.entry_index << " " << k.type << " " << k.index;
  // The stage-only damage abilities count only in the stage scene.
  for (int ability : {41, 42}) {
    // Abilities 41 and 42 pass in scene 20 and fail in 21, whereas 40 passes in 21 because it is
    // not tied to the stage.
    EXPECT_TRUE(global_buff_ability::is_enable_dungeon(ability, SCENE));
    EXPECT_FALSE(global_buff_ability::is_enable_dungeon(ability, SCENE + 1));
  }
  EXPECT_TRUE(global_buff_ability::is_enable_dungeon(40, SCENE + 1));
}

}  // namespace
