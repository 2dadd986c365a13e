// The battle test tool headless on a fixed seed: its start loads the tables
// itself, the two drop-downs fill only once the skill table is there, the
// info text of a skill and level, and the battle button that computes
// nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/battle/battle_event_mgr.h"
#include "game/core/random/random_source.h"
#include "game/tools/battle/battle_tool.h"
#include "game/tools/install.h"
#include "game/units/skill/local_data.h"
#include "game/units/unit/unit_mgr.h"
#include "tests/game_ui/toolkit_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using ns_tool_battle::part_default;
using ns_tool_battle::skill_list;

// Drives the battle tool's scene through its widgets and compares what they show with the skill
// table read directly. The scene loads its tables over several frames, so the tests step until a
// "battle_tool" trace event appears before they read the lists. This helper splits a widget's text
// so that single lines can be checked: a blank line inside the text is kept as an empty entry,
// while a final newline adds none.
std::vector<std::string> lines_of(const std::string& in_text) {
  std::vector<std::string> out;
  std::istringstream in(in_text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class battle_tool_test : public toolkit_fixture {
 protected:
  void SetUp() override {
    toolkit_fixture::SetUp();
    game_random::seed(7);
    ns_tools::register_scenes(*rt_);
  }
  // Loads the tool's scene and steps until its tables have loaded.
  void start() {
    // The loop gives the load at most 30 frames; the last check tells a finished load from one
    // that ran out of frames.
    ASSERT_TRUE(rt_->load_scene_now(ns_tool_battle::SCENE_NAME));
    for (int i = 0; i < 30 && trace_.events("battle_tool").empty(); ++i) step();
    ASSERT_FALSE(trace_.events("battle_tool").empty());
  }
  // The path is relative to the scene's root object, which carries the scene's name. A missing
  // root, child or component gives null.
  template <class T>
  T* find(const char* in_path) {
    engine::game_object* root = rt_->find(ns_tool_battle::SCENE_NAME);
    engine::game_object* obj = root ? root->find_child(in_path) : nullptr;
    return obj ? obj->get_component<T>() : nullptr;
  }
  // Dereferences what find gives, so the scene has to be loaded first.
  skill_list& atk() { return *find<skill_list>("part_default/skill_atk"); }
  skill_list& def() { return *find<skill_list>("part_default/skill_def"); }
  // The expected order: index_list holds row positions, and each is turned into the skill index of
  // its row. Positions without a row are skipped, and a table that is not loaded gives an empty
  // list.
  static std::vector<int> table_order() {
    std::vector<int> out;
    const auto& t = ns_skill::local_data::instance();
    if (const auto* positions = t.index_list())
      for (int pos : *positions)
        if (auto row = t.get_data_using_index(pos)) out.push_back(row->index());
    return out;
  }
  // Reads the skill index behind each option rather than its label, so the result compares
  // directly with table_order.
  static std::vector<int> offered(const skill_list& in_list) {
    std::vector<int> out;
    for (int i = 0; i < in_list.dd_skill_->option_count(); ++i) out.push_back(in_list.dd_skill_->get_type(i));
    return out;
  }

  trace_capture trace_;
};

TEST_F(battle_tool_test, the_drop_downs_are_empty_until_the_tables_load_and_then_list_every_skill_in_table_order) {
  // The table is a singleton that an earlier test may have filled; without this the drop-downs
  // could have options from the first frame.
  ns_skill::local_data::instance().dispose();
  ASSERT_TRUE(rt_->load_scene_now(ns_tool_battle::SCENE_NAME));
  step();
  EXPECT_EQ(atk().dd_skill_->option_count(), 0);
  EXPECT_EQ(atk().get_skill_index(), -1);
  EXPECT_EQ(def().dd_skill_->option_count(), 0);
  // Waits here instead of calling start, which would run past the empty state checked above.
  for (int i = 0; i < 30 && trace_.events("battle_tool").empty(); ++i) step();
  const std::vector<int> want = table_order();
  // Keeps the comparisons below from passing on two empty lists.
  ASSERT_GT(want.size(), 4u);
  EXPECT_EQ(offered(atk()), want);
  EXPECT_EQ(offered(def()), want);
  EXPECT_EQ(atk().txt_title->get_text(), "Attack");
  EXPECT_EQ(def().txt_title->get_text(), "Defense");
  EXPECT_EQ(atk().input_lv->get_text(), "1");
}

TEST_F(battle_tool_test, the_info_shows_the_chosen_skill_and_a_level_that_is_not_a_number_leaves_the_level_line_empty) {
  start();
  skill_list& list = atk();
  // Option 2 is the third entry, so it must give the skill at table_order()[2].
  list.dd_skill_->dropdown_->set_value(2);
  const int skill = list.get_skill_index();
  ASSERT_EQ(skill, table_order()[2]);
  list.input_lv->set_text("12");
  std::vector<std::string> lines = lines_of(list.txt_skill_info->get_text());
  ASSERT_EQ(lines.size(), 6u) << list.txt_skill_info->get_text();
  EXPECT_EQ(lines[1], ns_unit::unit_mgr::str_lv(12));
  EXPECT_FALSE(lines[1].empty());
  EXPECT_EQ(lines[2], skill_list::STR_LINE);
  EXPECT_EQ(lines[5].rfind("MP ", 0), 0u) << lines[5];
  // For each of these get_lv answers -1, yet the info keeps its six lines: the name line equals
  // the one for level 1, and only the level line goes blank.
  for (const char* bad : {"abc", "", "1.5", "-"}) {
    list.input_lv->set_text(bad);
    EXPECT_EQ(list.get_lv(), -1) << bad;
    lines = lines_of(list.txt_skill_info->get_text());
    ASSERT_EQ(lines.size(), 6u) << bad;
    EXPECT_EQ(lines[0], lines_of(skill_list::str_skill_info(skill, 1))[0]);
    EXPECT_TRUE(lines[1].empty()) << bad;
  }
  EXPECT_EQ(skill_list::str_skill_info(-1, 1), "");
  EXPECT_EQ(list.dd_skill_->str_type(-1), "");
}

TEST_F(battle_tool_test, the_battle_button_and_a_skill_set_on_the_battle_bus_change_no_text) {
  start();
  atk().input_lv->set_text("3");
  auto* part = find<part_default>("part_default");
  auto texts = [&] {
    std::vector<std::string> out;
    for (auto* t : {atk().txt_skill_info, def().txt_skill_info, part->txt_desc, part->txt_result}) out.push_back(t->get_text());
    return out;
  };
  // Taken after the level is set to 3, so the snapshot already holds that change and any later
  // difference comes from the button or the bus.
  const auto before = texts();
  part->onBattleClick();
  ns_battle::battle_event_mgr::instance().dispatch_unit_skill_data_set(ns_battle::battle_enum::command_turn::ATTACK);
  steps(3);
  EXPECT_EQ(texts(), before);
  // Shows that the equality above compared real skill text and not blanks.
  EXPECT_FALSE(before[0].empty());
  EXPECT_TRUE(part->txt_desc->get_text().empty());
  EXPECT_TRUE(part->txt_result->get_text().empty());
}

}  // namespace
