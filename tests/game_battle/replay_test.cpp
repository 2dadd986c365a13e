// A battle replays from its seed: a sequence of turns resolved from two
// party members' records, with random skill picks, dodges, criticals and
// debuff ageing drawn from the game's seedable source, gives the same turn
// results every time it is played with the same seed.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/core/random/random_source.h"
#include "game/core/random/util_mgr_random.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/skill/skill_info.h"
#include "game/units/stat/unit_stat.h"
#include "game/units/unit/unit_play_data.h"
#include "tests/game_units/pet_tables_fixture.h"

namespace {

using E = ns_battle::battle_enum;
using team = ns_team::team_enum::team_type;
using res = ns_property::property_enum::result;
using skill_ptr = std::shared_ptr<ns_skill::skill_info>;

const char* BUFF_ROWS = R"({"infos": [
 {"i": 0, "t": 0}, {"i": 1, "t": 1}, {"i": 2, "t": 0}, {"i": 3, "t": 1}, {"i": 4, "t": 1}, {"i": 5, "t": 0}]})";

constexpr int FIRE = 1, WATER = 2;

struct side {
  team t;
  std::unique_ptr<ns_unit::unit_play_data> data;
  int property = -1;
  std::vector<skill_ptr> skills;
};

struct replay : pet_test::tables {
  void SetUp() override {
    pet_test::tables::SetUp();
    pet_test::load(ns_buff::local_data::instance(), BUFF_ROWS);
    // Skill data looks up buff types through this function, which reads the buff table loaded just
    // above at the time of the call.
    ns_skill::skill_data::set_buff_type_source([](int i) { return ns_buff::buff_mgr::instance().get_buff_type(i); });
    ns_unit::pet::pet_info_mgr_my::instance().init();
    ns_unit::pet::pet_info_mgr_enemy::instance().init();
    auto& p = ns_property::property_mgr::instance();
    // Reset first, so grades left by another test cannot alter the damage. A row belongs to the
    // attacking type and is indexed by the defending one: fire hitting water is WEAK_SOME, water
    // hitting fire is STRONG, so the two directions are graded apart.
    p.reset();
    std::array<res, 12> fire, water;
    fire.fill(res::DRAW);
    water.fill(res::DRAW);
    fire[WATER] = res::WEAK_SOME;
    water[FIRE] = res::STRONG;
    p.set_row(FIRE, fire);
    p.set_row(WATER, water);
  }
  void TearDown() override {
    ns_unit::pet::pet_info_mgr_my::instance().init();
    ns_unit::pet::pet_info_mgr_enemy::instance().init();
    ns_property::property_mgr::instance().reset();
    ns_battle::battle_info_mgr::instance().reset_skill();
    // The random source is shared by the whole program; a fixed seed keeps the tests that follow
    // independent of how many numbers a battle drew.
    game_random::seed(1);
    pet_test::tables::TearDown();
  }

  // Adds a party member and builds the fighter from it; list_index ties the play data to that
  // record. HP and MP are fixed at 400 and 40, so the recorded log starts from known figures.
  static side make_side(team in_team, int in_pet_index, std::vector<int> in_skills) {
    side s;
    s.t = in_team;
    auto r = ns_unit::pet::pet_info_mgr::add_item(in_team, in_pet_index, false, 3, 1);
    s.data = std::make_unique<ns_unit::unit_play_data>(in_team, r->list_index());
    s.data->reset_stat(true);
    s.data->reset_hp(400, 400);
    s.data->reset_mp(40, 40);
    s.property = r->property();
    for (int i : in_skills) s.skills.push_back(std::make_shared<ns_skill::skill_info>(i, in_team));
    return s;
  }

