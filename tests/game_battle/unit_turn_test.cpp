// Two creatures of the game's roster, made as pets on a headless field,
// fight one turn by the battle's own rules: each side chooses its skill,
// the clash decides, and the winner's skill hurts the loser.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <memory>

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/seam_answers.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/startup/startup.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/stat/unit_stat.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_points.h"
#include "game/units/unit/util_hurt.h"
#include "tests/game_core/scene_stub.h"
#include "tests/game_units/side_stub.h"

namespace {

using team = ns_team::team_enum::team_type;
using ns_unit::pet::pet_info;

// The battle state of a record: HP and MP start full from its stats.
struct record_play : ns_unit::unit_play_points {
  // Reads the record's stat at once, so refresh_stat must have succeeded on the record before this
  // is built.
  explicit record_play(pet_info* in_record) : record(in_record) {
    set_full(record->stat()->hp(), record->stat()->mp());
  }
  // Not owned. The record has to outlive this object, which is why TearDown clears plays before
  // records.
  pet_info* record;
  int kills = 0;
  // Counts each call and reports success, since the count is at least 1 after the increment.
  bool do_kill() override { return ++kills > 0; }
  int kill_count() const override { return kills; }
  int lv() const override { return record->lv(); }
  ns_unit::unit_stat* stat() const override { return record->stat(); }
  void set_did_battle(bool) override {}
  bool has_buff(int) const override { return false; }
  // Buff skills are left out only for an attack-only request, and skills costing more MP than is
  // left are left out in both cases. The pointers are borrowed from the record's skill list.
  std::unique_ptr<std::vector<ns_skill::skill_info*>> make_skill_enable_list(bool in_is_attack_only) const override {
    auto list = std::make_unique<std::vector<ns_skill::skill_info*>>();
    for (const auto& s : *record->skill_list())
      if (s && s->is_valid() && s->mp() <= mp_ && !(in_is_attack_only && s->is_type_buff())) list->push_back(s.get());
    // Having nothing to use is reported as null, not as an empty list, so callers test the
    // pointer.
    if (list->empty()) return nullptr;
    return list;
  }
  ns_skill::skill_info* get_skill_info_using_order(int in_slot) const override { return record->get_skill(in_slot); }
};

struct roster_turn : ::testing::Test {
  std::unique_ptr<engine::runtime> rt;
  engine::manual_clock* clock = nullptr;
  // This map and the two below are keyed by the team's number, which leaves room for one creature
  // on each side.
  std::map<int, std::unique_ptr<pet_info>> records;
  std::map<int, std::unique_ptr<record_play>> plays;
  std::map<int, engine::ref<ns_unit::unit>> fighting;
  std::optional<cm_test::scene_stub> scenes;  // the dungeon maze
  std::optional<cm_test::side_stub> sides;    // the test's play data and fighters

  void SetUp() override {
    auto c = std::make_unique<engine::manual_clock>();
    // The pointer is taken before the move hands the clock to the runtime, and it dangles once rt
    // is reset.
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    rt->set_maximum_delta_time(1.0f);
    // A pinned wall clock keeps the result from depending on the day the test runs.
    rt->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    game_info_mgr::instance().init();
    ns_startup::boot(*rt);
    for (local_json_data::local_data_base* t : std::initializer_list<local_json_data::local_data_base*>{
             &ns_unit::pet::local_data::instance(), &ns_unit::pet::local_data_lv::instance(),
             &ns_skill::local_data::instance(), &ns_skill::local_data_lv::instance()}) {
      // The tables are shared instances, so rows left by another test are dropped before loading.
      // A failed load ends SetUp early; the test body is then skipped, but TearDown still runs and
      // copes with stubs that were never made.
      t->dispose();
      ASSERT_TRUE(t->load_data(false));
    }
    // A fixed seed makes the random choices repeat from run to run.
    game_random::seed(11);
    ns_unit::pet::register_pet_templates(rt->templates());
    sides.emplace(fighting);
    scenes.emplace(ns_scene::scene_enum::type::DUNGEON_MAZE);
  }
  void TearDown() override {
    // Users go before what they use: the stubs first, then the unit references, then the runtime,
    // and last the play data followed by the records it points to.
    scenes.reset();
    sides.reset();
    fighting.clear();
    rt.reset();
    plays.clear();
    records.clear();
    game_random::set_global(nullptr);
  }

