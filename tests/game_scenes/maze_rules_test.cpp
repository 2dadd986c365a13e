// The maze's rules and its record: stage kinds and chapters, backgrounds,
// starting levels, experience, the stage counters and what they save, the
// ranking after a clear and a loss, the end of a run, the rewards, and a
// stored run held to its range.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/battle/capsule/capsule_info_mgr.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/core/seam/seam.h"
#include "game/core/records/saved_record.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/scenes/maze/dungeon_maze_mgr.h"
#include "game/scenes/maze/maze_ranking.h"
#include "game/ui/notice/notice.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/stat/maze_run_questions.h"
#include "game/units/stat/scene_query.h"
#include "game/units/unit/unit_play_data.h"
#include "game/core/boot.h"
#include "tests/game_core/core_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using ns_dungeon_maze::dungeon_maze_enum;
using ns_dungeon_maze::dungeon_maze_info_mgr;
using ns_dungeon_maze::dungeon_maze_mgr;
using stage_type = dungeon_maze_enum::stage_type;
using reward_type = dungeon_maze_enum::reward_type;
using team_type = ns_team::team_enum::team_type;

// The ranking as the maze sees it: every stage sent.
class ranking_record final : public ns_dungeon_maze::maze_ranking_questions {
 public:
  // Keeps a plain pointer and does not own the vector, so the vector must outlive this object.
  explicit ranking_record(std::vector<int>* out) : out_(out) {}
  // Answers true for any stage, so a send never fails in these tests. Stages are appended in order
  // of arrival, and a duplicate would show up as a second entry.
  bool ranking_maze_set(int in_stage) override {
    out_->push_back(in_stage);
    return true;
  }

 private:
  std::vector<int>* out_;
};

class maze_rules_test : public core_fixture {
 protected:
  // The record is a singleton shared by the tests of one process, so init clears the stages an
  // earlier test left. The base runs first because its start-up would otherwise install its own
  // ranking answer over this one. Capsules, pets and the party are not reset here; a test that
  // counts on them sets them up itself.
  void SetUp() override {
    core_fixture::SetUp();
    ranking.emplace(std::make_unique<ranking_record>(&sent));
    ns_core::load_local_tables(*rt_);
    record().init();
  }
  static dungeon_maze_info_mgr& record() { return dungeon_maze_info_mgr::instance(); }
  static dungeon_maze_mgr& mgr() { return dungeon_maze_mgr::instance(); }
  // Stored directly, as a load would.
  static void set_run(int in_current, int in_best) {
    // The pairs passed in these tests keep the best stage at or above the current one, the order a
    // stored run must have. A failed ASSERT leaves this helper only, so the calling test would go
    // on with the old stages.
    dungeon_maze_info_mgr::saved_data d;
    d.current_stage = in_current;
    d.last_stage = in_best;
    ASSERT_TRUE(record().load_from_save_data(&d));
  }
  // Declared before ranking on purpose: members are destroyed in reverse order, so the answer that
  // points here goes first.
  std::vector<int> sent;
  // Held over the answers the start-up installs in SetUp.
  std::optional<ns_seam::scoped_answer<ns_dungeon_maze::maze_ranking_questions>> ranking;
};