  // Plays up to in_turns turns and writes one line per half-turn.
  static std::string play(std::uint64_t in_seed, int in_turns) {
    // Seeding comes before anything that might draw, and both parties are set up anew because one
    // test plays several battles in a row; a replay needs the same start as well as the same seed.
    game_random::seed(in_seed);
    ns_unit::pet::pet_info_mgr_my::instance().init();
    ns_unit::pet::pet_info_mgr_enemy::instance().init();
    side my = make_side(team::MY_TEAM, 0, {1, 2, 100, 8});
    side enemy = make_side(team::ENEMY_TEAM, 3, {6, 7, 3, 8});
    auto& info = ns_battle::battle_info_mgr::instance();
    auto& rules = ns_battle::battle_mgr::instance();
    const auto& rnd = util_mgr_random::instance();
    std::ostringstream log;
    // The battle start: no turn yet.
    info.turn_count_total = 0;
    // The battle state outlives a call of play, so the starting team is cleared along with the
    // turn count; a second battle must not go on from where the first one stopped.
    info.current_turn_team_type_start = team::NONE;
    info.do_turn_next(team::NONE, -1.0f);
    for (int turn = 0; turn < in_turns && my.data->is_alive() && enemy.data->is_alive(); ++turn) {
      info.do_turn_start();
      side& atk = info.current_turn_team_type_attack == team::MY_TEAM ? my : enemy;
      // Sides are told apart by address: def is whichever of the two atk does not refer to.
      side& def = &atk == &my ? enemy : my;
      // Each side's buffs age once on its turn.
      ns_buff::buff_mgr::instance().buff_unit().update_buff_turn(atk.data.get(), atk.property);
      // The upper bound is exclusive: the draw gives 0 to 3, matching the four skills of a side. A
      // side with fewer skills would be indexed past its end.
      info.set_skill_info_attack(atk.skills[static_cast<std::size_t>(rnd.random_value(0, 4))]);
      // The defender answers with a skill, or dodges one time in four.
      const bool dodge_cmd = rnd.random_value(0, 4) == 0;
      // A dodge leaves the defence skill unset, which the log shows as -1 and calc_skill_result
      // receives as a null pointer. It also skips the draw for the defender's skill, so the number
      // of draws differs from turn to turn.
      if (!dodge_cmd) info.set_skill_info_defense(def.skills[static_cast<std::size_t>(rnd.random_value(0, 4))]);
      info.command_type_defense = dodge_cmd ? E::command_type::DODGE : E::command_type::SKILL;
      ++info.turn_count_current;
      const auto result = rules.calc_skill_result(info.skill_info_attack().get(), info.skill_info_defense().get(),
                                                  atk.property, def.property);
      info.current_turn_battle_result = result;
      // Logged before the counter below swaps the skills, so the line keeps the order attacker vs
      // defender.
      log << info.turn_count_total << (atk.t == team::MY_TEAM ? " my " : " enemy ")
          << info.skill_info_attack()->index() << " vs "
          << (info.skill_info_defense() ? info.skill_info_defense()->index() : -1) << " -> "
          << static_cast<int>(result);
      // A winning defender strikes back: the change makes its skill the attack skill, so it must
      // come before s is read below. In turn 6 of the recorded battle enemy 8 meets 2 and loses,
      // and skill 2 takes 3 HP from the enemy, 397 to 394.
      if (result == E::turn_result::WIN_DEF) {
        info.do_turn_change_def_to_atk();
        log << " counter";
      }
      if (result != E::turn_result::DRAW) {
        side& hitter = result == E::turn_result::WIN_ATK ? atk : def;
        side& target = &hitter == &atk ? def : atk;
        ns_skill::skill_info* s = info.skill_info_attack().get();
        // The order of the conditions decides what is drawn: the dodge chance is rolled for a hit
        // on a defender who chose to dodge, never for a debuff, and a successful dodge skips
        // calc_damage with its critical roll.
        if (s->is_type_buff()) {
          ns_buff::buff_mgr::instance().make_buff(info.skill_info_attack(), {target.data.get()});
          log << " debuff " << target.data->buff_list().size();
        } else if (dodge_cmd && &target == &def && rnd.is_random_prob_ok(E::DODGE_PROB)) {
          log << " dodged";
        } else if (auto d = rules.calc_damage(hitter.data->stat(), target.data->stat(), s, target.property, true)) {
          target.data->sub_hp(d->damage());
          log << " hit " << d->damage() << (d->is_critical() ? "!" : "");
        }
      }
      log << " | hp " << my.data->hp() << " " << enemy.data->hp() << "\n";
      info.do_turn_next(team::NONE, -1.0f);
    }
    return log.str();
  }
};