  // Builds a record, its play points and then the unit, and returns null as soon as a step fails.
  // Call it once for each team: a second call would replace the record the first unit was made
  // from.
  ns_unit::unit* field(ns_unit::pet::pet_list_abstract& list, int in_pet_index) {
    const int t = list.team();
    records[t] = std::make_unique<pet_info>(0, in_pet_index, static_cast<team>(t), false);
    auto* r = records[t].get();
    if (!r->add_skill_from_data(3) || !r->refresh_stat(3, true)) return nullptr;
    plays[t] = std::make_unique<record_play>(r);
    // The play points are put in place before make_item creates the unit that fights with them.
    sides->stand(t, 0, plays[t].get());
    auto md = list.make_normal_data(r);
    auto* u = md ? list.make_item(md.get(), false, true) : nullptr;
    if (!u) return nullptr;
    fighting[t] = engine::ref<ns_unit::unit>(u);
    u->reset_state();
    ns_unit::unit_mgr::instance().battle_start(u);
    return u;
  }
};

TEST_F(roster_turn, two_pets_of_the_roster_fight_a_turn) {
  ns_unit::pet::pet_list_my my;
  ns_unit::pet::pet_list_enemy enemy;
  auto* mine = field(my, 1);
  auto* theirs = field(enemy, 2);
  ASSERT_TRUE(mine && theirs);
  EXPECT_EQ(mine->current_state_type(), static_cast<int>(ns_unit::unit_enum::state_type::IDLE));  // the maze rests idle
  EXPECT_FALSE(mine->unit_name().empty());

  auto& mgr = ns_unit::unit_mgr::instance();
  // Null stands for "no attack to answer". The second search passes the chosen attack instead, so
  // the reply can depend on it.
  auto* attack = mgr.find_skill(theirs, mine, nullptr, 1, false);  // the enemy attacks
  ASSERT_NE(attack, nullptr);
  auto* answer = mgr.find_skill(mine, theirs, attack, 0, true);  // the player answers
  ASSERT_NE(answer, nullptr);
  const auto result = ns_battle::battle_mgr::instance().calc_skill_result(attack, answer, theirs->property(),
                                                                         mine->property());
  // A DRAW takes the same branch as WIN_ATK, so the test has someone to hurt whichever way the
  // clash goes.
  ns_unit::unit* hurt = result == ns_battle::battle_enum::turn_result::WIN_DEF ? theirs : mine;
  ns_unit::unit* from = hurt == mine ? theirs : mine;
  const auto* skill = hurt == mine ? attack : answer;
  // Worked out before the blow from the same attacker, target and skill, so the HP loss can be
  // checked without a fixed number that would break when the tables change.
  const auto expected = ns_battle::battle_mgr::instance().calc_damage(from->stat(), hurt->stat(), skill,
                                                                      hurt->property(), false);
  ASSERT_TRUE(expected);
  const int before = hurt->hp();
  EXPECT_EQ(ns_unit::util_hurt::instance().hurt_skill(from, hurt, skill, ns_battle::battle_enum::command_type::SKILL,
                                                      false, false),
            ns_battle::battle_enum::hurt_result::NORMAL);
  // HP stops at zero: with 10 HP left, a blow of 15 leaves 0, not -5.
  EXPECT_EQ(hurt->hp(), std::max(0, before - expected->damage()));
  // 64 steps of 1/32 s give the state machine two seconds to leave its hurt state.
  for (int i = 0; i < 64; ++i) {
    clock->advance(1.0 / 32.0);
    rt->step();
  }
  // Hurt or fallen, the state machine has settled.
  const int s = hurt->current_state_type();
  // Both outcomes are accepted because the blow may or may not use up the HP.
  EXPECT_TRUE(s == static_cast<int>(ns_unit::unit_enum::state_type::IDLE) ||
              s == static_cast<int>(ns_unit::unit_enum::state_type::DEAD))
      << s;
}

}  // namespace
