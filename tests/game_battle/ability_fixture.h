// A small ability table written by the tests: a root row and a row based on
// it, a loop of base abilities and a row based on itself, team-wide flag
// abilities of each kind, a chance ability with numbers, a stat row with
// its sub-type flag and an equipment row; the last row repeats a filled
// position and is dropped.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "game/battle/ability/local_data.h"
#include "game/battle/seam_answers.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/core/lang/lang_mgr.h"
#include "game/units/ability/ability_container.h"
#include "game/units/attack/attack_questions.h"
#include "game/units/skill/skill_mgr.h"

namespace ability_test {

inline const char* ABILITY_ROWS = R"({"infos": [
 {"i": 0, "d": "T_ROOT", "t": 1, "e_t": 3, "i_p": 1},
 {"i": 1, "d": "T_CHILD", "b_i": 0},
 {"i": 2, "d": "T_LOOP_A", "b_i": 3},
 {"i": 3, "d": "T_LOOP_B", "b_i": 4},
 {"i": 4, "d": "T_LOOP_C", "b_i": 2},
 {"i": 5, "d": "T_SELF", "b_i": 5},
 {"i": 6, "d": "T_FREEZE", "t": 2, "e_t": 3, "i_g_w_b": 1},
 {"i": 7, "d": "T_CHANCE", "t": 1, "e_t": 1, "i_p": 1},
 {"i": 8, "t": 3, "i_s": 1},
 {"i": 9, "t": 6},
 {"i": 10, "d": "T_RALLY", "t": 1, "e_t": 3, "i_g_w_b": 1},
 {"i": 11, "d": "T_GUARD", "t": 1, "e_t": 3, "i_p": 0},
 {"i": 5, "d": "T_DROPPED", "t": 1}
]})";

// Ability indexes of the rows above.
enum row : int {
  ROOT = 0, CHILD = 1, LOOP_A = 2, LOOP_B = 3, LOOP_C = 4, SELF = 5, FREEZE = 6, CHANCE = 7, STAT_SUB = 8,
  EQUIPMENT = 9, RALLY = 10, GUARD = 11, DROPPED = 12,
};

struct tables : ::testing::Test {
  void SetUp() override {
    const engine::text_asset asset(ABILITY_ROWS);
    ASSERT_TRUE(ns_ability::local_data::instance().load_data(&asset));
    auto& lang = lang_mgr::instance();
    lang.add_item("T_ROOT", "Root {0}", false);
    lang.add_item("T_CHILD", "Child", false);
    lang.add_item("T_LOOP_A", "Loop A", false);
    lang.add_item("T_LOOP_B", "Loop B", false);
    lang.add_item("T_LOOP_C", "Loop C", false);
    lang.add_item("T_SELF", "Self", false);
    lang.add_item("T_FREEZE", "{5}freeze for {3}s", false);
    lang.add_item("T_CHANCE", "{1}: +{0} every {2}s", false);
    lang.add_item("TARGET_TYPE_SOLDIER_ENEMY", "Enemy pets", false);
    ns_ability::local_data::instance().reset_str();
    ns_battle::install_ability_rules();
    // The battle's answers of its sides, the team-wide buff store's among them.
    ns_battle::install_team_answers();
  }
  void TearDown() override {
    ns_seam::seam<ns_unit::battle_side_questions>::clear();
    ns_seam::seam<ns_unit::battle_field_questions>::clear();
    ns_ability::ability_rows::set_source(nullptr);
    ns_skill::skill_mgr::set_team_rules(nullptr, nullptr);
    ns_seam::seam<ns_unit::attack_questions>::clear();
    ns_ability::local_data::instance().dispose();
  }
};

}  // namespace ability_test