TEST_F(maze_rules_test, stages_have_their_kind_chapter_and_background) {
  struct row {
    int stage;
    stage_type kind;
    int chapter, in_chapter, bg;
  };
  // Ten stages make a chapter, the fifth an elite and the tenth a boss. Stage 25 gives chapter (25
  // - 1) / 10 + 1 = 3 and place (25 - 1) % 10 + 1 = 5. The background is looked up by chapter, not
  // by stage: in these rows chapters 1 and 2 share background 1, chapter 3 has 2, chapter 6 has 3,
  // and chapters 7 and 8 are back at 1.
  const row rows[] = {{1, stage_type::NORMAL, 1, 1, 1},   {5, stage_type::ELITE, 1, 5, 1},
                      {10, stage_type::BOSS, 1, 10, 1},   {11, stage_type::NORMAL, 2, 1, 1},
                      {15, stage_type::ELITE, 2, 5, 1},   {20, stage_type::BOSS, 2, 10, 1},
                      {21, stage_type::NORMAL, 3, 1, 2},  {25, stage_type::ELITE, 3, 5, 2},
                      {51, stage_type::NORMAL, 6, 1, 3},  {61, stage_type::NORMAL, 7, 1, 1},
                      {80, stage_type::BOSS, 8, 10, 1}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.stage);
    EXPECT_EQ(dungeon_maze_mgr::get_stage_type(r.stage), r.kind);
    int chapter = -1, in_chapter = -1;
    EXPECT_TRUE(dungeon_maze_mgr::convert_to_chapter(r.stage, chapter, in_chapter));
    EXPECT_EQ(chapter, r.chapter);
    EXPECT_EQ(in_chapter, r.in_chapter);
    EXPECT_EQ(mgr().find_bg_index(chapter), r.bg);
    // The way back from chapter and place must give the same stage; 0 is no stage, so a conversion
    // that wrote nothing would fail the check.
    int back = 0;
    EXPECT_TRUE(dungeon_maze_mgr::convert_to_stage(chapter, in_chapter, back));
    EXPECT_EQ(back, r.stage);
  }
  // Starting from -1 shows that a refused conversion writes 0 to both outputs instead of leaving
  // the caller's values in place.
  int chapter = -1, in_chapter = -1;
  EXPECT_FALSE(dungeon_maze_mgr::convert_to_chapter(0, chapter, in_chapter));
  EXPECT_EQ(chapter, 0);
  EXPECT_EQ(in_chapter, 0);
  int stage = -1;
  // Place 11 lies past the ten stages of a chapter. It is refused and does not roll over into 2-1.
  EXPECT_FALSE(dungeon_maze_mgr::convert_to_stage(1, 11, stage));
  EXPECT_EQ(stage, 0);
  EXPECT_EQ(mgr().find_bg_index(0), -1);
  EXPECT_EQ(mgr().str_stage(23, true), "3-3");
  EXPECT_EQ(mgr().str_stage(0, true), "");
  EXPECT_EQ(mgr().str_chapter(0), "");
}

