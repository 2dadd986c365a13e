// A maze battle field for the side tests: the game's start-up on a manual
// clock, the game's creature, skill, type and trainer tables, the creature
// and trainer templates, the current scene answered as the dungeon maze at a
// chosen stage, and the player's maze party with one creature in slot 0.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>

#include "engine/core/runtime.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/units/rules/property/local_data.h"
#include "game/collection/install.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_data.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/startup/startup.h"
#include "game/units/pet/local_data.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/skill/local_data.h"
#include "game/units/stat/maze_run_questions.h"
#include "game/core/seam/seam.h"
#include "tests/game_core/layout_stub.h"
#include "tests/game_core/scene_stub.h"
#include "tests/support/game_runtime.h"

namespace team_test {

using team_type = ns_team::team_enum::team_type;

struct maze_field : ::testing::Test {
  static constexpr double FRAME = 1.0 / 32.0;
  static constexpr int MAZE = 3;
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  int stage = 1;
  bool horizontal = false;
  // The current scene; a test may stand in another one.
  std::optional<cm_test::scene_stub> scenes;
  std::optional<cm_test::layout_stub> layout;
  // The maze run's stage is the test's `stage`.
  struct chosen_stage final : ns_unit::maze_run_questions {
    explicit chosen_stage(const int& in_stage) : stage(in_stage) {}
    int current_stage() const override { return stage; }
    const int& stage;
  };
  std::optional<ns_seam::scoped_answer<ns_unit::maze_run_questions>> stage_answer;

  void SetUp() override {
    rt = cm_test::make_game_runtime(clock, 0);
    for (local_json_data::local_data_base* t : std::initializer_list<local_json_data::local_data_base*>{
             &ns_unit::pet::local_data::instance(), &ns_unit::pet::local_data_lv::instance(),
             &ns_skill::local_data::instance(), &ns_skill::local_data_lv::instance(),
             &ns_property::local_data::instance(), &ns_property::local_data_result::instance(),
             &ns_trainer::local_data::instance(), &ns_trainer::local_data_lv::instance()}) {
      t->dispose();
      ASSERT_TRUE(t->load_data(false));
    }
    ns_unit::pet::register_pet_templates(rt->templates());
    ASSERT_EQ(ns_collection::register_trainer_templates(*rt), 4);
    game_random::seed(7);

    // The scene: the maze's battle at the chosen stage.
    scenes.emplace(ns_scene::scene_enum::type::DUNGEON_MAZE);
    stage_answer.emplace(std::make_unique<chosen_stage>(stage));
    layout.emplace(horizontal);

    // The field: each side's unit parent and trainer anchor.
    for (const char* tag : {"team_my", "team_enemy"}) rt->create_object(tag)->set_tag(tag);
    anchor_my = rt->create_object("trainer_my");
    anchor_my->transform().set_position({-8.0f, -2.0f, 0.0f});
    anchor_enemy = rt->create_object("trainer_enemy");
    anchor_enemy->transform().set_position({8.0f, -0.5f, 0.0f});
    step();
    auto& mgr = ns_battle::battle_mgr::instance();
    mgr.refresh_transform();
    mgr.set_transform_obj_trainer_my(anchor_my);
    mgr.set_transform_obj_trainer_enemy(anchor_enemy);

    // The player: the boy trainer and one maze creature in slot 0.
    ns_trainer::trainer_info_mgr_my::instance().item()->set_index(0);
    ns_party::party_info_mgr_my::instance().init();
    ns_party::party_info_mgr_enemy::instance().init();
    ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().reset();
    set_my_pet(3);
    auto& info = ns_battle::battle_info_mgr::instance();
    info.current_party_slot_my = 0;
    info.current_party_slot_enemy = -1;
    info.trainer_index_enemy = -1;
  }

  void TearDown() override {
    scenes.reset();
    stage_answer.reset();
    auto& mgr = ns_battle::battle_mgr::instance();
    mgr.dispose_team();
    mgr.reset_transform();
    layout.reset();
    ns_startup::install_answers();
    ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().reset();
    ns_unit::pet::pet_info_mgr_dungeon_maze_enemy::instance().reset();
    ns_party::party_info_mgr_my::instance().init();
    ns_party::party_info_mgr_enemy::instance().init();
    ns_trainer::trainer_info_mgr_my::instance().init();
    auto& info = ns_battle::battle_info_mgr::instance();
    info.current_party_slot_my = -1;
    info.current_party_slot_enemy = -1;
    info.trainer_index_enemy = -1;
    rt.reset();
    game_random::set_global(nullptr);
  }

  // Slot 0 of the player's maze party holds a new record of that creature
  // (-1 empties the slot).
  void set_my_pet(int in_pet_index) {
    auto& party = ns_party::party_info_mgr_my::instance();
    const int preset = ns_party_preset::party_preset_info_mgr::get_current_preset(
        team_type::MY_TEAM, ns_scene::scene_enum::type::DUNGEON_MAZE);
    if (in_pet_index < 0) {
      party.equip_set(preset, 0, -1);
      return;
    }
    auto record = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().add_item(in_pet_index, false, 1, 1);
    ASSERT_TRUE(record);
    ASSERT_TRUE(party.equip_set(preset, 0, record->list_index()));
  }

  void step(double dt = FRAME) {
    clock->advance(dt);
    rt->step();
  }

  engine::game_object* anchor_my = nullptr;
  engine::game_object* anchor_enemy = nullptr;
};

}  // namespace team_test
