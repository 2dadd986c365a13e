// Writes a saved maze run into a data folder, as the game leaves it for a
// player who saw the intro, chose a trainer and a nickname and fought up to
// a stage: the maze record at that stage, the trainer's experience of the
// stages cleared (on top of earlier runs'), the run's capsules, and a party
// of three level-50 pets. The lead came out of the
// last fight with 1 HP (its HP and MP kept as a clear keeps them); the
// others, the seeded pet of the maze benchmark and a fire pet, are unhurt
// (with --last-pet they fell in earlier fights: the lead stands alone). Every record is
// written by the game's own save code, the way a clear writes it.
//
//   maze_saved_run --data DIR [--stage N] [--lang en|ko] [--last-pet]   (N from 2, 5 by default)
//
// A test tool: it is built with the tests and never linked into the game.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/battle/capsule/capsule_info_mgr.h"
#include "game/collection/install.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/fx/unit/unit_templates.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/scenes/maze/dungeon_maze_mgr.h"
#include "game/scenes/tutorial/tutorial_enum.h"
#include "game/scenes/tutorial/tutorial_info_mgr.h"
#include "game/startup/startup.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_data.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/stat/stat_mgr.h"
#include "game/units/stat/unit_stat.h"
#include "game/units/unit/unit_enum.h"

namespace {

using team_type = ns_team::team_enum::team_type;

// The party: the wounded lead, the maze benchmark's pet, and a second fire pet.
constexpr int PET_LEAD = 3;
constexpr int PET_SECOND = 7;
constexpr int PET_THIRD = 14;
constexpr std::uint64_t SEED_LEAD = 3050;
constexpr std::uint64_t SEED_SECOND = 7050;
constexpr std::uint64_t SEED_THIRD = 14050;
// Experience from earlier runs: the trainer is at level 3, whose maze party
// holds three pets.
constexpr int TRAINER_EXP_BEFORE = 25;
constexpr int PET_LV = 50;
constexpr int SKILL_LV = 5;

int fail(const char* in_why) {
  std::fprintf(stderr, "maze_saved_run: %s\n", in_why);
  return 1;
}

// The pet's HP and MP as a clear stores them: HP `in_hp` (full for -1), MP full.
bool keep_stats(ns_unit::pet::pet_info& io_pet, int in_hp) {
  auto row = io_pet.get_pet_data();
  if (!row || !row->base_stat()) return false;
  ns_unit::unit_stat stat;
  if (!ns_unit::stat_mgr::instance().refresh_stat(static_cast<int>(team_type::MY_TEAM),
                                                  static_cast<int>(ns_unit::unit_enum::unit_type::PET), &stat,
                                                  row->base_stat(), io_pet.stat_base(), io_pet.lv(),
                                                  io_pet.awakening(), io_pet.is_boss()))
    return false;
  io_pet.set_hp_max_backup(stat.hp());
  io_pet.set_hp_backup(in_hp < 0 ? stat.hp() : in_hp);
  io_pet.set_mp_max_backup(stat.mp());
  io_pet.set_mp_backup(stat.mp());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  int stage = 5;
  lang_enum::lang_type lang = lang_enum::lang_type::ENG;
  bool last_pet = false;
  for (int i = 1; i < argc; ++i) {
    if ((!std::strcmp(argv[i], "--data") || !std::strcmp(argv[i], "--data-dir")) && i + 1 < argc) {
      dir = argv[++i];
    } else if (!std::strcmp(argv[i], "--stage") && i + 1 < argc) {
      stage = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--lang") && i + 1 < argc) {
      const std::string l = argv[++i];
      if (l != "en" && l != "ko") return fail("the language is en or ko");
      lang = l == "ko" ? lang_enum::lang_type::KR : lang_enum::lang_type::ENG;
    } else if (!std::strcmp(argv[i], "--last-pet")) {
      last_pet = true;
    } else {
      return fail("usage: maze_saved_run --data DIR [--stage N] [--lang en|ko] [--last-pet]");
    }
  }
  if (dir.empty()) return fail("no data folder (--data DIR)");
  // A run continues only from its second stage on.
  if (stage < 2 || stage > 10000) return fail("the stage must be between 2 and 10000");

  engine::storage::set_data_dir(dir);
  int status = 0;
  {
    auto clock = std::make_unique<engine::manual_clock>();
    engine::runtime rt(std::move(clock));
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_is_error(false);
    ns_startup::boot(rt);
    if (!ns_core::load_local_tables(rt)) return fail("the data tables did not load");
    ns_unit::pet::register_pet_templates(rt.templates());
    ns_collection::register_trainer_templates(rt);
    ns_fx::register_pet_templates(rt);

    // The intro was seen; a trainer and a nickname were chosen.
    ns_tutorial::tutorial_info_mgr::instance().push_data(static_cast<int>(ns_tutorial::tutorial_enum::index::INTRO),
                                                         false);
    auto& trainer = ns_trainer::trainer_info_mgr_my::instance();
    if (!trainer.item()) return fail("no trainer record");
    trainer.item()->set_index(0);
    trainer.item()->set_exp(TRAINER_EXP_BEFORE +
                            (stage - 1) * ns_dungeon_maze::dungeon_maze_enum::TRAINER_EXP_ADD_CLEAR);
    game_info_mgr::instance().set_nickname("Rowan");
    game_info_mgr::instance().set_lang_type(lang);

    // The run's pets, their stats rolled from fixed seeds.
    auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
    store.reset();
    auto& party = ns_party::party_info_mgr_my::instance();
    party.reset(ns_scene::scene_enum::type::DUNGEON_MAZE);
    const int preset = ns_party_preset::party_preset_info_mgr::get_current_preset(
        team_type::MY_TEAM, ns_scene::scene_enum::type::DUNGEON_MAZE);
    game_random::seed(SEED_LEAD);
    auto lead = store.add_item(PET_LEAD, false, PET_LV, SKILL_LV);
    game_random::seed(SEED_SECOND);
    auto second = store.add_item(PET_SECOND, false, PET_LV, SKILL_LV);
    game_random::seed(SEED_THIRD);
    auto third = store.add_item(PET_THIRD, false, PET_LV, SKILL_LV);
    if (!lead || !second || !third) return fail("the pets could not be made");
    const int hp_others = last_pet ? 0 : -1;
    if (!keep_stats(*lead, 1) || !keep_stats(*second, hp_others) || !keep_stats(*third, hp_others))
      return fail("the pets' stats could not be computed");
    if (!party.equip_set(preset, 0, lead->list_index()) || !party.equip_set(preset, 1, second->list_index()) ||
        !party.equip_set(preset, 2, third->list_index()))
      return fail("the party could not be set");

    // A run starts with its capsules; this one has not used any.
    ns_capsule::capsule_info_mgr::instance().reset();
    ns_dungeon_maze::dungeon_maze_info_mgr::instance().set_current_stage(stage);
    if (!ns_dungeon_maze::dungeon_maze_mgr::instance().is_data_exist()) return fail("the run would not continue");

    auto* saves = ns_save_data::save_data_mgr::instance();
    if (!saves) return fail("no saved-data manager");
    const bool saved = saves->save_local_all();
    if (!saves->flush() || !saved) status = fail("the records were not all written");
  }
  engine::storage::set_data_dir({});
  if (status == 0) std::printf("maze_saved_run: stage %d written to %s\n", stage, dir.c_str());
  return status;
}