TEST_F(maze_rules_test, starting_pets_level_follows_the_trainer_level) {
  // Each step lasts three trainer levels and stops at 5: level 7 gives (7 - 1) / 3 + 1 = 3, while
  // level 30 would give 10 and is held to 5. The pairs up to 12 are the first and last level of
  // each step.
  const int trainer[] = {1, 3, 4, 6, 7, 9, 10, 12, 13, 30};
  const int start[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(dungeon_maze_mgr::get_pet_start_lv(trainer[i]), start[i]) << trainer[i];
}

TEST_F(maze_rules_test, a_pet_earns_experience_by_what_it_did) {
  auto* rules = mgr().get_util_result();
  struct row {
    bool fought;
    int kills, exp;
  };
  // A pet that stayed out gets 5 and one that fought gets 10, plus 3 for each kill, so four kills
  // give 10 + 4 * 3 = 22.
  for (const row r : {row{false, 0, 5}, row{true, 0, 10}, row{true, 1, 13}, row{true, 4, 22}}) {
    ns_unit::unit_play_data d(team_type::MY_TEAM, 0);
    d.set_did_battle(r.fought);
    d.set_kill_count(r.kills);
    EXPECT_EQ(rules->get_exp_add_pet(&d), r.exp) << r.fought << " " << r.kills;
  }
  // A missing unit gives -1, which stays distinct from any real amount of experience.
  EXPECT_EQ(rules->get_exp_add_pet(nullptr), -1);
}

TEST_F(maze_rules_test, the_current_stage_raises_the_best_saves_once_and_tells_once) {
  set_run(10, 10);
  int refreshed = 0;
  // The address of key identifies the listener, its value means nothing. The same address must be
  // handed to remove at the end.
  const int key = 0;
  mgr().event_stage_refresh.add(&key, [&] { ++refreshed; });
  trace_capture trace;
  record().set_current_stage(11);
  EXPECT_EQ(record().current_stage(), 11);
  EXPECT_EQ(record().last_stage(), 11);
  EXPECT_EQ(refreshed, 1);
  steps(8);  // past the save's debounce
  int written = 0;
  // Adds one for each save event that carries the maze record's name; saves of other records do
  // not count.
  for (const auto& e : trace.events("save")) written += e.value("name", std::string()) == "dungeon_maze";
  EXPECT_EQ(written, 1);
  // Out of range and unchanged values do nothing.
  for (int v : {0, -3, 11, dungeon_maze_enum::STAGE_MAX + 1}) record().set_current_stage(v);
  EXPECT_EQ(record().current_stage(), 11);
  EXPECT_EQ(refreshed, 1);
  // Back to the start keeps the best stage.
  record().set_current_stage(1);
  EXPECT_EQ(record().current_stage(), 1);
  EXPECT_EQ(record().last_stage(), 11);
  // The listener captures refreshed by reference and the manager outlives the test, so it must be
  // removed before the test returns. An ASSERT placed between add and remove could return early
  // and leave a dangling reference behind.
  mgr().event_stage_refresh.remove(&key);
}

TEST_F(maze_rules_test, a_stored_run_is_read_only_within_its_range) {
  // Starts at a stage other than the 7 loaded next, so the new value proves that the text was
  // read.
  set_run(4, 9);
  // The server's text.
  EXPECT_TRUE(record().load_from_str(R"({"current_stage":7,"last_stage":9})", true));
  EXPECT_EQ(record().current_stage(), 7);
  EXPECT_EQ(record().last_stage(), 9);
  EXPECT_EQ(record().save_to_str(), R"({"current_stage":7,"last_stage":9})");
  // Texts that do not parse, or hold stages no run can reach, change nothing.
  for (const char* bad : {"", "{", R"({"current_stage":7})", R"({"current_stage":0,"last_stage":9})",
                          R"({"current_stage":2147483647,"last_stage":2147483647})",
                          R"({"current_stage":9,"last_stage":-5})", R"({"current_stage":12,"last_stage":9})"}) {
    // The texts fail for different reasons: no JSON, a missing best stage, a current stage of 0,
    // stages beyond the maximum, a negative best, and a current stage of 12 above a best of 9.
    // After each one the 7 and 9 of the last good text must still stand, so a half-applied load
    // would show.
    EXPECT_FALSE(record().load_from_str(bad, true)) << bad;
    EXPECT_EQ(record().current_stage(), 7) << bad;
    EXPECT_EQ(record().last_stage(), 9) << bad;
  }
  // The same holds for the file's bytes: the check refuses them, so the
  // framework reads the backup or the defaults instead.
  for (auto [current, best] : {std::pair{0, 5}, std::pair{2147483647, 2147483647}, std::pair{8, 3}}) {
    // The record is encoded properly, so the bytes themselves are well formed and the refusal can
    // come from the stage values alone. In the last pair both stages are possible, but 8 lies
    // above the best of 3.
    dungeon_maze_info_mgr::saved_data d;
    d.current_stage = current;
    d.last_stage = best;
    const engine::byte_buffer bytes = saved_record::encode(d);
    std::string why;
    EXPECT_FALSE(record().check_data(bytes, why)) << current;
    EXPECT_FALSE(record().load_from_data(bytes, false)) << current;
    EXPECT_EQ(record().current_stage(), 7);
  }
  // The refused loads left 7 and 9 in place, so what the record writes itself must pass its own
  // check.
  const auto good = record().save_to_data();
  ASSERT_TRUE(good);
  std::string why;
  EXPECT_TRUE(record().check_data(*good, why)) << why;
}

TEST_F(maze_rules_test, a_clear_sends_the_stage_reached_only_when_it_is_the_best) {
  set_run(9, 9);
  EXPECT_TRUE(mgr().set_clear());
  EXPECT_EQ(record().current_stage(), 10);
  EXPECT_EQ(record().last_stage(), 10);
  EXPECT_EQ(sent, std::vector<int>{10});
  // With a best of 30, reaching stage 10 is no new best. The list still holds the single 10 of the
  // first clear.
  set_run(9, 30);
  EXPECT_TRUE(mgr().set_clear());
  EXPECT_EQ(record().current_stage(), 10);
  EXPECT_EQ(sent, std::vector<int>{10});
}

TEST_F(maze_rules_test, a_loss_sends_the_stage_and_ends_the_run_but_keeps_the_best) {
  set_run(37, 37);
  auto& capsules = ns_capsule::capsule_info_mgr::instance();
  capsules.set_count(2);
  auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
  store.reset();
  auto pet = store.add_item(3, false, 5, 2);
  ASSERT_TRUE(pet);
  auto& party = ns_party::party_info_mgr_my::instance();
  const int preset = ns_party_preset::party_preset_info_mgr::get_current_preset(
      team_type::MY_TEAM, ns_scene::scene_enum::type::DUNGEON_MAZE);
  // The party slot takes the pet's list index in the store, not its kind, and the preset must be
  // the one in use for the maze.
  party.equip_set(preset, 0, pet->list_index());
  // Checked before the loss too, so that the false after it is known to come from set_fail.
  EXPECT_TRUE(mgr().is_data_exist());
  trace_capture trace;
  EXPECT_TRUE(mgr().set_fail());
  // The ranking gets 37, the stage that was lost. A send made after the reset of the run would
  // report stage 1.
  EXPECT_EQ(sent, std::vector<int>{37});
  EXPECT_EQ(record().current_stage(), 1);
  EXPECT_EQ(record().last_stage(), 37);
  EXPECT_EQ(capsules.count(), 7);
  EXPECT_EQ(store.count(), 0);
  EXPECT_EQ(party.get_count_equip(ns_scene::scene_enum::type::DUNGEON_MAZE), 0);
  EXPECT_FALSE(mgr().is_data_exist());
  // An ASSERT, because the next line reads the first event and must not run on an empty list.
  ASSERT_EQ(trace.events("maze_fail").size(), 1u);
  EXPECT_EQ(trace.events("maze_fail")[0].value("stage", 0), 37);
}

TEST_F(maze_rules_test, a_saved_run_needs_a_stage_past_the_first_pets_and_a_party) {
  auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
  store.reset();
  auto& party = ns_party::party_info_mgr_my::instance();
  party.reset(ns_scene::scene_enum::type::DUNGEON_MAZE);
  auto pet = store.add_item(3, false, 5, 2);
  ASSERT_TRUE(pet);
  set_run(1, 1);
  EXPECT_FALSE(mgr().is_data_exist());
  // The pet is in the store and the stage is past the first, so the empty party is the one
  // condition left. Equipping the pet below turns the answer to true.
  set_run(12, 12);
  EXPECT_FALSE(mgr().is_data_exist());  // no pet in the maze party
  const int preset = ns_party_preset::party_preset_info_mgr::get_current_preset(
      team_type::MY_TEAM, ns_scene::scene_enum::type::DUNGEON_MAZE);
  party.equip_set(preset, 0, pet->list_index());
  EXPECT_TRUE(mgr().is_data_exist());
}

TEST_F(maze_rules_test, rewards_refuse_what_they_cannot_give) {
  auto& capsules = ns_capsule::capsule_info_mgr::instance();
  capsules.set_count(3);
  // An amount of 0 is refused and leaves the count alone; the 7 that follows is added to the 3.
  EXPECT_FALSE(mgr().take_reward(reward_type::CAPSULE_ADD, 0));
  EXPECT_EQ(capsules.count(), 3);
  EXPECT_TRUE(mgr().take_reward(reward_type::CAPSULE_ADD, 7));
  EXPECT_EQ(capsules.count(), 10);
  // A revive goes through its own path only; without a battle no pet lives to heal.
  EXPECT_FALSE(mgr().take_reward(reward_type::REBIRTH, 50));
  EXPECT_FALSE(mgr().take_reward(reward_type::HP_ADD, 20));
  ns_unit::unit_play_data alive(team_type::MY_TEAM, 0);
  // Each call has one fault: first no unit with a valid amount, then a valid unit with an amount
  // of 0.
  EXPECT_FALSE(mgr().take_reward_rebirth(nullptr, 50));
  EXPECT_FALSE(mgr().take_reward_rebirth(&alive, 0));
}

TEST_F(maze_rules_test, the_units_and_the_battle_read_the_run_s_stage) {
  set_run(23, 23);
  // The seam, the scene query and the record must agree on one run: stage 23 is the third stage of
  // chapter 3, neither an elite's place nor a boss's.
  EXPECT_EQ(ns_seam::ask<ns_unit::maze_run_questions>().current_stage(), 23);
  EXPECT_EQ(ns_unit::scene_query::current_chapter(), 3);
  EXPECT_EQ(record().current_chapter(), 3);
  EXPECT_TRUE(record().is_current_stage_elite_battle() == false && record().current_stage_type() == stage_type::NORMAL);
}

TEST_F(maze_rules_test, the_maze_record_is_registered_and_written_under_its_name) {
  auto* saves = ns_save_data::save_data_mgr::instance();
  ASSERT_NE(saves, nullptr);
  // Compares addresses: the save manager must hold this very singleton, or it would save and load
  // a record the game does not use.
  EXPECT_EQ(saves->get_item(ns_save_data::save_data_enum::type::DUNGEON_MAZE), &record());
  EXPECT_EQ(saves->str_name_for_server(ns_save_data::save_data_enum::type::DUNGEON_MAZE), "dungeon_maze");
  set_run(5, 8);
  EXPECT_TRUE(record().save(true, true));
  // Flushed before the file is looked for, so the check does not race a write still under way.
  saves->flush();
  EXPECT_TRUE(std::filesystem::exists(saves->get_path(ns_save_data::save_data_enum::type::DUNGEON_MAZE)));
  // Overwrites the run in memory, so the 5 and 8 read afterwards can come from the file alone.
  set_run(1, 1);
  EXPECT_TRUE(saves->load(ns_save_data::save_data_enum::type::DUNGEON_MAZE));
  EXPECT_EQ(record().current_stage(), 5);
  EXPECT_EQ(record().last_stage(), 8);
}

}  // namespace
