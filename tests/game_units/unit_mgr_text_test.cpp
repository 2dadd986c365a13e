// The unit manager's level and count texts, names and template paths.
#include <gtest/gtest.h>

#include "game/core/core_env.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"
#include "game/units/unit/unit_mgr.h"
#include "tests/game_units/pet_tables_fixture.h"

namespace {

using ns_unit::unit_mgr;
using type = ns_unit::unit_enum::unit_type;

// Checks static text and path helpers of the unit manager against the language texts, the number
// formatter and the pet table. Expected level and count texts are built by with_num from the same
// sources the game reads, so a change of wording does not break them. Both tests call the helpers
// directly and make no unit.
struct unit_mgr_texts : pet_test::tables {};

// Puts the formatted number where the language text has "{0}", so digit grouping in the expected
// text comes from the formatter.
std::string with_num(const char* in_key, long long in_value) {
  return core_text::replace_all(core_env::get_text(in_key), "{0}",
                                util_mgr_format::instance().str_num(static_cast<std::int64_t>(in_value)));
}

TEST_F(unit_mgr_texts, numbers_fill_the_language_texts_and_bad_values_give_empty_text) {
  EXPECT_EQ(unit_mgr::str_lv(0), with_num("LV", 0));
  EXPECT_EQ(unit_mgr::str_lv(1234), with_num("LV", 1234));
  EXPECT_EQ(unit_mgr::str_lv(-1), "");
  EXPECT_EQ(unit_mgr::str_lv2(-1), "");
  // Zero is refused by the three max texts, although str_lv accepts it as a level.
  EXPECT_EQ(unit_mgr::str_lv_max(0), "");
  EXPECT_EQ(unit_mgr::str_value_max(0), "");
  EXPECT_EQ(unit_mgr::str_awakening_max(0), "");
  EXPECT_EQ(unit_mgr::str_reinforcement_long(-1), "");
  // A negative count is raised to 0 instead of giving empty text, so -5 reads like 0.
  EXPECT_EQ(unit_mgr::str_count(-5), with_num("COUNT_HUMAN", 0));
  EXPECT_EQ(unit_mgr::str_awakening(0), "");
  EXPECT_EQ(unit_mgr::str_awakening(1234), "+1234");  // never grouped
  EXPECT_EQ(unit_mgr::str_reinforcement(1234), std::string("+").append(util_mgr_format::instance().str_num(1234)));
  EXPECT_EQ(unit_mgr::str_reinforcement(0), "");
}

TEST_F(unit_mgr_texts, names_log_texts_and_paths) {
  EXPECT_EQ(unit_mgr::str_unit_name(type::PET, 0), ns_unit::pet::local_data::instance().get_data_using_index(0)->name());
  EXPECT_EQ(unit_mgr::str_unit_name(type::PET, -1), "");
  EXPECT_EQ(unit_mgr::str_unit_name(type::NONE, 0), "");
  EXPECT_EQ(unit_mgr::str_unit_name(type::PET, 99), "");
  EXPECT_EQ(unit_mgr::str_team_type_for_log(0), "my team");
  EXPECT_EQ(unit_mgr::str_team_type_for_log(1), "enemy team");
  EXPECT_EQ(unit_mgr::str_team_type_for_log(-1), "");
  EXPECT_EQ(unit_mgr::str_unit_type_for_log(type::PET), "PET");
  EXPECT_EQ(unit_mgr::str_unit_type_for_log(type::TEAM), "team");
  EXPECT_EQ(unit_mgr::str_unit_type_for_log(type::NONE), "");
  EXPECT_EQ(unit_mgr::get_file_path(type::PET, 0), "prefab/unit/pet/normal/emberpup");
  EXPECT_EQ(unit_mgr::get_ghost_file_path(type::PET, 0), "prefab/unit/pet/ghost/emberpup");
  EXPECT_EQ(unit_mgr::get_file_path(type::PET, 99), "");
  EXPECT_EQ(unit_mgr::get_file_path(type::TEAM, 0), "");
  // The type is checked even when the name is good, and an empty name gives an empty path, not the
  // bare folder.
  EXPECT_EQ(unit_mgr::get_file_path(type::TEAM, std::string("emberpup")), "");
  EXPECT_EQ(unit_mgr::get_file_path(type::PET, std::string()), "");
}

}  // namespace
