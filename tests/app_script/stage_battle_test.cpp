// The stage battle played through the script driver, as a player plays it:
// the game starts as the executable starts it, the player's side is what the
// stage mode fields (a trainer and one pet in the stage party), and the
// scripts press the command menu, tap the talk and the popups, and wait on
// the event trace. A win gives the stage result; a loss gives the lose talk
// and then the retry question, whose three answers fight again, start over
// from the setting scene, or quit the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/content/content.h"
#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "game/battle/battle_info_mgr.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/random/random_source.h"
#include "game/scenes/stage/scene_game_control.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/startup/startup.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "tests/app_script/game_under_script.h"

namespace {

using team_type = ns_team::team_enum::team_type;
using scene_type = ns_scene::scene_enum::type;

class stage_battle_script : public game_under_script {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    data_dir_ = std::filesystem::temp_directory_path() / ("cm_stage_" + std::to_string(::getpid()) + "_" + test->name());
    std::filesystem::remove_all(data_dir_);
    std::filesystem::create_directories(data_dir_);
    engine::storage::set_data_dir(data_dir_);
    start_game();
  }
  void TearDown() override {
    stop_game();
    ns_stage::stage_info_mgr::instance().init();
    game_random::set_global(nullptr);
    engine::storage::set_data_dir({});
    std::filesystem::remove_all(data_dir_);
  }

  // The stage party as the stage mode reads it: trainer 1 and one pet of
  // that kind and level in slot 0; then the stage battle at that stage.
  void enter(int in_stage, int in_pet_index, int in_lv, std::uint64_t in_seed) {
    game_random::seed(in_seed);
    auto& store = ns_unit::pet::pet_info_mgr_my::instance();
    store.reset();
    auto& party = ns_party::party_info_mgr_my::instance();
    party.reset(scene_type::GAME_CONTROL);
    if (auto& trainer = ns_trainer::trainer_info_mgr_my::instance().item()) trainer->set_index(1);
    auto pet = store.add_item(in_pet_index, false, in_lv, (in_lv + 1) / 2);
    ASSERT_TRUE(pet);
    const int preset = ns_party_preset::party_preset_info_mgr::get_current_preset(team_type::MY_TEAM,
                                                                                  scene_type::GAME_CONTROL);
    party.equip_set(preset, 0, pet->list_index());
    auto& info = ns_battle::battle_info_mgr::instance();
    info.current_party_slot_my = 0;
    info.current_party_slot_enemy = -1;
    ns_stage::stage_info_mgr::instance().init();
    ns_stage::stage_info_mgr::instance().set_current_stage(in_stage);
    ASSERT_TRUE(rt_->load_scene_now(ns_scene_game_control::SCENE_NAME_P));
    driver_->step();
  }
  static int stage() { return ns_stage::stage_info_mgr::instance().current_stage(); }

  std::filesystem::path data_dir_;
};

TEST_F(stage_battle_script, a_win_shows_the_stage_result_and_moves_the_player_on) {
  enter(1, 7, 30, 5);
  EXPECT_TRUE(play("stage_battle_win.script"));
  EXPECT_EQ(stage(), 2);
}

TEST_F(stage_battle_script, a_loss_offers_the_retry_which_fights_again_and_then_starts_over) {
  enter(200, 0, 1, 5);
  EXPECT_TRUE(play("stage_battle_loss_retry.script"));
}

TEST_F(stage_battle_script, a_loss_offers_to_quit_the_game) {
  enter(200, 0, 1, 5);
  EXPECT_TRUE(play("stage_battle_loss_quit.script"));
  EXPECT_TRUE(game_mgr::instance().did_quit());
}

}  // namespace