TEST_F(replay, the_same_seed_plays_the_same_battle) {
  const std::string first = play(2024, 40);
  const std::string second = play(2024, 40);
  EXPECT_EQ(first, second);
  // The log shows a real battle: clashes both ways, hits, dodges or debuffs.
  EXPECT_NE(first.find(" hit "), std::string::npos) << first;
  EXPECT_NE(first.find("enemy"), std::string::npos) << first;
  // Another seed picks other skills.
  EXPECT_NE(play(7, 40), first);
}

// The random draws of a battle come in a fixed order (skill picks, the dodge
// command, the dodge, the critical hit): moving a rule must not add, drop or
// reorder one, or every recorded battle would replay differently.
TEST_F(replay, a_seeded_battle_keeps_its_recorded_turns) {
  // Fields: turn, attacking team, its skill vs the defender's, the result (0 attacker wins, 1
  // draw, 2 defender wins), what happened, then the HP of my side and of the enemy. The battle
  // stops at turn 36 of the 40 allowed, where a hit of 45 takes my last 4 HP and the count stays
  // at 0.
  const char* recorded =
      "1 my 100 vs 7 -> 1 | hp 400 400\n"
      "2 enemy 7 vs -1 -> 0 hit 45 | hp 355 400\n"
      "3 my 1 vs -1 -> 0 hit 3 | hp 355 397\n"
      "4 enemy 8 vs 8 -> 2 counter debuff 1 | hp 355 397\n"
      "5 my 8 vs -1 -> 0 debuff 2 | hp 355 397\n"
      "6 enemy 8 vs 2 -> 2 counter hit 3 | hp 355 394\n"
      "7 my 1 vs -1 -> 0 hit 3 | hp 355 391\n"
      "8 enemy 8 vs 100 -> 2 counter hit 6 | hp 355 385\n"
      "9 my 1 vs 7 -> 2 counter hit 45 | hp 310 385\n"
      "10 enemy 7 vs 1 -> 0 hit 45 | hp 265 385\n"
      "11 my 100 vs 8 -> 0 hit 6 | hp 265 379\n"
      "12 enemy 8 vs 100 -> 2 counter hit 6 | hp 265 373\n"
      "13 my 8 vs 8 -> 2 counter debuff 1 | hp 265 373\n"
      "14 enemy 8 vs 2 -> 2 counter hit 3 | hp 265 370\n"
      "15 my 8 vs 8 -> 2 counter debuff 2 | hp 265 370\n"
      "16 enemy 8 vs 2 -> 2 counter hit 2 | hp 265 368\n"
      "17 my 100 vs 8 -> 0 hit 6 | hp 265 362\n"
      "18 enemy 6 vs 8 -> 0 hit 45 | hp 220 362\n"
      "19 my 8 vs 3 -> 2 counter hit 18 | hp 202 362\n"
      "20 enemy 7 vs 1 -> 0 hit 45 | hp 157 362\n"
      "21 my 2 vs -1 -> 0 hit 3 | hp 157 359\n"
      "22 enemy 3 vs -1 -> 0 hit 18 | hp 139 359\n"
      "23 my 2 vs -1 -> 0 hit 3 | hp 139 356\n"
      "24 enemy 3 vs 1 -> 1 | hp 139 356\n"
      "25 my 2 vs 6 -> 2 counter hit 45 | hp 94 356\n"
      "26 enemy 6 vs 100 -> 0 hit 45 | hp 49 356\n"
      "27 my 8 vs 7 -> 2 counter hit 45 | hp 4 356\n"
      "28 enemy 8 vs 2 -> 2 counter hit 3 | hp 4 353\n"
      "29 my 100 vs -1 -> 0 hit 6 | hp 4 347\n"
      "30 enemy 3 vs 2 -> 1 | hp 4 347\n"
      "31 my 100 vs -1 -> 0 hit 6 | hp 4 341\n"
      "32 enemy 8 vs 2 -> 2 counter hit 3 | hp 4 338\n"
      "33 my 100 vs 8 -> 0 hit 6 | hp 4 332\n"
      "34 enemy 8 vs 1 -> 2 counter hit 3 | hp 4 329\n"
      "35 my 100 vs 8 -> 0 hit 6 | hp 4 323\n"
      "36 enemy 6 vs 1 -> 0 hit 45 | hp 0 323\n";
  EXPECT_EQ(play(2024, 40), recorded);
}

}  // namespace
