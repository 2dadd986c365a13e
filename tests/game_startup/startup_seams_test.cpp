// The game as it starts: every seam a module declares is answered by a
// module above it or listed, with its reason, as left open; start-up says
// once which are open.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/motion/particles.h"
#include "game/battle/ability/ability_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/ui/sleep_mode/sleep_mode.h"
#include "game/ui/popup/popup.h"
#include "game/ui/services/popup_particle_questions.h"
#include "game/ui/widget/widgets.h"
#include "game/units/ability/ability_stat_data.h"
#include "game/net_save/maintenance/maintenance_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"
#include "game/startup/seams_left_open.h"
#include "game/startup/startup.h"
#include "game/net_save/account_screens/status_popups.h"
#include "game/units/pet/pet_mgr.h"
#include "tests/game_startup/started_game.h"

namespace {

std::string joined(const std::vector<std::string>& in_names) {
  std::string out;
  for (const auto& n : in_names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

TEST_F(started_game, every_seam_is_answered_or_left_open_with_a_reason) {
  const auto unlisted = ns_startup::seams_unanswered_unlisted();
  EXPECT_TRUE(unlisted.empty()) << "unanswered and not in game/startup/seams_left_open.cpp: " << joined(unlisted);

  const auto& registry = ns_seam::registry::instance();
  const auto open = registry.unanswered();
  for (const auto& row : ns_startup::seams_left_open()) {
    EXPECT_TRUE(registry.is_declared(row.name)) << row.name << " is listed as left open but no module declares it";
    EXPECT_NE(std::find(open.begin(), open.end(), row.name), open.end())
        << row.name << " is answered now: take it out of the table";
    EXPECT_NE(std::string_view(row.reason), "") << row.name;
    // Said once, with its reason, and not as a warning.
    EXPECT_EQ(lines_naming(row.name, engine::log::level::info), 1) << row.name;
    EXPECT_EQ(lines_naming(row.name, engine::log::level::warning), 0) << row.name;
  }
}

TEST_F(started_game, a_seam_nobody_answers_is_named_and_warned_about_once) {
  // As if the scenes had not installed their answers.
  auto answers = ns_seam::seam<ns_scene::scene_questions>::take();
  ASSERT_TRUE(answers);
  const auto unlisted = ns_startup::seams_unanswered_unlisted();
  EXPECT_NE(std::find(unlisted.begin(), unlisted.end(), "ns_scene::scene_questions"), unlisted.end());
  lines_.clear();
  ns_startup::log_unanswered_seams();
  EXPECT_EQ(lines_naming("ns_scene::scene_questions", engine::log::level::warning), 1);
  ns_seam::answer<ns_scene::scene_questions>(std::move(answers));
  EXPECT_TRUE(ns_startup::seams_unanswered_unlisted().empty());
}

// A change of the creatures marks the team-wide buffs, so that the next
// battle takes them up again.
TEST_F(started_game, a_creature_refresh_marks_the_team_wide_buffs) {
  auto& buffs = ns_global_buff::global_buff_mgr::instance();
  buffs.set_need_refresh(false);
  ns_unit::pet::util_global_buff refresh;
  ASSERT_TRUE(refresh.refresh(static_cast<int>(ns_scene::scene_enum::index::GAME_M), 0, false, true, false));
  EXPECT_TRUE(buffs.need_refresh());
  buffs.set_need_refresh(false);
}

// The status dialogs read the maintenance the server announced through the
// saved data's own answers, installed at start.
TEST_F(started_game, the_maintenance_dialog_shows_the_servers_words) {
  using X = logic::enums::SERVER_EXCEPTION_TYPE;
  auto& maintenance = ns_maintenance::maintenance_mgr::instance();
  maintenance.set_str_stop_title("Big update");
  maintenance.set_str_stop_message("Back at <b>10:00</b>");
  EXPECT_EQ(server_exception_popup::str_title(X::MAINTENANCE), "Big update");
  EXPECT_EQ(server_exception_popup::str_desc(X::MAINTENANCE, ""),
            engine::ui::escape_rich_text("Back at <b>10:00</b>"));
  maintenance.init();
}

// An animated battle background hands its trainer anchors to the battle
// manager, where the sides place their trainers; a new one replaces them.
TEST_F(started_game, an_animated_background_places_the_trainer_anchors_in_the_battle) {
  auto& battle = ns_battle::battle_mgr::instance();
  engine::game_object* first = rt_->instantiate("prefab/background/dungeon_maze/type_1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(battle.transform_obj_trainer_my(), first->find_child("trainer_my"));
  EXPECT_EQ(battle.transform_obj_trainer_enemy(), first->find_child("trainer_enemy"));
  engine::game_object* second = rt_->instantiate("prefab/background/dungeon_maze/type_3");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(battle.transform_obj_trainer_my(), second->find_child("trainer_my"));
  battle.set_transform_obj_trainer_my(nullptr);
  battle.set_transform_obj_trainer_enemy(nullptr);
}

// The ability description writes a record as the ability rules word it,
// whether the record comes as a pointer or shared; anything else is no text.
TEST_F(started_game, the_ability_description_words_a_record_as_the_ability_rules_do) {
  auto* desc_obj = rt_->create_object("ability_desc");
  auto* txt = desc_obj->create_child("txt")->add_component<engine::ui::text>();
  auto* desc = desc_obj->add_component<ns_ability_ui::ability_desc>();
  desc->txt_current = txt;
  const auto record = std::make_shared<ns_ability::ability_stat_data>(0, 0.25f, 1.0f, 0.0f, 0.0f, 1);
  const std::string expected =
      ns_ability::ability_mgr::instance().str_ability_using_data(record.get(), "#FFF999", true);
  ASSERT_NE(expected, "");
  ASSERT_TRUE(desc->set_info(obj(record), true));
  EXPECT_EQ(txt->get_text(), expected);
  const ns_ability::ability_stat_data* plain = record.get();
  desc->set_info(std::string("-"));
  ASSERT_TRUE(desc->set_info(obj(plain), true));
  EXPECT_EQ(txt->get_text(), expected);
  desc->set_info(obj(std::string("not a record")), true);
  EXPECT_EQ(txt->get_text(), "");
}

// A popup's particles draw on the sorting layer of the popup's layer.
TEST_F(started_game, a_popups_particles_draw_on_its_layer) {
  using L = ns_popup::popup_enum::layer;
  auto* popup = rt_->create_object("popup");
  auto* sparks = popup->create_child("sparks")->add_component<engine::particle_renderer>();
  sparks->set_sorting_layer("Default");
  auto& particles = ns_seam::ask<ns_ui::popup_particle_questions>();
  particles.refresh_particle_layer(*popup, L::POPUP_TOP);
  EXPECT_EQ(sparks->sorting_layer(), "popup_top");
  // Moved to another layer, the same setting follows it.
  particles.refresh_particle_layer(*popup, L::NOTICE);
  EXPECT_EQ(sparks->sorting_layer(), "notice");
}

// A popup opens its PC or its phone variant as the scene manager's platform says.
TEST_F(started_game, popups_open_the_variant_of_the_scene_managers_platform) {
  using P = ns_scene::scene_enum::platform_type;
  auto* scenes = ns_scene::scene_mgr::instance();
  ASSERT_NE(scenes, nullptr);
  const ns_popup::util_popup_info table;
  const auto* info = table.get_item(ns_popup::popup_enum::index::PROPERTY_MATCHUP);
  ASSERT_NE(info, nullptr);
  const P before = scenes->platform_type();
  for (auto [platform, expected] : {std::pair{P::PC, "property_matchup_p"}, std::pair{P::MOBILE, "property_matchup_m"}}) {
    scenes->set_platform_type(platform);
    EXPECT_EQ(info->filename(), expected);
  }
  scenes->set_platform_type(before);
}

// The sleep screen's stage line shows the stage record's region.
TEST_F(started_game, the_sleep_screens_stage_line_shows_the_current_region) {
  auto& stages = ns_stage::stage_info_mgr::instance();
  const int before = stages.current_region();
  stages.set_current_region(before + 3);
  auto* screen_obj = rt_->create_object("sleep_mode");
  auto* screen = screen_obj->add_component<ns_sleep_mode::sleep_mode>();
  screen->txt_stage = screen_obj->create_child("txt_stage")->add_component<engine::ui::text>();
  ASSERT_TRUE(screen->set_stage());
  EXPECT_EQ(screen->txt_stage->get_text(), std::to_string(before + 3));
  stages.set_current_region(before);
}

}  // namespace
