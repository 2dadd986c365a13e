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
#include "game/battle/property/property_mgr.h"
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
    ns_skill::skill_data::set_buff_type_source([](int i) { return ns_buff::buff_mgr::instance().get_buff_type(i); });
    ns_unit::pet::pet_info_mgr_my::instance().init();
    ns_unit::pet::pet_info_mgr_enemy::instance().init();
    auto& p = ns_property::property_mgr::instance();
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
    game_random::seed(1);
    pet_test::tables::TearDown();
  }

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
    info.current_turn_team_type_start = team::NONE;
    info.do_turn_next(team::NONE, -1.0f);
    for (int turn = 0; turn < in_turns && my.data->is_alive() && enemy.data->is_alive(); ++turn) {
      info.do_turn_start();
      side& atk = info.current_turn_team_type_attack == team::MY_TEAM ? my : enemy;
      side& def = &atk == &my ? enemy : my;
      // Each side's buffs age once on its turn.
      ns_buff::buff_mgr::instance().update_buff_turn(atk.data.get(), atk.property);
      info.set_skill_info_attack(atk.skills[static_cast<std::size_t>(rnd.random_value(0, 4))]);
      // The defender answers with a skill, or dodges one time in four.
      const bool dodge_cmd = rnd.random_value(0, 4) == 0;
      if (!dodge_cmd) info.set_skill_info_defense(def.skills[static_cast<std::size_t>(rnd.random_value(0, 4))]);
      info.command_type_defense = dodge_cmd ? E::command_type::DODGE : E::command_type::SKILL;
      ++info.turn_count_current;
      const auto result = rules.calc_skill_result(info.skill_info_attack().get(), info.skill_info_defense().get(),
                                                  atk.property, def.property);
      info.current_turn_battle_result = result;
      log << info.turn_count_total << (atk.t == team::MY_TEAM ? " my " : " enemy ")
          << info.skill_info_attack()->index() << " vs "
          << (info.skill_info_defense() ? info.skill_info_defense()->index() : -1) << " -> "
          << static_cast<int>(result);
      if (result == E::turn_result::WIN_DEF) {
        info.do_turn_change_def_to_atk();
        log << " counter";
      }
      if (result != E::turn_result::DRAW) {
        side& hitter = result == E::turn_result::WIN_ATK ? atk : def;
        side& target = &hitter == &atk ? def : atk;
        ns_skill::skill_info* s = info.skill_info_attack().get();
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

}  // namespace
