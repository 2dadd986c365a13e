// Small creature and skill tables written by the tests themselves, so that
// the rules are checked against known rows rather than the game's roster.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/resources.h"
#include "game/units/skill/local_data.h"
#include "game/core/random/random_source.h"
#include "game/units/pet/local_data.h"

namespace pet_test {

// Kinds: 0 fire (skills from fire and normal, unique 100, chapter 1),
// 1 disabled, 2 normal without any skill, 3 water boss, 4 grass with a base
// attack of 3 and no attack increase, 5 ice whose base MP is 0.
inline const char* PET_ROWS = R"({"infos": [
 {"i": 0, "n": "PET_NAME_0", "f": "emberpup", "a_b": 10, "d_b": 8, "h_b": 40, "m_b": 20, "agi_b": 5,
  "a_a": 2, "d_a": 1, "h_a": 4, "m_a": 2, "agi_a": 1, "a_s": 1.0, "c_p": 0.1, "c_r": 0.5, "pp": 1, "dr": 1,
  "sk_1": 1, "sk_2": 0, "sk_3": -1, "sk_4": 100, "bs": 0, "en": 1, "a_c_1": 1, "a_c_2": 0},
 {"i": 1, "n": "PET_NAME_1", "a_b": 10, "d_b": 8, "h_b": 40, "m_b": 20, "agi_b": 5, "pp": 1},
 {"i": 2, "n": "PET_NAME_2", "a_b": 10, "d_b": 8, "h_b": 40, "m_b": 20, "agi_b": 5, "pp": 0, "en": 1},
 {"i": 3, "n": "PET_NAME_3", "a_b": 30, "d_b": 20, "h_b": 90, "m_b": 40, "agi_b": 12, "a_a": 4, "d_a": 3,
  "h_a": 9, "m_a": 3, "agi_a": 2, "pp": 2, "sk_1": 2, "bs": 1, "en": 1, "a_c_1": 2, "a_c_2": 4},
 {"i": 4, "n": "PET_NAME_4", "a_b": 3, "d_b": 10, "h_b": 10, "m_b": 10, "agi_b": 10, "a_a": 0, "d_a": 3,
  "h_a": 3, "m_a": 3, "agi_a": 3, "pp": 4, "en": 1},
 {"i": 5, "n": "PET_NAME_5", "a_b": 10, "d_b": 10, "h_b": 10, "m_b": 0, "agi_b": 10, "pp": 5, "en": 1}
]})";

inline const char* PET_LV_ROWS = R"({"infos": [{"l": 1, "e": 0}, {"l": 2, "e": 10}, {"l": 3, "e": 30}]})";

// Skills: 1 and 2 fire, 3 normal, 4 a normal buff skill, 6 and 7 water (a
// slash and a beam), 100 the fire kind's unique skill; buff skills 8 (fire,
// attack down), 9 (stun), 10 (heal), 12 (attack up without power) and 13
// (a buff row that does not exist), of types nobody draws from.
inline const char* SKILL_ROWS = R"({"infos": [
 {"i": 1, "sty": 0, "pp": 1, "g": 0, "mp": 5, "pw": 10, "en": 1},
 {"i": 2, "sty": 1, "pp": 1, "g": 0, "mp": 5, "pw": 12, "en": 1},
 {"i": 3, "sty": 0, "pp": 0, "g": 0, "mp": 4, "pw": 8, "en": 1},
 {"i": 4, "sty": 4, "pp": 0, "g": 0, "mp": 6, "pw": 1, "b_i": 0, "en": 1},
 {"i": 6, "sty": 3, "pp": 2, "g": 0, "mp": 5, "pw": 10, "en": 1},
 {"i": 7, "sty": 2, "pp": 2, "g": 0, "mp": 5, "pw": 10, "en": 1},
 {"i": 100, "sty": 0, "pp": 1, "g": 0, "uq": 1, "mp": 9, "pw": 20, "en": 1},
 {"i": 8, "sty": 4, "pp": 1, "g": 0, "mp": 5, "pw": 20, "b_i": 3, "en": 1},
 {"i": 9, "sty": 4, "pp": 7, "g": 0, "mp": 5, "pw": 5, "b_i": 1, "en": 1},
 {"i": 10, "sty": 4, "pp": 7, "g": 0, "mp": 5, "pw": 40, "b_i": 5, "en": 1},
 {"i": 12, "sty": 4, "pp": 7, "g": 0, "mp": 5, "pw": 0, "b_i": 2, "en": 1},
 {"i": 13, "sty": 4, "pp": 7, "g": 0, "mp": 5, "pw": 10, "b_i": 9, "en": 1}
]})";

inline const char* SKILL_LV_ROWS = R"({"infos": [{"l": 1, "e": 0}, {"l": 2, "e": 5}, {"l": 3, "e": 15}]})";

template <class TABLE>
void load(TABLE& in_table, const char* in_rows) {
  const engine::text_asset asset(in_rows);
  ASSERT_TRUE(in_table.load_data(&asset));
}

struct tables : ::testing::Test {
  void SetUp() override {
    load(ns_unit::pet::local_data::instance(), PET_ROWS);
    load(ns_unit::pet::local_data_lv::instance(), PET_LV_ROWS);
    load(ns_skill::local_data::instance(), SKILL_ROWS);
    load(ns_skill::local_data_lv::instance(), SKILL_LV_ROWS);
    install_buff_types();
    game_random::seed(20261227);
  }
  // Buff rows 0, 2 and 5 are buffs (type 0), 1, 3 and 4 debuffs (type 1).
  static void install_buff_types() {
    ns_skill::skill_data::set_buff_type_source([](int in_buff_index) {
      if (in_buff_index < 0 || in_buff_index > 5) return -1;
      return (in_buff_index == 1 || in_buff_index == 3 || in_buff_index == 4) ? 1 : 0;
    });
  }
  void TearDown() override {
    ns_skill::skill_data::set_buff_type_source(nullptr);
    game_random::set_global(nullptr);
  }
};

}  // namespace pet_test
